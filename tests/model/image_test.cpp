/*
 * Exercises the image code directly, without a screen: the defaults, the bits forced before a
 * write, the coding of options, codes and frequencies, and the validation. The image, the option
 * values and the ID texts are shared global state, so a test first calls `start_image` or sets the
 * bytes it needs. Encoders write into `pager_image` and decoders fill the values and texts from
 * it. BandPlan works out the channel rules a second time, as the yardstick for the entry and for
 * the validation.
 */
#include "model/editor/commands.h"
#include "model/editor/id_values.h"
#include "model/image/codecs.h"
#include "model/image/codes.h"
#include "model/image/image.h"
#include "model/image/validation.h"
#include "model/tables/modes.h"
#include "model/tables/options.h"
#include "tests/model/model_pc.h"

#include <gtest/gtest.h>

namespace {

// Band and mode must be set before the defaults are made, because these depend on both.
void start_image(char band = 'E', bool freq_data = false)
{
    use_band(band);
    freq_data_mode = freq_data;
    pager_image.fill(0xFF);
    img_init_defaults();
}

// `img_validate_read` judges `xfer_image`, so the working image is copied over it. The checksum
// has no part in the verdict: byte 11 patched to 03 without a new checksum still passes.
bool working_image_is_valid()
{
    xfer_image = pager_image;
    return img_validate_read() == Status::OK;
}

void put_bytes(int at, const std::string& bytes)
{
    std::ranges::copy(from_hex(bytes), &pager_image.at(at));
}

TEST(Image, StartsAsTheStandardData)
{
    start_image();
    EXPECT_EQ(image_hex(), hex(START_IMAGE));
    start_image('E', true);
    EXPECT_EQ(image_hex(68, 69), "73 D4");
}

TEST(Image, EachBandHasItsOwnDefaults)
{
    // Bytes 18 to 23 hold r and n shifted left by two bits, with 3 and 1 in the places this frees.
    // For E, 6144 is 1800 hex and gives 60 03, and 26400 is 6720 hex and gives 01 9C 81. Bytes 24
    // to 29 spell 165.0000 in digits, with D for the point and C for a blank.
    const struct {
        char band;
        const char *multiplier, *dividers_and_freq_data, *band_and_signature;
    } cases[] = {
        {'A', "F3", "00 60 03 01 59 01 CC 13 8D 00 00 CC", "21 51 51 51 51 51"},
        {'B', "F3", "00 60 03 01 68 01 CC 14 4D 00 00 CC", "22 51 51 51 51 51"},
        {'C', "F3", "00 60 03 01 79 81 CC 15 1D 00 00 CC", "23 51 51 51 51 51"},
        {'D', "F3", "00 60 03 01 8D 81 CC 15 9D 00 00 CC", "24 51 51 51 51 51"},
        {'E', "F3", "00 60 03 01 9C 81 CC 16 5D 00 00 CC", "25 51 51 51 51 51"},
        {'H', "F5", "00 50 03 01 5B 81 CC 27 8D 00 00 CC", "31 53 53 53 53 53"},
        {'J', "F6", "00 60 03 01 92 81 CC 32 2D 00 00 CC", "32 53 53 53 53 53"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.band);
        start_image(c.band, true);
        EXPECT_EQ(image_hex(11, 11), c.multiplier);
        EXPECT_EQ(image_hex(18, 29), c.dividers_and_freq_data);
        EXPECT_EQ(image_hex(62, 67), c.band_and_signature);
        EXPECT_TRUE(checksum_fits());
        EXPECT_TRUE(working_image_is_valid());
    }
}

TEST(Image, FixUpForcesTheFixedBitsAndNoOthers)
{
    start_image();
    // A bit that comes out the same after both fills is forced, and one that follows the fill is
    // free. Byte 8 turns 00 into 38 and FF into 3F: bits 3 to 5 are set, 6 and 7 cleared, 0 to 2
    // kept. Bytes 42 to 46 are taken from `xfer_image`, and the code digits from byte 50 on do not
    // depend on the fill.
    xfer_image.fill(0x5A);

    pager_image.fill(0x00);
    img_fix_up_for_write();
    EXPECT_EQ(image_hex(0, 67), "FF FF FF FF FD CB C0 00 38 70 1F F3 00 80 00 18 00 01 00 00 "
                                "03 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                                "00 00 5A 5A 5A 5A 5A FF FF FF 13 98 10 4C CC C0 20 97 14 4C "
                                "CC C0 00 51 51 51 51 51");
    EXPECT_TRUE(checksum_fits());

    pager_image.fill(0xFF);
    freq_data_mode = true;
    img_fix_up_for_write();
    EXPECT_EQ(image_hex(0, 67), "FF FF FF FF FD CB FF FF 3F FF FF F3 FF FF FF FF FF FF E7 FF "
                                "FF 0F FF FD CC 16 5D 00 00 CC FF FF FF FF FF FF FF FF FF FF "
                                "FF FF 5A 5A 5A 5A 5A FF FF FF 13 98 10 4C CC C7 20 97 14 4C "
                                "CC C7 FF 51 51 51 51 51");
    EXPECT_TRUE(checksum_fits());
}

TEST(Codecs, EachOptionValueHasItsOwnBits)
{
    // From an image of zeros: the byte, and what each of the option's values makes of it.
    const std::pair<int, const char*> expected[OPTION_COUNT] = {
        {12, "00 80"}, {12, "00 40"},      {12, "00 20"}, {12, "00 10"}, {12, "00 08"},
        {12, "00 04"}, {12, "00 02"},      {12, "00 01"}, {9, "00 04"},  {9, "00 01 02 03"},
        {6, "00 02"},  {6, "00 01"},       {6, "00 10"},  {9, "00 08"},  {7, "00 10 20 30"},
        {6, "00 04"},  {7, "C0 00 40 80"}, {8, "04 00"},  {6, "00 20"},  {6, "00 08"},
        {7, "00 08"},  {7, "00 04"},       {7, "00 02"},  {7, "00 01"},  {8, "02 00"},
        {8, "01 00"},  {9, "80 00"},       {10, "00 60"},
    };
    for (int option = 0; option < OPTION_COUNT; ++option) {
        SCOPED_TRACE(option + 1);
        const auto [byte, texts] = expected[option];
        const Bytes codes = from_hex(texts);
        ASSERT_EQ(option_table[option].option_value_count(), std::ssize(codes));
        pager_image.fill(0);
        // The image is not cleared between values, so an encoder that only sets bits would fail.
        // Option 17 takes byte 7 from C0 to 00, 40 and 80.
        for (int value = 0; value < std::ssize(codes); ++value) {
            img_put_option(option, value);
            PagerImage wanted{};
            wanted[byte] = codes[value];
            EXPECT_EQ(image_hex(), hex(wanted));
            img_get_options();
            EXPECT_EQ(option_value[option], value);
        }
    }
}

TEST(Codecs, TheStartImageDecodesToTheStartValues)
{
    start_image();
    const auto values = option_value;
    option_value.fill(1);
    id_value_text.fill({});
    img_get_all();
    EXPECT_EQ(option_value, values);
    EXPECT_EQ(id_text(ID_CODE11).view(), "1398104");
    EXPECT_EQ(id_text(ID_CODE12).view(), "2097144");
    EXPECT_EQ(id_text(ID_FREQUENCY).view(), "165.0000");
}

TEST(Codecs, AnUnknownBitRateKeepsTheShownValue)
{
    start_image();
    option_value[OPT_BPS_CONTROL - 1] = 1;
    // The option's two values have both bits of 60 hex clear or both set. 3F has one of them and
    // so stands for neither.
    put_bytes(10, "3F");
    img_get_options();
    EXPECT_EQ(option_value[OPT_BPS_CONTROL - 1], 1);
}

TEST(Codecs, AccessoriesShowEveryNibble)
{
    for (const bool freq_data : {false, true}) {
        start_image('E', freq_data);
        // From ID 4 on an ID takes six bytes, one character per nibble. In frequency data mode
        // bytes 24 to 29 are no ID, so ID 4 starts at byte 30.
        put_bytes(24, "BB BB BB BB BB BB 01 23 45 67 89 00 AB CD EF 00 00 00");
        img_get_accessories();
        EXPECT_EQ(id_text(4).view(), freq_data ? "012345678900" : "UUUUUUUUUUUU");
        EXPECT_EQ(id_text(id_count() - 1).view(), "012345678900");
        EXPECT_EQ(id_text(id_count()).view(), " U -][000000");
    }
}

TEST(Codecs, DividersFromAUserFileAlwaysGiveAFrequencyText)
{
    use_band('E');
    // With r = 6144 a step of n is 62.5 units of 100 Hz, so 26401 gives 1650062.5, shown rounded
    // up. 15999 falls below 100 MHz and 160000 gives 1000 MHz, and neither has three digits before
    // the point. An r of zero cannot be divided by.
    const std::pair<Dividers, const char*> cases[] = {
        {{6144, 26401}, "165.0063"}, {{6144, 16000}, "100.0000"}, {{6144, 15999}, "000.0000"},
        {{0, 26400}, "000.0000"},    {{1, 262143}, "000.0000"},   {{6144, 160000}, "000.0000"},
    };
    for (const auto& [dividers, text] : cases)
        EXPECT_EQ(freq_text_of(dividers).view(), text) << dividers.r << ' ' << dividers.n;
}

// Frequencies in units of 100 Hz, the last place of the text.
struct BandPlan {
    char band;
    int low, high;
    int r_at_12_5_khz;

    bool vhf() const { return band < 'H'; }

    // By integer arithmetic, where the program computes in floating point.
    std::optional<Dividers> dividers_for(int units) const
    {
        // Distance to the nearest multiple of 6.4 MHz. 166.4050 is 50 units above 26 times 6.4
        // MHz, so the 5 kHz raster leaves it out.
        const int off_multiple = std::abs((units + 32000) % 64000 - 32000);
        if (units < low || units > high)
            return std::nullopt;
        // This raster goes first. 165.0000 fits both and gets 6144 and 1650000 / 125 * 2 = 26400,
        // while 165.0050 fits only the second and gets 7680 and 33001.
        if (units % 125 == 0)
            return Dividers{r_at_12_5_khz, units / 125 * (vhf() ? 2 : 1)};
        if (vhf() && units % 50 == 0 && off_multiple != 50 && off_multiple != 100)
            return Dividers{7680, units / 50};
        return std::nullopt;
    }
};

constexpr BandPlan BAND_PLANS[] = {
    {'A', 1380000, 1440000, 6144}, {'B', 1440000, 1510000, 6144}, {'C', 1510000, 1590000, 6144},
    {'D', 1590000, 1690000, 6144}, {'E', 1650000, 1740000, 6144}, {'H', 2780000, 2840000, 5120},
    {'J', 3220000, 3286000, 6144},
};

TEST(Frequency, ExactlyTheChannelsOfTheBandAreTakenAndComeBackAsTyped)
{
    for (const BandPlan& plan : BAND_PLANS) {
        start_image(plan.band);
        for (int units = plan.low - 1000; units <= plan.high + 1000; ++units) {
            const std::string text = std::to_string(units).insert(3, ".");
            const auto expected = plan.dividers_for(units);
            ASSERT_EQ(edit_commit_frequency(text) == Status::OK, expected.has_value()) << text;
            if (!expected)
                continue;
            ASSERT_EQ(img_dividers_in(pager_image).r, expected->r) << text;
            ASSERT_EQ(img_dividers_in(pager_image).n, expected->n) << text;
            img_get_frequency();
            ASSERT_EQ(id_text(ID_FREQUENCY).view(), text);
            ASSERT_TRUE(working_image_is_valid()) << text;
        }
    }
}

TEST(Validation, RefusesTheDividersThatTheEntryWouldRefuse)
{
    for (const BandPlan& plan : BAND_PLANS) {
        start_image(plan.band);
        const auto valid = [](int r, int n) {
            img_put_dividers({r, n});
            return working_image_is_valid();
        };
        const int steps = plan.vhf() ? 2 : 1;
        for (int n = plan.low / 125 * steps - 4; n <= plan.high / 125 * steps + 4; ++n)
            ASSERT_EQ(valid(plan.r_at_12_5_khz, n),
                      n % steps == 0 && plan.dividers_for(n / steps * 125))
                << plan.band << n;
        // A channel on both rasters is valid with 7680 too, although the entry stores the other
        // pair for it: n = 33000 is 165.0000.
        for (int n = plan.low / 50 - 5; n <= plan.high / 50 + 5; ++n)
            ASSERT_EQ(valid(7680, n), plan.vhf() && plan.dividers_for(n * 50)) << plan.band << n;
        EXPECT_FALSE(valid(0, 0));
        EXPECT_FALSE(valid(plan.r_at_12_5_khz + 1, plan.low / 125 * steps));
    }
}

TEST(Validation, ChecksBothCodesEvenOneThatIsNone)
{
    const std::pair<int, bool> cases[] = {
        {7, false},       {8, true},       {2007663, true}, {2007664, false},
        {2007671, false}, {2007672, true}, {2045055, true}, {2045056, false},
        {2045063, false}, {2045064, true}, {2097151, true},
    };
    for (const auto& [code, valid] : cases) {
        for (const int number : {ID_CODE11, ID_CODE12}) {
            start_image();
            // 1000 is a multiple of 8, so Code11 gets the same remainder modulo 8 as the tested
            // code, since the two codes of an image share it. When Code11 itself is tested, the
            // next line replaces this value.
            code_set_value(ID_CODE11, 1000 + code % 8);
            code_set_value(number, code);
            img_put_code_bits();
            EXPECT_EQ(working_image_is_valid(), valid) << number << ": " << code;
        }
    }
}

TEST(Validation, ChecksMultiplierBitRateAreaAlertAndBand)
{
    // Only the low nibble of byte 11 counts. Bytes 6 and 7 are judged together: DF is refused
    // while bit 2 of byte 6 is clear and taken once AC sets it. Band code 21 passes in an image
    // for band E, because a known code is enough here.
    const struct {
        int at;
        const char* bytes;
        bool valid;
    } cases[] = {
        {11, "03", true},   {11, "F4", false},   {10, "7F", true},    {10, "3F", false},
        {10, "FF", false},  {6, "A8 CF", false}, {6, "A8 DF", false}, {6, "A8 EF", true},
        {6, "AC DF", true}, {62, "21", true},    {62, "20", false},   {62, "26", false},
    };
    for (const auto& c : cases) {
        start_image();
        put_bytes(c.at, c.bytes);
        EXPECT_EQ(working_image_is_valid(), c.valid) << c.at << ": " << c.bytes;
    }
}

} // namespace
