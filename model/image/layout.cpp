/*
 * Reads and writes bit fields that may start inside a byte and cross into the next ones, one bit
 * at a time.
 */
#include "model/image/layout.h"

namespace {

// Bits are counted through the whole image, from the top bit of byte 0.
constexpr int first_bit(BitField field)
{
    return field.byte * 8 + (7 - field.top_bit);
}

constexpr std::uint8_t mask_of(int bit)
{
    return static_cast<std::uint8_t>(0x80 >> bit % 8);
}

} // namespace

std::int32_t img_get_field(const PagerImage& image, BitField field)
{
    std::int32_t value = 0;
    for (int bit = first_bit(field); bit < first_bit(field) + field.width; ++bit)
        value = value * 2 + ((image[bit / 8] & mask_of(bit)) != 0 ? 1 : 0);
    return value;
}

// Fills the field from its last bit backwards and leaves neighbouring bits alone. The value must
// not be negative: division truncates towards zero, so -1 would set just the last bit.
void img_put_field(PagerImage& image, BitField field, std::int32_t value)
{
    for (int bit = first_bit(field) + field.width - 1; bit >= first_bit(field); --bit) {
        image[bit / 8] &= static_cast<std::uint8_t>(~mask_of(bit));
        if (value % 2 != 0)
            image[bit / 8] |= mask_of(bit);
        value /= 2;
    }
}
