#include "model/tables/id_functions.h"

#include "model/profiles/band_profile.h"
#include "model/tables/modes.h"
#include "model/tables/options.h"

#include <algorithm>

std::array<IdText, ID_FUNCTION_MAX> id_value_text;

namespace {

constexpr int ADDRESSES_PER_CODE = 4;

struct IdRow {
    std::string_view label;
    std::string_view ID_DEFAULT_TEXT;
};

constexpr std::array<IdRow, ID_FUNCTION_MAX> ID_ROWS{{
    {"Code11      = ", "1398104"},
    {"Code12      = ", "2097144"},
    {"Frequency   = ", {}}, // comes from the band's profile
    {"Accessory-B = ", "000000000000"},
    {"Accessory-C = ", "000000000000"},
    {"Accessory-D = ", "000000000000"},
}};

} // namespace

int id_count()
{
    return freq_data_mode ? ID_FUNCTION_MAX - 1 : ID_FUNCTION_MAX;
}

int id_place(int row)
{
    return freq_data_mode && row >= ID_FIRST_ACCESSORY - 1 ? row + 1 : row;
}

std::string_view id_label(int row)
{
    return ID_ROWS[id_place(row)].label;
}

bool id_is_none(int number)
{
    if (number != ID_CODE11 && number != ID_CODE12)
        return false;
    const int first = number == ID_CODE11 ? OPT_ADDRESS_1A : OPT_ADDRESS_2A;
    const auto addresses = std::span(option_value).subspan(first - 1, ADDRESSES_PER_CODE);
    return std::ranges::count(addresses, ADDRESS_DISABLE) == ADDRESSES_PER_CODE;
}

void id_load_defaults()
{
    for (int row = 0; row < ID_FUNCTION_MAX; ++row)
        id_value_text[row] = ID_ROWS[row].ID_DEFAULT_TEXT;
    id_text(ID_FREQUENCY) = band_profile().DEFAULT_FREQ_TEXT;
}
