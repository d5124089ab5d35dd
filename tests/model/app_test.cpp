/*
 * Follows a model program from its first question to its exit. The tests give the answers to the
 * questions at start themselves, since those are what they check. They judge by the screen, the
 * beeps and the state of the simulated serial port; a read of the pager shows whether the chosen
 * port really works.
 */
#include "model/app/app.h"
#include "tests/model/model_pc.h"

#include <gtest/gtest.h>

namespace {

TEST(StartUp, AsksAboutFrequencyDataUnderTheHeader)
{
    BareModelPc pc({.band = 'J'});
    pc.start(app_main);
    EXPECT_EQ(pc.screen().all(), Picture({{1, 1, RULE},
                                          {27, 2, "********** RZ-7K5RJ **********"},
                                          {72, 2, "ver.2.00"},
                                          {58, 3, "Korvaline Paging Works"},
                                          {2, 4, "{NORMAL MODE}"},
                                          {29, 4, "J-BAND((322-328.6MHz))"},
                                          {1, 5, RULE},
                                          {19, 13, "Write FREQUENCY-DATA on Pager ? (Y or N) : "},
                                          {1, 24, RULE}})
                                     .all());

    const std::string question = pc.screen().all();
    pc.press("x\r{ESC}{S-F6}{UP}{^C}");
    EXPECT_EQ(pc.screen().all(), question);
    // The question starts in column 19 and has 43 characters, so the cursor waits in column 62.
    EXPECT_EQ(pc.screen().cursor, (At{62, 13}));
    EXPECT_EQ(pc.take_beeps(), 0);
}

TEST(StartUp, ThePortPromptTakesOnlyOneOrTwo)
{
    BareModelPc pc;
    pc.start(app_main);
    // "N" answers the question about frequency data; the keys after it must leave the port prompt
    // at its default of 1.
    pc.press("N{ESC}\bx{F1}");
    EXPECT_EQ(pc.screen().below_header(),
              Picture({{19, 13, "ENTER COM-Port No. for Pagecraftmaster : 1"}}).below_header());
    EXPECT_EQ(pc.take_beeps(), 0);

    // The digit replaces the default and is shown, but Enter refuses it with a beep and the prompt
    // stays.
    pc.press("3\r");
    EXPECT_TRUE(pc.screen().row(13).ends_with("Pagecraftmaster : 3"));
    EXPECT_EQ(pc.screen().cursor, (At{61, 13}));
    EXPECT_EQ(pc.take_beeps(), 1);

    pc.press("2\r{F4}y");
    EXPECT_EQ(pc.opened_port, 2);
    // The number of a new pager, so the read did go through port 2.
    EXPECT_EQ(pc.id_value(1), "1234560");
}

TEST(StartUp, TheSettingsFileChoosesThePort)
{
    // The first byte of the file is the port as a number. The character "1" (31) and 0 open no
    // port: the page still appears, but a read of the pager fails. The last case has to press
    // Enter as well, because there the port is asked for.
    const struct {
        const char *file, *keys;
        int port;
    } cases[] = {{"01", "n", 1}, {"02 00", "n", 2}, {"31", "n", 0}, {"00", "n", 0}, {"", "n\r", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        BareModelPc pc;
        write_file(pc.disk / "C/KVSET.DAT", from_hex(c.file));
        pc.start(app_main);
        pc.press(c.keys);
        EXPECT_TRUE(pc.on_page());
        EXPECT_EQ(pc.opened_port, c.port);
        pc.press("{F4}y");
        EXPECT_EQ(pc.error(), c.port == 0 ? "COMMUNICATION ERROR" : "");
    }
}

TEST(Exit, LeavesTheMachineAsItWasFound)
{
    BareModelPc pc;
    // A handler that passed an interrupt on to the one before it would fail the test here.
    pc.pc.vectors.fill([] { ADD_FAILURE() << "an interrupt went to the earlier handler"; });
    const auto vectors = pc.pc.vectors;

    pc.start(app_main);
    // Ctrl-C must not end the program, or the read after it could not take place.
    pc.press("n\r{^C}{F4}y{F10}");
    // With the start bit this makes 11 bits a character, the length on which CHARACTER_TIME rests.
    EXPECT_EQ(pc.line_format, (LineFormat{600, 8, Parity::NONE, 2}));
    EXPECT_TRUE(pc.dtr && pc.rts);
    pc.press("n");
    EXPECT_TRUE(pc.on_page());

    // Leaves from another page and with a capital letter, which must work as well.
    pc.press("{F3}{F10}Y");
    EXPECT_TRUE(pc.ended());
    EXPECT_EQ(pc.screen().all(), Picture().all());
    EXPECT_EQ(pc.pc.vectors, vectors);
    EXPECT_FALSE(pc.dtr || pc.rts);
}

} // namespace
