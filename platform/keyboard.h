#pragma once

#include <cstdint>

// Waits for one byte, without echo; an extended key takes two reads. Ctrl-C is not returned but
// raises its interrupt.
std::uint8_t keyboard_read();

bool keyboard_has_key();

// Removes the whole keystroke that keyboard_has_key() reported.
void keyboard_drop_key();

bool keyboard_shift_held();
