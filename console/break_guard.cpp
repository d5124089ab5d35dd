#include "console/break_guard.h"

#include "platform/interrupts.h"
#include "platform/screen.h"

namespace {

SavedVector brk_old_handler;

// Nothing here may use standard output: DOS looks for Ctrl-C there, and a second one that broke
// into this handler would hang the program.
void brk_handler()
{
    for (const char c : std::string_view("\x1b[u  \b\b"))
        screen_echo(c);
}

} // namespace

void brk_install()
{
    brk_old_handler = interrupt_hook(VECTOR_CTRL_C, brk_handler);
}

void brk_remove()
{
    interrupt_restore(VECTOR_CTRL_C, brk_old_handler);
}

void brk_save_cursor()
{
    screen_write("\x1b[s");
}
