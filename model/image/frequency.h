// The pager keeps its frequency as two synthesizer dividers:
// MHz = N x SYNTH_REF_MHZ x SYNTH_MULT / R.
#pragma once

#include "model/tables/id_functions.h"

#include <cstdint>
#include <optional>
#include <string_view>

struct Dividers {
    std::int32_t r;
    std::int32_t n;
};

using FreqText = FixedText<FREQ_TEXT_CHARS>;

// Fills a typed text up to eight characters: "165" becomes "165.0000".
FreqText freq_complete_text(std::string_view typed);

// Empty unless the text has its point in place, lies in the band and fits one of the rasters.
std::optional<Dividers> freq_dividers_of(const FreqText& text);

// "000.0000" for dividers that give no frequency of three integer digits.
FreqText freq_text_of(Dividers dividers);
