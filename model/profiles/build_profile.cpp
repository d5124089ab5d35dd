// Compiled once for each model program, with PAGECRAFT_BAND set to its band letter.
#include "model/profiles/profiles.h"

const BandProfile& band_profile()
{
    // A copy made while compiling, so that the other rows stay out of the program.
    static constexpr BandProfile PROFILE = profile_of_band(PAGECRAFT_BAND);
    return PROFILE;
}
