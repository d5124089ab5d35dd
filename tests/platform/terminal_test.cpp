/*
 * Checks the terminal side of the Linux platform without a real terminal. Bytes fed to a
 * KeyDecoder must give the expected keystrokes, text written to a ConsoleGrid must wrap and
 * scroll, and a Painter must turn changes of the grid into exact escape sequences. Expected keys
 * come from keys_of() and expected screens from Picture. The tick test passes made-up times to
 * tick_after() and reads no clock.
 */
#include "platform/linux/key_decoder.h"
#include "platform/linux/painter.h"
#include "platform/linux/tick_schedule.h"
#include "tests/support/key_script.h"
#include "tests/support/picture.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// "^" stands for ESC.
std::string with_escapes(std::string text)
{
    std::ranges::replace(text, '^', '\x1b');
    return text;
}

// Calls give_up() once after the last byte, which is how an ESC at the very end comes out as a
// key. The caller's decoder keeps its state between calls.
std::vector<Keystroke> decode(KeyDecoder& decoder, const std::string& input)
{
    std::vector<Keystroke> keys;
    for (const char byte : with_escapes(input))
        if (const auto key = decoder.feed(byte))
            keys.push_back(*key);
    if (const auto key = decoder.give_up())
        keys.push_back(*key);
    return keys;
}

TEST(KeyDecoder, KnowsEachTerminalsKeysAndDropsTheRestWhole)
{
    // Digits between sequences are markers: "12345" says that what stood between them vanished
    // whole, with no stray byte taken for a key. The explicit length 7 keeps the zero byte in its
    // string.
    const struct {
        const char* term;
        std::string input;
        const char* keys;
    } cases[] = {
        {"xterm", "^OP^OQ^OR^OS^[15~^[17~^[18~^[19~^[20~^[21~",
         "{F1}{F2}{F3}{F4}{F5}{F6}{F7}{F8}{F9}{F10}"},
        {"xterm", "^[1;2P^[1;2Q^[1;2R^[17;2~^O2Q", "{S-F1}{S-F2}{S-F3}{S-F6}{S-F2}"},
        {"xterm", "a\x7f\b\r\x03^^OP^", "a\b\b\r{^C}{ESC}{F1}{ESC}"},
        {"xterm", "^[A^[3~^[23~^[24~^[15;5~^[1;3P^y^[2$^[?1;2c1^[15", "1"},
        {"xterm", std::string("\xE0\xA4\x95\xC3\xA9\0y", 7), "y"},
        {"linux", "^[[A^[[E^[25~^[26~^[28~", "{F1}{F5}{S-F1}{S-F2}{S-F3}"},
        {"rxvt-unicode", "^[11~^[14~^[23~^[24~^[25~^[26~", "{F1}{F4}{S-F1}{S-F2}{S-F3}"},

        {"xterm", "^[?2026;2$y1^[4;2$y2^[15 ~3^[13$u4^[>1P5", "12345"},
        {"rxvt", "^[?2026;2$y1^[4;2$y2^[23$3^[11~", "123{F1}"},
        {"xterm", "^P>|kitty^\\1^]lmy\a2^]lmy^\\3^Py\ay^\\4^_Gy^\\5", "12345"},
        {"xterm", "^]never^OP^Pends^", "{F1}{ESC}"},
        {"xterm", "^[M yy1^[M \xFFy2^[M \xC2\xA0y3^[<0;9;9M4^[32;9;9M5", "12345"},

        {"xterm-kitty", "^[49;;49u^[49;1:2;49u^[49;1:3u^[59;2;58u", "11:"},
        {"xterm-kitty", "^[121;65;89u^[57400;129;49u^[57414;129u^[13;193u", "Y1\r\r"},
        {"xterm-kitty", "^[27u^[127u^[99;133u^[121;3u^[233;;233u^[96u", "{ESC}\b{^C}"},
        {"xterm-kitty", "^[P^[1;1:3P^[1;130R^[13;2~^[15;129~^[15;129:3~", "{F1}{S-F3}{S-F3}{F5}"},
    };
    for (const auto& c : cases) {
        KeyDecoder decoder(c.term);
        EXPECT_EQ(decode(decoder, c.input), keys_of(c.keys)) << c.input;
        // Holds for the xterm-kitty cases too: neither that name nor keys in that form are enough.
        EXPECT_FALSE(decoder.speaks_kitty());
    }
}

TEST(KeyDecoder, FollowsBothShiftKeys)
{
    const std::pair<const char*, bool> steps[] = {
        {"^[57441;2u", true},    {"^[57447;2u", true}, {"^[57441;2:3u", true},
        {"^[57447;1:3u", false}, {"^[57441;2u", true}, {"^[97;;97u", false},
    };
    // One decoder serves all steps, so order matters: the third releases one Shift key while the
    // other is still down, and the last is a plain key without the Shift modifier, which clears a
    // Shift whose release never came.
    KeyDecoder decoder("xterm-kitty");
    for (const auto& [input, held] : steps) {
        decode(decoder, input);
        EXPECT_EQ(decoder.shift_held(), held) << input;
    }
}

TEST(ConsoleGrid, WrapsAtOnceAndScrollsAtTheBottom)
{
    ConsoleGrid grid;
    // The 80 characters fill row 24, and the cursor must already be in row 25. The line feed after
    // "x" then scrolls, so the rule is expected in row 23 and "x" in row 24.
    grid.write(with_escapes("^[24;0H") + RULE);
    EXPECT_EQ(grid.cursor(), (At{1, 25}));
    grid.write("x\r\n");
    EXPECT_EQ(Picture(grid).all(), Picture({{1, 23, RULE}, {1, 24, "x"}}).all());
}

TEST(Painter, SendsOnlyWhatChangedAndAllAfterAResize)
{
    ConsoleGrid grid;
    Painter painter;
    grid.write(with_escapes("-^[25;3H^[7;30mab^[0;37m"));
    painter.paint(grid);
    EXPECT_EQ(painter.paint(grid), "");
    grid.write("c");
    EXPECT_EQ(painter.paint(grid), with_escapes("^[25;5Hc^[25;6H"));

    painter.resize({80, 24});
    // With 24 terminal rows, grid row 25 is painted in row 24, and the "-" of the top row is not
    // sent at all.
    EXPECT_EQ(painter.paint(grid), with_escapes("^[0m^[H^[2J^[24;3H^[7mab^[0mc^[24;6H"));
    for (const WindowSize size : {WindowSize{79, 25}, WindowSize{80, 23}}) {
        painter.resize(size);
        EXPECT_TRUE(painter.paint(grid).ends_with("at least 80 x 24."));
    }
}

TEST(TickSchedule, SmallDelaysDoNotAddUpAndLongOnesBringNoBurst)
{
    const std::chrono::nanoseconds due = 10s;
    EXPECT_EQ(tick_after(due, due + 1ms), due + TICK_PERIOD);
    // After a long delay the next tick is nearly a whole period away from now, not from `due`.
    for (const auto delay : {30ms, 5000ms})
        EXPECT_GE(tick_after(due, due + delay), due + delay + TICK_PERIOD - 2ms);
}

} // namespace
