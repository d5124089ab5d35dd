// Keeps Ctrl-C from ending the program, and wipes the "^C" that DOS echoes for it.
#pragma once

void brk_install();
void brk_remove();

// The guard wipes at the position saved last, so this must follow all output before a key is read.
void brk_save_cursor();
