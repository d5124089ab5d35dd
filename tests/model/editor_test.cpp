/*
 * Tests the editor of a model program by pressing keys and looking at three things: the prompt or
 * page on the screen, the number of beeps, and the bytes of the image. An entry that is accepted
 * must leave a fitting checksum, and a refused one must beep and change nothing. Some tests load a
 * user file first, to bring in values that the keys cannot produce. The last test presses random
 * keys and asks only that the image stays valid.
 */
#include "model/image/codecs.h"
#include "model/image/image.h"
#include "model/image/validation.h"
#include "model/profiles/band_profile.h"
#include "model/tables/options.h"
#include "tests/model/model_pc.h"

#include <gtest/gtest.h>

#include <random>

namespace {

std::string prompt(const ModelPc& pc, int row = 23)
{
    // A blank row gives npos, which the limit turns into the length, so the result is empty
    // instead of an exception.
    const std::string text = pc.screen().row(row);
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string page_box(const ModelPc& pc)
{
    // The page number is the last thing in the row and has five characters, such as "4 / 4".
    const std::string row = pc.screen().row(4);
    return row.substr(row.size() - 5);
}

TEST(Editor, EachFieldHasItsOwnKeys)
{
    // A character too many beeps, but one that does not belong in the field is dropped silently.
    // In the frequency case the point counts only after three digits, so the keys make 165.0125
    // and just the last 5 beeps. The accessory field is full after twelve characters, so the four
    // keys behind them beep.
    const struct {
        const char *keys, *prompt;
        int beeps;
    } cases[] = {
        {"1234", "ENTER CHANGE No. : 123", 1},
        {"12{F1}x\b", "ENTER CHANGE No. : 1", 0},
        {"1\b{F1}", "", 0}, // back on the page, where F1 opens the help
        {"12{ESC}{F1}", "", 0},
        {"2\r", "ENTER CHANGE No. :", 1}, // NONE
        {"0\r7\r", "ENTER CHANGE No. :", 2},
        {"{F2}{F6}x{UP}", "ENTER CHANGE No. :", 1},

        {"001\r123-. 45678", "ENTER DATA : 1234567", 1},
        {"1\r123\b\b\b\b45\b{^C}{F10}", "ENTER DATA : 4", 0},
        {"1\r123{ESC}{ESC}", "ENTER DATA :", 0},
        {"1\r7\r", "ENTER DATA :", 1},
        {"1\r123{ESC}\r", "ENTER CHANGE No. :", 0},
        {"3\r.1.6- .5..0.1255", "ENTER DATA : 165.0125", 1},
        {"4\r1-3. 5678901234- ", "ENTER DATA : 1-3 56789012", 4},

        {"{F3}1\r0001", "SELECT No. : 000", 1},
        {"{F3}1\r0\r3\r", "SELECT No. :", 2},
        {"{F3}1\r12\b\b\b{ESC}1{ESC}", "SELECT No. :", 0},
        {"{F3}1\r\r", "ENTER CHANGE No. :", 0},
        {"{F3}9\r{F3}8\r16\r", "ENTER CHANGE No. :", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        ModelPc pc;
        pc.press(c.keys);
        EXPECT_EQ(prompt(pc), c.prompt);
        EXPECT_EQ(pc.take_beeps(), c.beeps);
        // None of the cases completes an entry, so the image must be untouched.
        EXPECT_EQ(image_hex(), hex(START_IMAGE));
    }
}

TEST(Editor, KeysThatWaitBehindAHandledKeyAreDiscarded)
{
    // The first keys lead to a field, the second wait together. If the key behind were not
    // discarded it would show: the 2 of "x2" would join the 1 that is already in the field.
    const std::pair<const char*, const char*> cases[] = {
        {"", "{F6}1"},     {"1", "x2"},      {"1\r", "x2"},
        {"{F3}1\r", "x2"}, {"{S-F1}", "x2"}, {"{F7}{F1}", " x"},
    };
    for (const auto& [to_field, typed_ahead] : cases) {
        ModelPc pc;
        pc.press(to_field);
        const std::string before = pc.screen().all();
        pc.type_ahead(typed_ahead);
        pc.press("");
        EXPECT_EQ(pc.screen().all(), before);
    }
}

TEST(Editor, CodesShareOneFrame)
{
    enum InUse { BOTH, ONLY_11, ONLY_12 };
    // The lowest three bits of a code are common to both, so an entry moves the other code too.
    // 1398105 ends in 1 and turns 2097144 into 2097145; 21 ends in 5 and turns 1398104 into
    // 1398109. The number of the other code is refused while that code is in use, but accepted
    // when it is not, as 2097144 shows. A null text means that both codes keep their start values.
    const struct {
        InUse in_use;
        int number;
        const char *typed, *code11, *code12;
    } cases[] = {
        {BOTH, 1, "8", "0000008", "2097144"},
        {BOTH, 1, "1398105", "1398105", "2097145"},
        {BOTH, 1, "2097151", "2097151", "2097151"},
        {ONLY_11, 1, "2097144", "2097144", "2097144"},
        {BOTH, 2, "16", "1398104", "0000016"},
        {ONLY_12, 2, "21", "1398109", "0000021"},
        {ONLY_12, 2, "1398104", "1398104", "1398104"},
        // Refused:
        {BOTH, 1, "2097152", nullptr, nullptr},
        {BOTH, 1, "2007664", nullptr, nullptr},
        {BOTH, 1, "2097144", nullptr, nullptr},
        {BOTH, 2, "0", nullptr, nullptr},
        {BOTH, 2, "2045056", nullptr, nullptr},
        {BOTH, 2, "1398104", nullptr, nullptr},
        {BOTH, 2, "2097145", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + ": " + c.typed);
        ModelPc pc;
        // Code12 is not in use at the start; this option brings it in.
        if (c.in_use != ONLY_11)
            pc.choose(8, 1);
        if (c.in_use == ONLY_12)
            pc.make_none(1);
        pc.enter(c.number, c.typed);

        EXPECT_EQ(pc.take_beeps(), c.code11 ? 0 : 1);
        EXPECT_TRUE(checksum_fits());
        // The first round checks the texts that the entry left, the second those that
        // img_get_codes() reads back from the image. Both must agree.
        for (const char* source : {"as entered", "as decoded"}) {
            EXPECT_EQ(id_text(1).view(), c.code11 ? c.code11 : "1398104") << source;
            EXPECT_EQ(id_text(2).view(), c.code12 ? c.code12 : "2097144") << source;
            img_get_codes();
        }
    }
}

TEST(Editor, ACodeIsStoredAsBitsAndAsDigits)
{
    ModelPc pc;
    pc.choose(5, 1);
    pc.enter(1, "1234565");
    // 1234565 is 154320 * 8 + 5. The 5 is the top three bits of the last byte, A0, and serves both
    // codes.
    EXPECT_EQ(image_hex(13, 18), "CB 5A 07 FF FF A0");
    // Here each code has its seven digits, then C as a filler, and the common 5 once more in the
    // last half byte.
    EXPECT_EQ(image_hex(50, 61), "12 34 56 5C CC C5 20 97 14 9C CC C5");
    pc.enter(2, "699053");
    EXPECT_EQ(image_hex(13, 18), "CB 5A 02 AA AB A0");
    // 699053 also ends in the bits of 5, so the bytes of Code11 stay as they were.
    EXPECT_EQ(image_hex(50, 61), "12 34 56 5C CC C5 06 99 05 3C CC C5");
}

TEST(Editor, AFrequencyIsCompletedAndNeedsItsPoint)
{
    ModelPc pc({.freq_data = true});
    pc.enter(1, "15");
    pc.enter(3, "174");
    EXPECT_EQ(pc.id_value(3), "174.0000");
    pc.enter(3, "165.005");
    EXPECT_EQ(pc.take_beeps(), 0);

    // A refusal beeps once and leaves the last good entry, 165.0050, in place.
    for (const char* refused : {"00000165", "01650000", "1655", "16", "166.405", "165.0025"}) {
        pc.enter(3, refused);
        EXPECT_EQ(pc.take_beeps(), 1) << refused;
    }
    EXPECT_EQ(pc.id_value(3), "165.0050");
    // E0 holds the lowest bits of 15, which are 7, in its top three. In the frequency, 16 5D 00
    // 50, the D stands for the point.
    EXPECT_EQ(image_hex(18, 29), "E0 78 03 02 03 A5 CC 16 5D 00 50 CC");
    EXPECT_TRUE(checksum_fits());
}

TEST(Editor, AccessoriesGoToTheirBytesInBothModes)
{
    for (const bool freq_data : {false, true}) {
        ModelPc pc({.freq_data = freq_data});
        pc.enter(4, "123-4 5");
        pc.enter(5, "999999999998");
        pc.enter(3, "165");
        EXPECT_EQ(pc.id_value(4), "123-4 5     ");
        // With frequency data the accessories move up by six bytes to make room for it. A hyphen
        // is stored as D, and a space as C, which also fills the rest. The frequency is entered
        // last to show that it does not overwrite its neighbours, and without frequency data it
        // does not appear here at all.
        EXPECT_EQ(image_hex(24, 41), freq_data
                                         ? "CC 16 5D 00 00 CC 12 3D 4C 5C CC CC 99 99 99 99 99 98"
                                         : "12 3D 4C 5C CC CC 99 99 99 99 99 98 00 00 00 00 00 00");
        EXPECT_TRUE(checksum_fits());
    }
}

TEST(Editor, TheAreaAlertNeedsATimedIndicator)
{
    for (const auto& [indicator, bytes] : {std::pair{"1", "AC CF"}, {"02", "AC DF"}}) {
        ModelPc pc;
        // The area alert is option 16. It is chosen under indicator 3 and must survive the change
        // to indicator 4.
        pc.choose(15, 3);
        pc.choose(16, 1);
        pc.choose(15, 4);
        EXPECT_EQ(image_hex(6, 7), "A8 FF");

        // Hides row 16 first, then chooses an indicator under which the area alert cannot stay.
        // The alert must be reset even though its row is hidden.
        pc.press("{F3}{F3}{S-F1}16\r{ESC}15\r" + std::string(indicator) + '\r');
        EXPECT_EQ(image_hex(6, 7), bytes);
        // The values count from 0, so this is option 16.
        EXPECT_EQ(option_value[15], 1);
        EXPECT_TRUE(checksum_fits());
        EXPECT_EQ(pc.take_beeps(), 0);

        // Shows row 16 again; the option still cannot be opened under this indicator.
        pc.press("{S-F1}16\r{ESC}16\r");
        EXPECT_EQ(pc.take_beeps(), 1);
    }
}

TEST(Editor, EntriesRepairWhatADamagedFileBrought)
{
    ModelPc pc;
    Bytes file = START_FILE;
    // The image starts at 16 in the file, so this overwrites its bytes 15 to 21.
    std::ranges::copy(from_hex("7F A8 9D 00 60 03 F1"), &file[16 + 15]); // Code12 is reserved
    pc.load(file);
    ASSERT_EQ(id_text(2).view(), "2007664");
    pc.enter(1, "11");
    pc.enter(3, "165");
    // 11 ends in 3, which Code12 takes over. That alone would give 2007667, still a reserved code,
    // so it also moves on by 8.
    EXPECT_EQ(id_text(2).view(), "2007675");
    // The frequency entry writes its bytes whole, so the damaged F1 is 01 again.
    EXPECT_EQ(image_hex(18, 23), "60 60 03 01 9C 81");
}

TEST(Editor, PagingStopsAtTheLastOptionPageAndReturnsToTheIdPage)
{
    ModelPc pc;
    // The ID page comes before the four option pages, so the fifth key has nowhere to go and
    // beeps.
    pc.press("{F3}{F3}{F3}{F3}{F3}");
    EXPECT_EQ(page_box(pc), "4 / 4");
    EXPECT_EQ(pc.take_beeps(), 1);
    pc.press("{F1}{ESC}{F2}");
    EXPECT_EQ(page_box(pc), "3 / 4");
    pc.press("{F2}{F2}{F2}");
    EXPECT_EQ(pc.id_value(1), "1398104");
}

TEST(Masks, TheEditorTakesOnlyTheNumbersOfItsRows)
{
    ModelPc pc({.freq_data = true});
    // This field takes three digits and drops the fourth without a beep, so the backspace leaves
    // 12.
    pc.press("{S-F1}\r1234{F10}\b");
    EXPECT_EQ(prompt(pc, 22), "ENTER No. : 12");
    EXPECT_EQ(pc.take_beeps(), 0);
    // Refuses 12, 6 and 0, because the ID page has five rows.
    pc.press("\r6\r000\r");
    EXPECT_EQ(prompt(pc, 22), "ENTER No. :");
    EXPECT_EQ(pc.take_beeps(), 3);

    // Hides row 5, hides row 1 and shows it again, and leaves the 3 without Enter, so row 3 stays.
    pc.press("5\r1\r1\r3{ESC}");
    EXPECT_TRUE(pc.screen().shows("Code11") && pc.screen().shows("Frequency"));
    pc.press("5\r");
    EXPECT_EQ(pc.take_beeps(), 1);
}

TEST(Masks, ThePageIsPulledBackWhenItHasNoEntriesLeft)
{
    ModelPc pc;
    // The page has a fourth entry, so it remains when three are hidden. Hiding that one as well
    // removes the page, and the one before becomes the last.
    pc.press("{F3}{F3}{F3}{F3}{S-F1}1\r2\r3\r{ESC}");
    EXPECT_EQ(page_box(pc), "4 / 4");
    pc.press("{S-F1}4\r{ESC}{F3}");
    EXPECT_EQ(page_box(pc), "3 / 3");
    EXPECT_EQ(pc.take_beeps(), 1);

    Bytes file = START_FILE;
    // The file ends with one byte for each row that can be hidden, and 1 hides it.
    std::fill(file.end() - 20, file.end(), 1);
    pc.load(file);
    EXPECT_EQ(page_box(pc), "1 / 1");
    EXPECT_TRUE(pc.screen().shows("8. Address-2D"));
}

TEST(Masks, AnyValueFromAUserFileCanBeToggledAway)
{
    ModelPc pc;
    Bytes file = START_FILE;
    // The first of these bytes, behind 16 bytes and an image of 70. Any value but 0 hides the row,
    // so the toggle must make it 0, not just flip a bit.
    file[86] = 0xFE;
    pc.load(file);
    EXPECT_FALSE(pc.screen().shows("Code11"));
    pc.press("{S-F1}1\r{ESC}");
    EXPECT_TRUE(pc.screen().shows("Code11"));
}

TEST(Init, ResetsAllButTheModeAndThePagersOwnBytes)
{
    ModelPc pc;
    // Changes the mode before the start page is kept, because the reset must not change it back.
    pc.press("{S-F3}");
    const std::string start_page = pc.screen().all();
    // Reads the pager, hides rows and changes an option, so that there is something to reset. The
    // "n" at the end must leave all of it.
    pc.press("{F4}y{S-F1}3\r{ESC}{F3}5\r1\r{S-F1}1\r{ESC}{F3}{F9}n");
    EXPECT_EQ(page_box(pc), "2 / 4");

    pc.press("{F9}y");
    EXPECT_EQ(pc.screen().all(), start_page);
    Bytes expected = START_IMAGE;
    // Bytes 42 to 46 came with the read and must outlive the reset. The comparison stops before
    // the checksum, which these bytes change.
    std::copy_n(&pc.cable.box.pager.image[42], 5, &expected[42]);
    EXPECT_EQ(image_hex(0, 67), hex(std::span(expected).first(68)));
    EXPECT_TRUE(checksum_fits());
    pc.press("{F3}");
    EXPECT_TRUE(pc.screen().shows("1. Address-1A"));
}

// Single keys, and whole entries so that commits are common.
std::string random_keys(std::mt19937& random)
{
    // Keys that stand here more than once come up more often. F10 always brings its "n", so the
    // program never ends.
    static const std::vector<std::string> singles{
        "{F1}",   "{F2}",   "{F3}",   "{F3}",   "{F4}",   "{F5}", "{F6}", "{F7}",  "{F8}",  "{F9}",
        "{F10}n", "{S-F1}", "{S-F2}", "{S-F3}", "{S-F6}", "{UP}", "{^C}", "{ESC}", "{ESC}", "{ESC}",
        "\r",     "\r",     "\r",     "\b",     "y",      "n",    ".",    "-",     " ",     "a:",
    };
    const auto number = [&](unsigned limit) { return std::to_string(random() % limit); };
    // Half of the results are single keys. The codes go up to 2199999, past the highest that fits,
    // so refusals occur too.
    switch (random() % 8) {
    case 0:
        return number(3) + '\r' + number(2200000) + '\r';
    case 1:
        return "3\r" + std::string(band_profile().DEFAULT_FREQ_TEXT.substr(0, 4)) + number(100) +
               '\r';
    case 2:
        return number(30) + '\r' + number(5) + '\r';
    case 3:
        return number(10);
    default:
        return singles[random() % singles.size()];
    }
}

TEST(Editor, RandomKeysAlwaysLeaveAValidImage)
{
    for (const char band : BANDS) {
        // Seeded with the band, so a failure comes back at the same step in the next run.
        std::mt19937 random(band);
        // Even letters get frequency data: "B" is 66 and does, "A" is 65 and does not.
        ModelPc pc({.band = band, .freq_data = band % 2 == 0});
        for (int step = 0; step < 6000; ++step) {
            pc.press(random_keys(random));
            // Puts the image where a read would leave it, so that it has to pass the same check as
            // one from a pager.
            xfer_image = pager_image;
            ASSERT_EQ(img_validate_read(), Status::OK) << band << step << ": " << image_hex();
            ASSERT_TRUE(checksum_fits()) << band << step << ": " << image_hex();
        }
    }
}

} // namespace
