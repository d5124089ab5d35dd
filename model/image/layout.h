// The pager's 70-byte settings image. The option_bits, bytes 6 to 10 and 12, stand in the option
// table; the code_bits are the fields from byte 13 to the frame.
#pragma once

#include "model/tables/id_functions.h"

#include <array>
#include <cstdint>
#include <span>

constexpr int PAGER_IMAGE_SIZE = 70;
using PagerImage = std::array<std::uint8_t, PAGER_IMAGE_SIZE>;

// Runs from its top bit down through as many bytes as it needs, most significant bit first.
struct BitField {
    int byte;
    int top_bit;
    int width;
};

struct ByteRange {
    int byte;
    int count;
};

namespace layout {

// clang-format off
constexpr ByteRange summed         {.byte =  4, .count = 64};
constexpr BitField  bps_flag       {.byte =  6, .top_bit = 7, .width =  1};
constexpr BitField  multiplier_high{.byte = 11, .top_bit = 7, .width =  4};
constexpr BitField  multiplier     {.byte = 11, .top_bit = 3, .width =  4};
constexpr BitField  code11_bits    {.byte = 13, .top_bit = 6, .width = 18}; // without the frame
constexpr BitField  code_gap       {.byte = 15, .top_bit = 4, .width =  2};
constexpr BitField  code12_bits    {.byte = 15, .top_bit = 2, .width = 18}; // without the frame
constexpr BitField  frame_bits     {.byte = 18, .top_bit = 7, .width =  3}; // of both codes
constexpr BitField  frame_gap      {.byte = 18, .top_bit = 4, .width =  2};
constexpr BitField  synth_r        {.byte = 18, .top_bit = 2, .width = 19}; // R x 4 + 3
constexpr BitField  synth_gap      {.byte = 21, .top_bit = 7, .width =  4};
constexpr BitField  synth_n        {.byte = 21, .top_bit = 3, .width = 20}; // N x 4 + 1
constexpr ByteRange accessory_b    {.byte = 24, .count =  6};
constexpr ByteRange accessory_c    {.byte = 30, .count =  6};
constexpr ByteRange accessory_d    {.byte = 36, .count =  6};
constexpr ByteRange pager_owned    {.byte = 42, .count =  5};
constexpr ByteRange code11_bcd     {.byte = 50, .count =  6};
constexpr ByteRange code12_bcd     {.byte = 56, .count =  6};
constexpr int       band_byte =             62;
constexpr ByteRange signature      {.byte = 63, .count =  5};
constexpr BitField  checksum       {.byte = 68, .top_bit = 7, .width = 16};
// clang-format on

} // namespace layout

// Where each ID function is kept, by id_place(); of a text, its first nibble. The frequency's entry
// is its frequency-data form.
inline constexpr std::array<BitField, ID_FUNCTION_MAX> id_layout{{
    layout::code11_bits,
    layout::code12_bits,
    {layout::accessory_b.byte, 7, 4},
    {layout::accessory_b.byte, 7, 4},
    {layout::accessory_c.byte, 7, 4},
    {layout::accessory_d.byte, 7, 4},
}};

// For fields of up to 31 bits.
std::int32_t img_get_field(const PagerImage& image, BitField field);
void img_put_field(PagerImage& image, BitField field, std::int32_t value);

inline std::span<std::uint8_t> img_bytes(PagerImage& image, ByteRange range)
{
    return std::span(image).subspan(range.byte, range.count);
}
