// The timer tick, 18.2 a second: the unit of every wait, time-out and beep.
#pragma once

#include <atomic>
#include <cstdint>

// Its user resets it and only the tick handler advances it.
using TickCounter = std::atomic<std::uint16_t>;

void tick_install();
void tick_remove();

// Each program defines its own. The tick is not passed on to the handler that was there before.
void tick_isr();

// For tick_isr. The counter stops at its top, so a long wait never looks like a short one.
void tick_advance(TickCounter& counter);

// Returns when the counter has reached or passed `ticks`.
void tick_wait_until(const TickCounter& counter, int ticks);
