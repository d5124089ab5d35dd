// The 28 optional functions. Screens number them from 1; the tables index them from 0.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

constexpr int OPTION_COUNT = 28;

// Option numbers.
constexpr int OPT_ADDRESS_1A = 1;
constexpr int OPT_ADDRESS_2A = 5;
constexpr int OPT_AREA_INDICATOR = 15;
constexpr int OPT_OUT_OF_AREA_ALERT = 16;
constexpr int OPT_BPS_CONTROL = 28;

// Value indexes.
constexpr int ADDRESS_DISABLE = 1;
constexpr int AREA_INDICATOR_2MIN = 2;
constexpr int OUT_OF_AREA_ALERT_OFF = 1;
constexpr int BPS_512 = 0;

struct OptionValue {
    std::string_view option_value_text; // its trailing blanks set the page's columns
    std::uint8_t option_code;           // what the image holds for it
};

struct OptionRow {
    std::string_view option_label;
    std::span<const OptionValue> values;
    int OPTION_DEFAULT_INDEX;
    int option_byte;
    int option_bit; // the field's highest bit
    int option_width;

    constexpr int option_value_count() const { return static_cast<int>(values.size()); }
};

using OptionTable = std::array<OptionRow, OPTION_COUNT>;
extern const OptionTable option_table;

// Each option's current value, as an index into its values.
extern std::array<int, OPTION_COUNT> option_value;

void option_load_defaults();

// The alert needs one of the indicator's timed values; with Off or Sync. it has to be Off.
constexpr bool option_allows_area_alert(int area_indicator_value)
{
    return area_indicator_value >= AREA_INDICATOR_2MIN;
}
