// An 80 x 25 console with the rules of the DOS ANSI driver. Nothing is buffered.
#pragma once

#include <string_view>

// Standard output.
void screen_write(std::string_view text);

// Direct console output, which never looks for Ctrl-C.
void screen_echo(char c);
