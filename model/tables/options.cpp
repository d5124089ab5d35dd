#include "model/tables/options.h"

namespace {

using TwoValues = std::array<OptionValue, 2>;
using FourValues = std::array<OptionValue, 4>;

// clang-format off
constexpr TwoValues  ENABLE_DISABLE{{{"Enable   ", 0}, {"Disable  ", 1}}};
constexpr TwoValues  ON_IS_0       {{{"On       ", 0}, {"Off      ", 1}}};
constexpr TwoValues  ON_IS_1       {{{"On       ", 1}, {"Off      ", 0}}};
constexpr TwoValues  BASIC_TONES   {{{"2.7kHz   ", 0}, {"3.2kHz   ", 1}}};
constexpr TwoValues  BIT_RATES     {{{"512bps   ", 0}, {"1200bps  ", 3}}};
constexpr FourValues SELECT_TONES  {{{"1.3kHz   ", 0}, {"2.0kHz   ", 1}, {"2.7kHz   ", 2}, {"3.2kHz   ", 3}}};
constexpr FourValues AREA_MODES    {{{"Off      ", 0}, {"Sync.    ", 1}, {"2Min     ", 2}, {"6Min     ", 3}}};
constexpr FourValues REPETITIONS   {{{"Off      ", 3}, {"1Min     ", 0}, {"2Min     ", 1}, {"6Min     ", 2}}};

} // namespace

constexpr OptionTable option_table{{
    // label                values      default byte bit width
    {"Address-1A        =", ENABLE_DISABLE, 0,  12,  7,  1},
    {"Address-1B        =", ENABLE_DISABLE, 0,  12,  6,  1},
    {"Address-1C        =", ENABLE_DISABLE, 0,  12,  5,  1},
    {"Address-1D        =", ENABLE_DISABLE, 0,  12,  4,  1},
    {"Address-2A        =", ENABLE_DISABLE, 1,  12,  3,  1},
    {"Address-2B        =", ENABLE_DISABLE, 1,  12,  2,  1},
    {"Address-2C        =", ENABLE_DISABLE, 1,  12,  1,  1},
    {"Address-2D        =", ENABLE_DISABLE, 1,  12,  0,  1},
    {"Basic Frequency   =", BASIC_TONES,    0,   9,  2,  1},
    {"Select Frequency  =", SELECT_TONES,   2,   9,  1,  2},
    {"T/O-call Display  =", ON_IS_0,        0,   6,  1,  1},
    {"Vibrator          =", ON_IS_0,        0,   6,  0,  1},
    {"PCA               =", ON_IS_0,        0,   6,  4,  1},
    {"Address Free Dup. =", ON_IS_0,        1,   9,  3,  1},
    {"Area Indicator    =", AREA_MODES,     0,   7,  5,  2},
    {"Out of Area Alert =", ON_IS_0,        1,   6,  2,  1},
    {"Call Repetition   =", REPETITIONS,    0,   7,  7,  2},
    {"Memory Back-up    =", ON_IS_1,        0,   8,  2,  1},
    {"Error Message     =", ON_IS_0,        1,   6,  5,  1},
    {"Special Character =", ON_IS_0,        1,   6,  3,  1},
    {"Urgent Call-1A    =", ON_IS_0,        1,   7,  3,  1},
    {"Urgent Call-1B    =", ON_IS_0,        1,   7,  2,  1},
    {"Urgent Call-1C    =", ON_IS_0,        1,   7,  1,  1},
    {"Urgent Call-1D    =", ON_IS_0,        1,   7,  0,  1},
    {"Elapsed Time      =", ON_IS_1,        0,   8,  1,  1},
    {"MSG Manual Delete =", ON_IS_1,        0,   8,  0,  1},
    {"ID Display        =", ON_IS_1,        0,   9,  7,  1},
    {"BPS Control       =", BIT_RATES,      0,  10,  7,  3},
}};
// clang-format on

std::array<int, OPTION_COUNT> option_value;

void option_load_defaults()
{
    for (int option = 0; option < OPTION_COUNT; ++option)
        option_value[option] = option_table[option].OPTION_DEFAULT_INDEX;
}
