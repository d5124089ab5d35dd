// Takes the terminal over and gives it back as it was found, however the process ends: the state
// is global because signal handlers must reach it.
#pragma once

#include <functional>
#include <string_view>

#include <sys/types.h>

// Raw input and the alternate screen. Throws when there is no terminal.
void terminal_take();

// `action` is then run first whenever the terminal is given back for good, in a signal handler too.
void terminal_also_give_back(void (*action)());

// For a terminal that has said that it speaks the kitty keyboard protocol.
void terminal_report_all_keys();

// Hands the keyboard to a child and waits for its end. The screen stays for the child to paint
// over. `start_child` gives the process id, or -1.
void terminal_lend(const std::function<pid_t()>& start_child);

void terminal_write(std::string_view bytes);

// True once after the window has changed, or may have.
bool terminal_needs_repaint();
