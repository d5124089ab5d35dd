/*
 * Groups the keyboard's bytes into whole keys and builds the blocking questions on top of them.
 */
#include "console/keys.h"

#include "console/console.h"
#include "platform/keyboard.h"
#include "platform/text.h"

Key con_read_key()
{
    Key key{static_cast<char>(keyboard_read()), SCAN_NONE};
    // Left unread, the scan code would reach the next caller as a character of its own.
    if (key.is_extended())
        key.scan = static_cast<ScanCode>(keyboard_read());
    return key;
}

char con_read_one_of(std::string_view accepted)
{
    for (;;) {
        const char c = con_read_key().byte;
        if (accepted.find(c) != std::string_view::npos)
            return c;
    }
}

void con_discard_keys()
{
    while (keyboard_has_key())
        keyboard_drop_key();
}

void con_wait_for_escape()
{
    while (keyboard_read() != KEY_ESC) {
    }
}

Answer con_ask_yes_no()
{
    // Keys are taken whole: the scan code of Shift+F6 is also the letter Y.
    const bool yes = to_upper(con_read_one_of("YyNn")) == 'Y';
    // The echo also saves the cursor behind the answer, so the Ctrl-C guard does not wipe it.
    con_echo(yes ? 'y' : 'n');
    return yes ? ANSWER_YES : ANSWER_NO;
}
