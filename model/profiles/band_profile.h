// Everything that differs between the seven model programs.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Both ends belong to it.
struct Range {
    std::int32_t low;
    std::int32_t high;

    constexpr bool contains(std::int32_t value) const { return value >= low && value <= high; }
};

// The fractions of frequency / raster that still count as a whole number.
struct StepTolerance {
    double round_down_to;
    double round_up_from;
};

struct BandFamily {
    std::string_view MODEL_TAG;
    char IMAGE_SIGNATURE;
    Range band_codes;
    std::string_view band_letters; // from the lowest band code on
    double SYNTH_REF_MHZ;
    double CHANNEL_STEP_A_KHZ;
    std::optional<double> CHANNEL_STEP_B_KHZ;
    StepTolerance FREQ_STEP_TOLERANCE;
    bool raster_a_needs_even_n;
    std::span<const std::string_view> forbidden_freq_text;

    // A blank for a code that has no letter.
    constexpr char band_letter(std::uint8_t band_code) const
    {
        const auto place = static_cast<std::size_t>(band_code - band_codes.low);
        return place < band_letters.size() ? band_letters[place] : ' ';
    }
};

struct BandProfile {
    std::string_view MODEL_NAME;
    const BandFamily& BAND_FAMILY;
    std::uint8_t BAND_CODE;
    char BAND_LETTER;
    std::string_view BAND_TEXT;
    int BAND_TEXT_COL;
    double BAND_LOW_MHZ;
    double BAND_HIGH_MHZ;
    std::string_view DEFAULT_FREQ_TEXT; // the band's low edge
    std::uint8_t SYNTH_MULT;
    std::int32_t SYNTH_R_A;
    Range N_RANGE_A;
    std::optional<std::int32_t> SYNTH_R_B;
    Range N_RANGE_B;
    std::span<const std::int32_t> EXCLUDED_N_5KHZ;
};

// The row that this program was linked with.
const BandProfile& band_profile();

inline const BandFamily& band_family()
{
    return band_profile().BAND_FAMILY;
}
