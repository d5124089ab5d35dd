/*
 * Makes the image of a new pager from bytes common to all bands and the few that differ by band,
 * then seals it with a checksum. The sealing comes last because it sums the bytes that the band
 * has just changed. The box uses the same sealing to judge an image that it receives.
 */
#include "simulator/pager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

struct Make {
    char band;
    std::uint8_t multiplier_byte;
    std::array<std::uint8_t, 5> dividers;
    std::uint8_t band_code;
    char signature;
};

// clang-format off
constexpr std::array<Make, 7> MAKES{{
    {'A', 0xF3, {0x60, 0x03, 0x01, 0x59, 0x01}, 0x21, 'Q'},
    {'B', 0xF3, {0x60, 0x03, 0x01, 0x68, 0x01}, 0x22, 'Q'},
    {'C', 0xF3, {0x60, 0x03, 0x01, 0x79, 0x81}, 0x23, 'Q'},
    {'D', 0xF3, {0x60, 0x03, 0x01, 0x8D, 0x81}, 0x24, 'Q'},
    {'E', 0xF3, {0x60, 0x03, 0x01, 0x9C, 0x81}, 0x25, 'Q'},
    {'H', 0xF5, {0x50, 0x03, 0x01, 0x5B, 0x81}, 0x31, 'S'},
    {'J', 0xF6, {0x60, 0x03, 0x01, 0x92, 0x81}, 0x32, 'S'},
}};

// The pager's own bytes, 42 to 46, are ones that a serial line which is not raw would swallow.
constexpr Pager::Image WORKS_IMAGE{
    0xFF, 0xFF, 0xFF, 0xFF, 0xFD, 0xCB, 0xEC, 0xCF, 0x3F, 0xFA,
    0x1F, 0x00, 0x0F, 0xCB, 0x5A, 0x1F, 0xFF, 0xFF, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x02, 0x04, 0x0D, 0x11, 0x13, 0xFF, 0xFF, 0xFF,
    0x12, 0x34, 0x56, 0x0C, 0xCC, 0xC0, 0x20, 0x97, 0x14, 0x4C,
    0xCC, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};
// clang-format on

constexpr int FIRST_SUMMED = 4;
constexpr int MULTIPLIER = 11;
constexpr int DIVIDERS = 19;
constexpr int BAND_CODE = 62;
constexpr int SIGNATURE = 63;
// The high byte of the checksum; the low one follows at 69, the last place in the image.
constexpr int CHECKSUM = 68;

} // namespace

Pager pager_of_band(char band)
{
    const auto* make = std::ranges::find(MAKES, band, &Make::band);
    if (make == MAKES.end())
        throw std::invalid_argument(std::string("there is no pager of band ") + band);

    Pager::Image image = WORKS_IMAGE;
    image[MULTIPLIER] = make->multiplier_byte;
    std::ranges::copy(make->dividers, &image[DIVIDERS]);
    image[BAND_CODE] = make->band_code;
    // The end is exclusive, so the signature fills 63 to 67 and leaves the checksum alone.
    std::fill(&image[SIGNATURE], &image[CHECKSUM], make->signature);
    return {.image = sealed(image), .clock = std::nullopt};
}

Pager::Image sealed(Pager::Image image)
{
    unsigned sum = 0;
    // Adds up 16-bit words with the high byte at the even place: 0xFD at 4 and 0xCB at 5 add
    // 0xFDCB. Bytes 0 to 3 do not count, so a change there keeps the checksum. The casts below
    // keep the low 16 bits of the sum.
    for (int at = FIRST_SUMMED; at < CHECKSUM; ++at)
        sum += at % 2 == 0 ? image[at] << 8 : image[at];
    image[CHECKSUM] = static_cast<std::uint8_t>(sum >> 8);
    image[CHECKSUM + 1] = static_cast<std::uint8_t>(sum);
    return image;
}
