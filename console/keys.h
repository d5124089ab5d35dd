#pragma once

#include <cstdint>
#include <string_view>

constexpr char KEY_EXTENDED = '\x00';
constexpr char KEY_EXTENDED_E0 = '\xE0';
constexpr char KEY_BACKSPACE = '\x08';
constexpr char KEY_ENTER = '\x0D';
constexpr char KEY_ESC = '\x1B';

enum ScanCode : std::uint8_t {
    SCAN_NONE = 0,
    SCAN_F1 = 59,
    SCAN_F2,
    SCAN_F3,
    SCAN_F4,
    SCAN_F5,
    SCAN_F6,
    SCAN_F7,
    SCAN_F8,
    SCAN_F9,
    SCAN_F10,
    SCAN_SHIFT_F1 = 84,
    SCAN_SHIFT_F2,
    SCAN_SHIFT_F3,
};

// An extended key keeps its prefix in `byte`, where it matches no character. A loop that has no
// use for extended keys therefore ignores them without a word.
struct Key {
    char byte;
    ScanCode scan;

    constexpr bool is_extended() const { return byte == KEY_EXTENDED || byte == KEY_EXTENDED_E0; }
    constexpr bool is_graphic() const { return byte >= '!' && byte <= '~'; }
};

// Reads one key, both bytes of an extended one.
Key con_read_key();

// Ignores every key but the given ones, and returns the one that came.
char con_read_one_of(std::string_view accepted);

void con_discard_keys();
void con_wait_for_escape();

enum Answer : std::uint8_t { ANSWER_YES = 1, ANSWER_NO = 2 };

// Echoes the answer in lower case at the cursor.
Answer con_ask_yes_no();
