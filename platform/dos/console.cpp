// The keyboard and the screen.
#include "platform/dos/machine.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace {

// The names say what DOS does with each call: 08h checks for Ctrl-C, while 06h does not.
constexpr int DOS_DIRECT_CONSOLE = 0x06;
constexpr int DOS_READ_WITHOUT_ECHO = 0x08;
constexpr int DOS_WRITE = 0x40;
constexpr std::uint16_t STANDARD_OUTPUT = 1;

constexpr int BIOS_KEYBOARD = 0x16;
constexpr int KEYBOARD_READ = 0x00;
constexpr int KEYBOARD_TEST = 0x01;
constexpr int KEYBOARD_SHIFT_STATE = 0x12;
constexpr int EITHER_SHIFT = 0x03;

} // namespace

// DOS leaves the character in AL. An extended key gives 0 first, and its scan code on the next
// call.
std::uint8_t keyboard_read()
{
    return low_byte(call_dos(DOS_READ_WITHOUT_ECHO).ax);
}

bool keyboard_has_key()
{
    // BIOS sets the zero flag when no key waits. The key stays in the buffer, so a read or a drop
    // still finds it.
    return !call_interrupt(BIOS_KEYBOARD, KEYBOARD_TEST).zero();
}

void keyboard_drop_key()
{
    // Takes character and scan code at once, so one call is enough for an extended key too. With
    // an empty buffer it would wait.
    call_interrupt(BIOS_KEYBOARD, KEYBOARD_READ);
}

bool keyboard_shift_held()
{
    return (call_interrupt(BIOS_KEYBOARD, KEYBOARD_SHIFT_STATE).ax & EITHER_SHIFT) != 0;
}

void screen_write(std::string_view text)
{
    // A write of no bytes would cut a file that the output is redirected to.
    if (text.empty())
        return;
    call_dos(DOS_WRITE, {.bx = STANDARD_OUTPUT,
                         .cx = static_cast<std::uint16_t>(text.size()),
                         .dx = offset_of(text.data())});
}

void screen_echo(char c)
{
    // With FFh in DL this function reads a key instead of writing, so `c` must not be that byte.
    call_dos(DOS_DIRECT_CONSOLE, {.dx = low_byte(c)});
}
