#include "platform/linux/key_decoder.h"

#include "platform/linux/fields.h"

#include <algorithm>
#include <array>
#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr char ESC = '\x1b';
constexpr char BEL = '\a';
constexpr int BACKSPACE = 0x08;
constexpr int DEL = 0x7F;
constexpr int CONTROL_BITS = 0x1F;

constexpr auto LONE_ESC_WAIT = 40ms;
constexpr auto REST_OF_SEQUENCE_WAIT = 500ms; // on a slow line; cut short, "15~" would be typed

constexpr std::string_view CONTROL_SEQUENCE = "\x1b[";
constexpr std::string_view LINUX_FUNCTION_KEY = "\x1b[[";
constexpr std::string_view SINGLE_SHIFT = "\x1bO";
constexpr std::string_view MOUSE_REPORT = "\x1b[M";
constexpr std::string_view OSC_STRING = "\x1b]";
constexpr std::string_view STRING_INTRODUCERS = "]P_"; // OSC, DCS and APC

constexpr int SCAN_OF_F1 = 59;
constexpr int SCAN_OF_SHIFT_F1 = 84;

// The numbers in "ESC [ n ~".
constexpr std::array FUNCTION_KEY_NUMBERS{11, 12, 13, 14, 15, 17, 18, 19, 20, 21};
constexpr std::array SHIFTED_IN_RXVT{23, 24, 25};
constexpr std::array SHIFTED_ELSEWHERE{25, 26, 28};

constexpr int MODIFIER_SHIFT = 1;
constexpr int MODIFIER_CTRL = 4;
constexpr int MODIFIER_LOCKS = 64 | 128;

constexpr int KITTY_RELEASE = 3;
constexpr int KITTY_KEYPAD_ENTER = 57414;
constexpr int KITTY_LEFT_SHIFT = 57441;
constexpr int KITTY_RIGHT_SHIFT = 57447;

// NUL and the bytes of non-ASCII characters could pass for the prefix of an extended key.
std::optional<Keystroke> character_key(int code)
{
    if (code <= 0 || code > DEL)
        return std::nullopt;
    return Keystroke{.character = static_cast<std::uint8_t>(code == DEL ? BACKSPACE : code)};
}

// Index 0 is F1.
Keystroke function_key(std::ptrdiff_t index, bool shifted)
{
    return {.scan = static_cast<std::uint8_t>((shifted ? SCAN_OF_SHIFT_F1 : SCAN_OF_F1) + index)};
}

std::optional<Keystroke> kitty_key(int code, int modifiers, std::string_view text)
{
    if ((modifiers & ~MODIFIER_SHIFT) == MODIFIER_CTRL && code >= 'a' && code <= 'z')
        return character_key(code & CONTROL_BITS);
    if ((modifiers & ~MODIFIER_SHIFT) != 0)
        return std::nullopt;
    if (!text.empty())
        return character_key(number_in(text));
    if (code == KITTY_KEYPAD_ENTER)
        return character_key('\r');
    // A printable key that comes without text is a dead key.
    return code < ' ' || code == DEL ? character_key(code) : std::nullopt;
}

bool is_string(std::string_view sequence)
{
    return sequence.size() == 2 && STRING_INTRODUCERS.find(sequence[1]) != std::string_view::npos;
}

// Button, column and row are one character each: a byte, or in some terminals two of UTF-8.
bool holds_mouse_event(std::string_view bytes)
{
    std::size_t characters = bytes.size();
    for (std::size_t i = 1; i < bytes.size(); ++i)
        if ((bytes[i - 1] & 0xE0) == 0xC0 && (bytes[i] & 0xC0) == 0x80)
            --characters;
    return characters == 3;
}

bool is_complete(std::string_view sequence, bool rxvt)
{
    if (sequence.starts_with(MOUSE_REPORT))
        return holds_mouse_event(sequence.substr(MOUSE_REPORT.size()));
    if (sequence == CONTROL_SEQUENCE || sequence == SINGLE_SHIFT ||
        sequence == LINUX_FUNCTION_KEY || is_string(sequence))
        return false;

    // rxvt ends some keys with a number and "$". Anywhere else that is an intermediate byte.
    const char last = sequence.back();
    if (rxvt && last == '$' && sequence.find_first_not_of("0123456789", 2) == sequence.size() - 1)
        return true;

    // Two bytes are Alt and a key.
    const char lowest_inner_byte = sequence.starts_with(CONTROL_SEQUENCE) ? ' ' : '0';
    return sequence.size() == 2 || last < lowest_inner_byte || last > '?';
}

} // namespace

std::optional<Keystroke> KeyDecoder::feed(char byte)
{
    if (byte == ESC) {
        const auto earlier = give_up();
        sequence_ = ESC;
        return earlier;
    }
    if (sequence_.empty())
        return character_key(byte);

    // A string's text is not kept. Its usual end, "ESC \", is dropped as a sequence of its own.
    if (is_string(sequence_)) {
        if (byte == BEL && sequence_ == OSC_STRING)
            sequence_.clear();
        return std::nullopt;
    }

    sequence_ += byte;
    if (!is_complete(sequence_, rxvt_))
        return std::nullopt;
    const std::string sequence = std::exchange(sequence_, {});
    if (sequence.size() == 2 || sequence.starts_with(MOUSE_REPORT))
        return std::nullopt;

    // Some terminals send the modifiers of F1 to F4 alone, as in "ESC O 2 P".
    std::string parameters = sequence.substr(2, sequence.size() - 3);
    if (sequence[1] == 'O' && parameters.find(';') == std::string::npos)
        parameters.insert(0, "1;");
    return decode(parameters, byte);
}

std::optional<std::chrono::milliseconds> KeyDecoder::patience() const
{
    if (sequence_.empty())
        return std::nullopt;
    return sequence_.size() == 1 ? LONE_ESC_WAIT : REST_OF_SEQUENCE_WAIT;
}

std::optional<Keystroke> KeyDecoder::give_up()
{
    return std::exchange(sequence_, {}).size() == 1 ? character_key(ESC) : std::nullopt;
}

// The parameters are "code;modifiers:event;text", of which only kitty sends more than two numbers.
std::optional<Keystroke> KeyDecoder::decode(std::string_view parameters, char final_byte)
{
    if (parameters == "[" && final_byte >= 'A' && final_byte <= 'E')
        return function_key(final_byte - 'A', false);
    if (parameters.starts_with('?') && final_byte == 'u')
        speaks_kitty_ = true;
    // Private parameters and intermediate bytes belong to reports, never to keys.
    if (parameters.find_first_not_of("0123456789:;") != std::string_view::npos)
        return std::nullopt;

    const int code = number_in(parameters, 1);
    const std::string_view state = field(parameters, ';', 1);
    const int modifiers = (std::max(1, number_in(state)) - 1) & ~MODIFIER_LOCKS;
    const bool shifted = (modifiers & MODIFIER_SHIFT) != 0;
    const bool released = number_in(field(state, ':', 1)) == KITTY_RELEASE;

    follow_shift(code, released, shifted);
    if (released)
        return std::nullopt;
    if (final_byte == 'u')
        return kitty_key(code, modifiers, field(parameters, ';', 2));
    if ((modifiers & ~MODIFIER_SHIFT) != 0)
        return std::nullopt;
    if (final_byte >= 'P' && final_byte <= 'S' && code == 1)
        return function_key(final_byte - 'P', shifted);
    return final_byte == '~' ? numbered_function_key(code, shifted) : std::nullopt;
}

std::optional<Keystroke> KeyDecoder::numbered_function_key(int number, bool shifted) const
{
    const auto* plain = std::ranges::find(FUNCTION_KEY_NUMBERS, number);
    if (plain != FUNCTION_KEY_NUMBERS.end())
        return function_key(plain - FUNCTION_KEY_NUMBERS.begin(), shifted);

    const auto& numbers = rxvt_ ? SHIFTED_IN_RXVT : SHIFTED_ELSEWHERE;
    const auto* with_shift = std::ranges::find(numbers, number);
    if (with_shift != numbers.end())
        return function_key(with_shift - numbers.begin(), true);
    return std::nullopt;
}

void KeyDecoder::follow_shift(int code, bool released, bool shifted)
{
    if (code == KITTY_LEFT_SHIFT)
        left_shift_ = !released;
    else if (code == KITTY_RIGHT_SHIFT)
        right_shift_ = !released;
    else if (!shifted) // Shift may have been let go in another window.
        left_shift_ = right_shift_ = false;
}
