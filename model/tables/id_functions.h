// The ID functions: two codes, the frequency and the accessory codes. A function's row in the
// tables is its number less one.
#pragma once

#include "platform/text.h"

#include <array>
#include <string_view>

constexpr int ID_FUNCTION_MAX = 6;

// Function numbers.
constexpr int ID_CODE11 = 1;
constexpr int ID_CODE12 = 2;
constexpr int ID_FREQUENCY = 3;
constexpr int ID_FIRST_ACCESSORY = 4;

constexpr int CODE_TEXT_DIGITS = 7;
constexpr int FREQ_TEXT_CHARS = 8;
constexpr int FREQ_POINT_PLACE = 3;
constexpr int ACCESSORY_TEXT_CHARS = 12;

using IdText = FixedText<ACCESSORY_TEXT_CHARS>;
extern std::array<IdText, ID_FUNCTION_MAX> id_value_text;

inline IdText& id_text(int number)
{
    return id_value_text[number - 1];
}

int id_count();

// The row's place among all six functions. Frequency-data mode has no Accessory-B, so there the
// other two accessories stand one row higher.
int id_place(int row);

std::string_view id_label(int row);

// A code whose four addresses are all disabled. It keeps its value.
bool id_is_none(int number);

void id_load_defaults();
