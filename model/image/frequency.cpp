/*
 * Turns a typed frequency into synthesizer dividers and back. Input passes through
 * freq_complete_text() and then freq_dividers_of(), which tries raster A before raster B.
 * freq_text_of() goes the other way and rounds to four decimals.
 */
#include "model/image/frequency.h"

#include "model/profiles/band_profile.h"

namespace {

constexpr int FREQ_DECIMALS = 4;
constexpr std::int32_t TEXT_UNITS_PER_MHZ = 10000;
constexpr double KHZ_PER_MHZ = 1000.0;

// The x87 computes with 80 bits. There a quotient that is whole as a double can stay a hair below
// the whole number, and its channel would be refused.
double rounded_to_double(double value)
{
    const volatile double stored = value;
    return stored;
}

std::optional<std::int32_t> channel_on_raster(double mhz, double step_khz)
{
    const double steps = rounded_to_double(rounded_to_double(mhz * KHZ_PER_MHZ) / step_khz);
    const auto whole = static_cast<std::int32_t>(steps);
    const double fraction = steps - whole;

    // On VHF, 165.0050 gives 165005 / 6.25 = 26400.8, which is no channel of raster A, but 165005
    // / 5 = 33001 is one of raster B.
    const StepTolerance& tolerance = band_family().FREQ_STEP_TOLERANCE;
    if (fraction <= tolerance.round_down_to)
        return whole;
    if (fraction >= tolerance.round_up_from)
        return whole + 1;
    return std::nullopt;
}

} // namespace

FreqText freq_complete_text(std::string_view typed)
{
    FreqText text;
    // "65" becomes "065.0000". "65.5" is long enough to get no zero, so its point stays out of
    // place and freq_dividers_of() refuses it.
    while (text.size() + typed.size() < FREQ_POINT_PLACE)
        text.append('0');
    text.append(typed);
    if (text.size() == FREQ_POINT_PLACE)
        text.append('.');
    text.fill_up('0');
    return text;
}

std::optional<Dividers> freq_dividers_of(const FreqText& text)
{
    if (text.view().find('.') != FREQ_POINT_PLACE)
        return std::nullopt;

    const BandProfile& profile = band_profile();
    const double mhz = rounded_to_double(decimal_value(text) / double{TEXT_UNITS_PER_MHZ});
    if (mhz < profile.BAND_LOW_MHZ || mhz > profile.BAND_HIGH_MHZ)
        return std::nullopt;

    const BandFamily& family = band_family();
    // A channel on both VHF rasters takes A: 165.0250 gets N 26404, not 33005.
    if (const auto n = channel_on_raster(mhz, family.CHANNEL_STEP_A_KHZ))
        return Dividers{.r = profile.SYNTH_R_A, .n = *n};
    if (!family.CHANNEL_STEP_B_KHZ || !profile.SYNTH_R_B)
        return std::nullopt;
    if (const auto n = channel_on_raster(mhz, *family.CHANNEL_STEP_B_KHZ))
        return Dividers{.r = *profile.SYNTH_R_B, .n = *n};
    return std::nullopt;
}

FreqText freq_text_of(Dividers dividers)
{
    constexpr FreqText NO_FREQUENCY("000.0000");
    if (dividers.r == 0)
        return NO_FREQUENCY;

    const double mhz = rounded_to_double(dividers.n * band_family().SYNTH_REF_MHZ *
                                         band_profile().SYNTH_MULT / dividers.r);
    // The half makes the cut below round to nearest: 165.00625 becomes 1650063 units, "165.0063".
    const double units_to_cut = rounded_to_double(mhz * TEXT_UNITS_PER_MHZ + 0.5);
    // Tested before the cast, so a huge quotient cannot overflow the integer.
    if (units_to_cut < 100 * TEXT_UNITS_PER_MHZ || units_to_cut >= 1000 * TEXT_UNITS_PER_MHZ)
        return NO_FREQUENCY;

    const auto units = static_cast<std::int32_t>(units_to_cut);
    FreqText text(decimal_text(units / TEXT_UNITS_PER_MHZ));
    text.append('.');
    // Padding keeps the leading zeros: 63 units left over are written "0063".
    text.append(decimal_text(units % TEXT_UNITS_PER_MHZ, FREQ_DECIMALS, '0'));
    return text;
}
