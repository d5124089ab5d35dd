/*
 * Keeps the working image and the transfer image, and brings the working one into the form a pager
 * accepts. Defaults and fix-ups both write into pager_image in layers, general bytes first and
 * band-dependent fields over them. For a write, the pager must have been read into xfer_image
 * beforehand, and the checksum comes last.
 */
#include "model/image/image.h"

#include "model/image/codecs.h"
#include "model/profiles/band_profile.h"
#include "model/tables/modes.h"

#include <algorithm>

PagerImage pager_image;
PagerImage xfer_image;

namespace {

// clang-format off

// Band E's. img_load_default() puts in what depends on the band and on the mode.
constexpr PagerImage DEFAULT_IMAGE{
    0xFF, 0xFF, 0xFF, 0xFF, 0xFD, 0xCB, 0xAC, 0xCF, 0xBF, 0xFA,
    0x1F, 0xF3, 0x0F, 0xD5, 0x55, 0x7F, 0xFF, 0xFF, 0x00, 0x60,
    0x03, 0x01, 0x9C, 0x81, 0xCC, 0x16, 0x5D, 0x00, 0x00, 0xCC,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF,
    0x13, 0x98, 0x10, 0x4C, 0xCC, 0xC0, 0x20, 0x97, 0x14, 0x4C,
    0xCC, 0xC0, 0x25, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
};

// Together the two ranges leave out bytes 42 to 46, which belong to the pager, and bytes 63 to 69,
// the signature and the checksum.
constexpr ByteRange DEFAULTS_BEFORE_PAGER_OWNED{.byte =  0, .count = 42};
constexpr ByteRange DEFAULTS_BEHIND_PAGER_OWNED{.byte = 47, .count = 16};

// A value must fit its width, as img_put_field() drops higher bits. Some entries are the low ends
// of longer fields: R 6144 is stored as 6144 x 4 + 3, so the last two bits of byte 20 must be 11.
struct FixedField {
    BitField field;
    std::int32_t value;
};

// What every image sent must hold, whatever a read or a user file brought.
constexpr auto FIXED_FIELDS = std::to_array<FixedField>({
    {{.byte =  0, .top_bit = 7, .width = 24}, 0xFFFFFF},
    {{.byte =  3, .top_bit = 7, .width = 24}, 0xFFFDCB},
    {layout::bps_flag,                        0b1},
    {{.byte =  6, .top_bit = 6, .width =  1}, 0b1},
    {{.byte =  8, .top_bit = 7, .width =  5}, 0b00111},
    {{.byte =  9, .top_bit = 6, .width =  3}, 0b111},
    {{.byte = 10, .top_bit = 4, .width =  5}, 0b11111},
    {layout::multiplier_high,                 0b1111},
    {{.byte = 13, .top_bit = 7, .width =  1}, 0b1},
    {layout::code_gap,                        0b11},
    {{.byte = 17, .top_bit = 0, .width =  1}, 0b1},
    {layout::frame_gap,                       0b00},
    {{.byte = 20, .top_bit = 1, .width =  2}, 0b11},
    {layout::synth_gap,                       0b0000},
    {{.byte = 23, .top_bit = 1, .width =  2}, 0b01},
    {{.byte = 47, .top_bit = 7, .width = 24}, 0xFFFFFF},
    {{.byte = 53, .top_bit = 3, .width = 16}, 0xCCCC},
    {{.byte = 59, .top_bit = 3, .width = 16}, 0xCCCC},
});
// clang-format on

void take_bytes_from(const PagerImage& source, ByteRange range)
{
    std::copy_n(&source[range.byte], range.count, &pager_image[range.byte]);
}

void put_multiplier_and_signature()
{
    img_put_field(pager_image, layout::multiplier, band_profile().SYNTH_MULT);
    std::ranges::fill(img_bytes(pager_image, layout::signature), band_family().IMAGE_SIGNATURE);
}

} // namespace

std::uint16_t IMAGE_CHECKSUM(const PagerImage& image)
{
    // The 32 words add up to at most 2097120, so the sum cannot overflow before the cast keeps its
    // low 16 bits. The stored checksum lies behind the summed bytes and does not affect the
    // result.
    int sum = 0;
    for (int at = layout::summed.byte; at < layout::summed.byte + layout::summed.count; at += 2)
        sum += image[at] * 256 + image[at + 1];
    return static_cast<std::uint16_t>(sum);
}

void img_update_checksum(PagerImage& image)
{
    img_put_field(image, layout::checksum, IMAGE_CHECKSUM(image));
}

void img_load_default()
{
    const BandProfile& profile = band_profile();
    take_bytes_from(DEFAULT_IMAGE, DEFAULTS_BEFORE_PAGER_OWNED);
    take_bytes_from(DEFAULT_IMAGE, DEFAULTS_BEHIND_PAGER_OWNED);

    put_multiplier_and_signature();
    pager_image[layout::band_byte] = profile.BAND_CODE;
    // The lowest N of raster A is the band's low edge, the same frequency as DEFAULT_FREQ_TEXT:
    // 26400 x 12.8 x 3 / 6144 = 165 MHz in band E.
    img_put_dividers({.r = profile.SYNTH_R_A, .n = profile.N_RANGE_A.low});
    if (freq_data_mode)
        img_put_freq_data(profile.DEFAULT_FREQ_TEXT);
    else
        std::ranges::fill(img_bytes(pager_image, layout::accessory_b), 0);
}

void img_fix_up_for_write()
{
    for (const FixedField& fixed : FIXED_FIELDS)
        img_put_field(pager_image, fixed.field, fixed.value);
    put_multiplier_and_signature();
    // These bytes must come from the pager just read, so this has to run before the caller copies
    // pager_image over xfer_image.
    take_bytes_from(xfer_image, layout::pager_owned);
    img_put_text_copies();
    // Last, because the steps above change bytes that the sum covers.
    img_update_checksum(pager_image);
}
