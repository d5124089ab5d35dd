#pragma once

#include <string_view>

// Sets the platform up, runs the program on it and gives the exit status.
int platform_run(void (*program)());

// Runs the command through the command interpreter and waits for its end. A command that fails,
// or cannot be started, is not reported.
void process_run_command(std::string_view command);
