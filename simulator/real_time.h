// A cable whose PC end is a file descriptor, in real time.
#pragma once

#include "simulator/cable.h"

SimTime real_time_now();

// Sleeps until `fd` has bytes or the time has come, and gives the bytes. Gives nothing at all once
// `fd` has ended, or `stop_fd` is readable or closed.
std::optional<Bytes> real_time_wait(int fd, int stop_fd, std::optional<SimTime> until);

// Passes the PC's bytes on to the box, and gives all that has reached the PC by now.
Bytes real_time_exchange(Cable& cable, const Bytes& from_pc);
