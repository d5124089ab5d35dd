// Converters between pager_image and the texts and values on the screens. They check nothing and
// leave the checksum to their callers.
#pragma once

#include "model/image/frequency.h"
#include "model/image/layout.h"

#include <optional>
#include <string_view>

// Both codes, with the frame of Code11.
void img_put_code_bits();

// The BCD copy of Code11 (0) or Code12 (1), and the frame behind both copies.
void img_put_code_digits(int k);

void img_put_option(int option, int value);
void img_put_dividers(Dividers dividers);
void img_put_freq_data(std::string_view text = id_text(ID_FREQUENCY));
void img_put_accessory(int row, int at);

// All that merely repeats a text: the frequency data, in that mode, and both BCD copies.
void img_put_text_copies();

void img_get_codes();
void img_get_accessories();
void img_get_options();
void img_get_frequency();
void img_get_all();

// Single values out of any image.
std::int32_t img_code_in(const PagerImage& image, int number);
Dividers img_dividers_in(const PagerImage& image);

// Empty when the field holds the code of none of the option's values.
std::optional<int> img_option_in(const PagerImage& image, int option);
