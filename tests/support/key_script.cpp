/*
 * Turns a test's key script into the keystrokes the program would see. keys_of() walks the text
 * and hands each name in braces to named_key(), which throws on a name it does not know, so that a
 * misspelt script fails loudly.
 */
#include "tests/support/key_script.h"

#include "platform/linux/fields.h"

#include <stdexcept>

namespace {

Keystroke named_key(std::string_view name)
{
    if (name == "ESC")
        return {.character = 0x1B};
    if (name == "^C")
        return {.character = 0x03};
    if (name == "UP")
        return {.character = 0xE0, .scan = 'H'};
    // F1 is scan code 59 and shifted F1 is 84, so "S-F3" gives 83 + 3 = 86.
    if (name.starts_with("S-F"))
        return {.scan = static_cast<std::uint8_t>(83 + number_in(name.substr(3)))};
    if (name.starts_with('F'))
        return {.scan = static_cast<std::uint8_t>(58 + number_in(name.substr(1)))};
    throw std::invalid_argument("no such key: " + std::string(name));
}

} // namespace

std::vector<Keystroke> keys_of(std::string_view script)
{
    std::vector<Keystroke> keys;
    while (!script.empty()) {
        // Zero marks a plain character. For "{F1}" it is 3: the name is the 2 characters after the
        // brace, and 4 are removed.
        const std::size_t last = script[0] == '{' ? script.find('}') : 0;
        keys.push_back(last == 0 ? Keystroke{.character = static_cast<std::uint8_t>(script[0])}
                                 : named_key(script.substr(1, last - 1)));
        script.remove_prefix(last + 1);
    }
    return keys;
}
