// The seven builds. A program gets its one row from build_profile.cpp and never sees the others.
#pragma once

#include "model/profiles/band_profile.h"

#include <algorithm>
#include <array>

// clang-format off

// 5 and 10 kHz to either side of each multiple of 6.4 MHz, half the synthesizer's reference.
inline constexpr std::array<std::string_view, 24> VHF_FORBIDDEN_TEXTS{
    "140.7900", "140.7950", "140.8050", "140.8100",
    "147.1900", "147.1950", "147.2050", "147.2100",
    "153.5900", "153.5950", "153.6050", "153.6100",
    "159.9900", "159.9950", "160.0050", "160.0100",
    "166.3900", "166.3950", "166.4050", "166.4100",
    "172.7900", "172.7950", "172.8050", "172.8100",
};

// The same channels as dividers on the 5 kHz raster, as far as they lie in each band.
inline constexpr std::array<std::int32_t, 4> EXCLUDED_IN_A{28158, 28159, 28161, 28162};
inline constexpr std::array<std::int32_t, 4> EXCLUDED_IN_B{29438, 29439, 29441, 29442};
inline constexpr std::array<std::int32_t, 4> EXCLUDED_IN_C{30718, 30719, 30721, 30722};
inline constexpr std::array<std::int32_t, 8> EXCLUDED_IN_D{31998, 31999, 32001, 32002,
                                                           33278, 33279, 33281, 33282};
inline constexpr std::array<std::int32_t, 8> EXCLUDED_IN_E{33278, 33279, 33281, 33282,
                                                           34558, 34559, 34561, 34562};

inline constexpr BandFamily VHF{
    .MODEL_TAG             = "RZ7K4R",
    .IMAGE_SIGNATURE       = 'Q',
    .band_codes            = {0x21, 0x25},
    .band_letters          = "ABCDEFGHIJKLMNOPQRSTUVWXYZ", // a user file may name any of them
    .SYNTH_REF_MHZ         = 12.8F, // single precision: it rounds a fifth decimal of 5 upward
    .CHANNEL_STEP_A_KHZ    = 6.25,
    .CHANNEL_STEP_B_KHZ    = 5.0,
    .FREQ_STEP_TOLERANCE   = {.round_down_to = 0.000004, .round_up_from = 0.999995},
    .raster_a_needs_even_n = true,
    .forbidden_freq_text   = VHF_FORBIDDEN_TEXTS,
};

inline constexpr BandFamily UHF{
    .MODEL_TAG             = "RZ7K5R",
    .IMAGE_SIGNATURE       = 'S',
    .band_codes            = {0x31, 0x32},
    .band_letters          = "HJ",
    .SYNTH_REF_MHZ         = 12.8,
    .CHANNEL_STEP_A_KHZ    = 12.5,
    .CHANNEL_STEP_B_KHZ    = std::nullopt,
    .FREQ_STEP_TOLERANCE   = {.round_down_to = 0.000001, .round_up_from = 1.0}, // never upward
    .raster_a_needs_even_n = false,
    .forbidden_freq_text   = {},
};

inline constexpr std::array<BandProfile, 7> BAND_PROFILES{{
    // model     family code  letter  band text, its column     low    high   default     mult  R of A, its N         R of B, its N         excluded
    {"RZ-7K4RA", VHF,   0x21, 'A', "A-BAND((138-144MHz))",   30, 138.0, 144.0, "138.0000", 3,    6144, {22080, 23040}, 7680, {27600, 28800}, EXCLUDED_IN_A},
    {"RZ-7K4RB", VHF,   0x22, 'B', "B-BAND((144-151MHz))",   30, 144.0, 151.0, "144.0000", 3,    6144, {23040, 24160}, 7680, {28800, 30200}, EXCLUDED_IN_B},
    {"RZ-7K4RC", VHF,   0x23, 'C', "C-BAND((151-159MHz))",   30, 151.0, 159.0, "151.0000", 3,    6144, {24160, 25440}, 7680, {30200, 31800}, EXCLUDED_IN_C},
    {"RZ-7K4RD", VHF,   0x24, 'D', "D-BAND((159-169MHz))",   30, 159.0, 169.0, "159.0000", 3,    6144, {25440, 27040}, 7680, {31800, 33800}, EXCLUDED_IN_D},
    {"RZ-7K4RE", VHF,   0x25, 'E', "E-BAND((165-174MHz))",   30, 165.0, 174.0, "165.0000", 3,    6144, {26400, 27840}, 7680, {33000, 34800}, EXCLUDED_IN_E},
    {"RZ-7K5RH", UHF,   0x31, 'H', "H-BAND((278-284MHz))",   30, 278.0, 284.0, "278.0000", 5,    5120, {22240, 22720}, {},   {},             {}},
    {"RZ-7K5RJ", UHF,   0x32, 'J', "J-BAND((322-328.6MHz))", 29, 322.0, 328.6, "322.0000", 6,    6144, {25760, 26288}, {},   {},             {}},
}};

// clang-format on

static_assert(std::ranges::all_of(BAND_PROFILES,
                                  [](const BandProfile& row) {
                                      return row.BAND_FAMILY.band_codes.contains(row.BAND_CODE) &&
                                             row.BAND_FAMILY.band_letter(row.BAND_CODE) ==
                                                 row.BAND_LETTER;
                                  }),
              "a family must know the code and the letter of each of its bands");

constexpr const BandProfile& profile_of_band(char band_letter)
{
    return *std::ranges::find(BAND_PROFILES, band_letter, &BandProfile::BAND_LETTER);
}
