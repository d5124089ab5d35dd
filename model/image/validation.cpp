/*
 * Decides whether an image in xfer_image can belong to this build, by its dividers, codes,
 * options, multiplier and band code. It serves both a fresh read and an image about to be written.
 */
#include "model/image/validation.h"

#include "model/image/codecs.h"
#include "model/image/codes.h"
#include "model/image/image.h"
#include "model/profiles/band_profile.h"
#include "model/tables/options.h"

#include <algorithm>

namespace {

bool dividers_are_valid(const PagerImage& image)
{
    const BandProfile& profile = band_profile();
    const auto [r, n] = img_dividers_in(image);
    // An odd N on the 6.25 kHz raster needs a fifth decimal: 26401 is 165.00625 MHz.
    if (r == profile.SYNTH_R_A)
        return profile.N_RANGE_A.contains(n) &&
               !(band_family().raster_a_needs_even_n && n % 2 != 0);
    // An empty SYNTH_R_B equals no R, so a family without raster B fails here. N 33279 is 166.3950
    // MHz, an excluded channel.
    if (r == profile.SYNTH_R_B)
        return profile.N_RANGE_B.contains(n) && std::ranges::count(profile.EXCLUDED_N_5KHZ, n) == 0;
    return false;
}

// A code that is NONE is still in the image, so it has to be valid too.
bool codes_are_valid(const PagerImage& image)
{
    return code_is_valid(img_code_in(image, ID_CODE11)) &&
           code_is_valid(img_code_in(image, ID_CODE12));
}

bool options_are_valid(const PagerImage& image)
{
    const auto bit_rate = img_option_in(image, OPT_BPS_CONTROL - 1);
    const auto indicator = img_option_in(image, OPT_AREA_INDICATOR - 1);
    const auto alert = img_option_in(image, OPT_OUT_OF_AREA_ALERT - 1);
    return bit_rate && indicator &&
           (option_allows_area_alert(*indicator) || alert == OUT_OF_AREA_ALERT_OFF);
}

} // namespace

Status img_validate_read()
{
    const PagerImage& image = xfer_image;
    // Any band code of the family passes; callers compare it with this build's own band
    // themselves.
    return status_of(dividers_are_valid(image) && codes_are_valid(image) &&
                     img_get_field(image, layout::multiplier) == band_profile().SYNTH_MULT &&
                     options_are_valid(image) &&
                     band_family().band_codes.contains(image[layout::band_byte]));
}

Status img_freq_is_forbidden(std::string_view text)
{
    // Texts are compared character by character, so "166.395" would not match "166.3950".
    return status_of(std::ranges::count(band_family().forbidden_freq_text, text) == 0);
}
