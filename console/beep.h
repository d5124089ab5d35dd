#pragma once

#include "console/tick.h"

constexpr int BEEP_LENGTH_TICKS = 1;
constexpr int BEEP_PITCH = 7; // The timer divides by 256 times this: about 666 Hz.

extern TickCounter beep_ticks;

// Returns when the tone has ended. Needs a tick_isr that advances beep_ticks.
void con_beep(int ticks = BEEP_LENGTH_TICKS, int pitch = BEEP_PITCH);
