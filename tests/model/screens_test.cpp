/*
 * Checks what the model program draws, cell by cell, by pressing keys on a virtual PC and
 * comparing its screen with pictures written out as text. Braces in a picture mark reverse text
 * and take up no cells, which matters when working out a cursor column. Most comparisons go
 * through one helper that looks below the header, so tests that care about the mode, the band or
 * the page number read row 4 themselves. The key presses within a test build on each other: each
 * step starts from the screen the one before it left.
 */
#include "tests/model/model_pc.h"

#include <gtest/gtest.h>

namespace {

const Placed KEY_BAR{1, 25,
                     "{f1:Help} {f2:UPpage} {f3:DOWNpage} {f4:Read} {f5:Write} {f7:Load} {f8:Save} "
                     "{f9:Init} {f10:End}"};
const Placed ESCAPE{1, 25, "{ESC:escape}"};
const Placed CHANGE_PROMPT{13, 23, "ENTER CHANGE No. : "};

// Ctrl-C wipes at the saved cursor, so it also shows whether the screen saved the right place.
void expect_screen(ModelPc& pc, const Picture& expected, At cursor)
{
    // The empty string checks the screen as the test left it; the second round must find picture,
    // cursor and rule unchanged after two Ctrl-C presses.
    for (const char* keys : {"", "{^C}{^C}"}) {
        pc.press(keys);
        EXPECT_EQ(pc.screen().below_header(), expected.below_header()) << keys;
        EXPECT_EQ(pc.screen().cursor, cursor) << keys;
        EXPECT_EQ(pc.screen().row(24), RULE) << keys;
    }
}

// The cursor rests just behind the prompt: the prompt starts in column 13 and is 19 characters
// long with its final space, which gives column 32.
TEST(Screens, IdPage)
{
    ModelPc pc;
    expect_screen(pc,
                  {{10, 7, " 1. Code11      =  {1398104}"},
                   {10, 9, " 2. Code12      =  { NONE }"},
                   {10, 11, " 3. Frequency   =  {165.0000} MHz"},
                   {10, 13, " 4. Accessory-B =  {000000000000}"},
                   {10, 15, " 5. Accessory-C =  {000000000000}"},
                   {10, 17, " 6. Accessory-D =  {000000000000}"},
                   CHANGE_PROMPT,
                   KEY_BAR},
                  {32, 23});
    EXPECT_EQ(pc.screen().row(4),
              Picture({{2, 4, "{NORMAL MODE}"}, {30, 4, "E-BAND((165-174MHz))"}, {74, 4, "1 / 1"}})
                  .row(4));
}

// The first part hides row 2 in the mask list, where braces around a number mark a hidden row.
// Back on the ID page the rows below close up, so Frequency moves from row 11 to row 9, but each
// keeps its number, and that number is still what the user types.
TEST(Screens, DataEntryInFrequencyDataModeWithAHiddenRow)
{
    ModelPc pc({.freq_data = true});
    pc.press("{S-F1}2\r");
    expect_screen(pc,
                  {{2, 7, "1 : Code11"},
                   {2, 8, "{2} : Code12"},
                   {2, 9, "3 : Frequency"},
                   {2, 10, "4 : Accessory-C"},
                   {2, 11, "5 : Accessory-D"},
                   {6, 22, "ENTER No. : "},
                   ESCAPE},
                  {18, 22});

    pc.press("{ESC}4\r12-");
    // No key bar is expected while data is being typed. The 16 characters of the prompt and the
    // unfinished entry put the cursor at 13 + 16 = 29.
    expect_screen(pc,
                  {{10, 7, " 1. Code11      =  {1398104}"},
                   {10, 9, " 3. Frequency   =  {165.0000} MHz"},
                   {10, 11, " {4}. Accessory-C =  {000000000000}"},
                   {10, 13, " 5. Accessory-D =  {000000000000}"},
                   {13, 23, "ENTER DATA : 12-"}},
                  {29, 23});
}

TEST(Screens, OptionPages)
{
    // The braces mark the value in force after the start. Options 5 to 8 stand at Disable, which
    // goes with Code12 reading NONE on the ID page.
    const char* const lines[] = {
        " 1. Address-1A        = ({1}. Enable   2. Disable )",
        " 2. Address-1B        = ({1}. Enable   2. Disable )",
        " 3. Address-1C        = ({1}. Enable   2. Disable )",
        " 4. Address-1D        = ({1}. Enable   2. Disable )",
        " 5. Address-2A        = (1. Enable   {2}. Disable )",
        " 6. Address-2B        = (1. Enable   {2}. Disable )",
        " 7. Address-2C        = (1. Enable   {2}. Disable )",
        " 8. Address-2D        = (1. Enable   {2}. Disable )",
        " 9. Basic Frequency   = ({1}. 2.7kHz   2. 3.2kHz )",
        "10. Select Frequency  = (1. 1.3kHz   2. 2.0kHz   {3}. 2.7kHz   4. 3.2kHz )",
        "11. T/O-call Display  = ({1}. On       2. Off )",
        "12. Vibrator          = ({1}. On       2. Off )",
        "13. PCA               = ({1}. On       2. Off )",
        "14. Address Free Dup. = (1. On       {2}. Off )",
        "15. Area Indicator    = ({1}. Off      2. Sync.    3. 2Min     4. 6Min )",
        "16. Out of Area Alert = (1. On       {2}. Off )",
        "17. Call Repetition   = ({1}. Off      2. 1Min     3. 2Min     4. 6Min )",
        "18. Memory Back-up    = ({1}. On       2. Off )",
        "19. Error Message     = (1. On       {2}. Off )",
        "20. Special Character = (1. On       {2}. Off )",
        "21. Urgent Call-1A    = (1. On       {2}. Off )",
        "22. Urgent Call-1B    = (1. On       {2}. Off )",
        "23. Urgent Call-1C    = (1. On       {2}. Off )",
        "24. Urgent Call-1D    = (1. On       {2}. Off )",
        "25. Elapsed Time      = ({1}. On       2. Off )",
        "26. MSG Manual Delete = ({1}. On       2. Off )",
        "27. ID Display        = ({1}. On       2. Off )",
        "28. BPS Control       = ({1}. 512bps   2. 1200bps )",
    };
    ModelPc pc;
    for (int page = 0; page < 4; ++page) {
        Picture expected{CHANGE_PROMPT, KEY_BAR};
        for (int i = 0; i < 8 && page * 8 + i < 28; ++i)
            expected.place({2, 7 + 2 * i, lines[page * 8 + i]});
        // The program starts on the ID page, so F3 has to come before the first comparison.
        pc.press("{F3}");
        expect_screen(pc, expected, {32, 23});
        EXPECT_TRUE(pc.screen().row(4).ends_with(std::to_string(page + 1) + " / 4"));
    }

    // The 1 is left without Enter, so the option is still being edited: its number is in reverse
    // and its old value still shows.
    pc.press("26\r1");
    // The later {26} is placed over the same two cells as the plain 26 of its line, turning just
    // the number to reverse.
    expect_screen(pc,
                  {{2, 7, lines[24]},
                   {2, 9, lines[25]},
                   {2, 9, "{26}"},
                   {2, 11, lines[26]},
                   {2, 13, lines[27]},
                   {13, 23, "SELECT No. : 1"}},
                  {27, 23});
}

// The list shown depends on the page from which Shift-F1 is pressed; F3 comes first to get the
// options instead of the ID rows. They stand in two columns of 14 on rows 7 to 20, so option 3
// shares row 9 with option 17, and option 28 ends the second column on row 20.
TEST(Screens, OptionMaskList)
{
    ModelPc pc;
    pc.press("{F3}{S-F1}3\r28\r");
    const Picture screen = pc.screen();
    EXPECT_EQ(screen.row(7), " 1 : Address-1A          15 : Area Indicator");
    EXPECT_EQ(screen.row(9), " {3} : Address-1C          17 : Call Repetition");
    EXPECT_EQ(screen.row(20), "14 : Address Free Dup.   {28} : BPS Control");
    // The header ends with the band text here, without the page number that the option pages show.
    EXPECT_TRUE(screen.row(4).ends_with("MHz))"));
}

TEST(Screens, PagesWithEveryRowHidden)
{
    ModelPc pc;
    // With all six rows hidden there is nothing to choose, so the last 1 must leave no trace on
    // the screen.
    pc.press("{S-F1}1\r2\r3\r4\r5\r6\r{ESC}1");
    expect_screen(pc, {{20, 14, "{CAN'T SELECT ID-FUNCTION}"}, KEY_BAR}, {44, 14});

    // The second F3 moves past the first option page, so hiding all the options must also bring
    // the page count back to 1 / 1.
    pc.press("{F3}{F3}{S-F1}");
    for (int option = 1; option <= 28; ++option)
        pc.press(std::to_string(option) + '\r');
    pc.press("{ESC}1");
    expect_screen(pc, {{20, 14, "{CAN'T SELECT OPTIONAL-FUNCTION}"}, KEY_BAR}, {50, 14});
    EXPECT_TRUE(pc.screen().row(4).ends_with(" 1 / 1"));
}

// Each n turns down one question and returns to the page, where the next function key is accepted.
// The cursor waits behind the question: 23 plus the 11 characters of the answer prompt is 34.
TEST(Screens, Questions)
{
    const Placed answer{23, 14, "(Y or N) : "};
    ModelPc pc;
    pc.press("{F4}");
    expect_screen(pc, {{22, 13, "{ READ OK ? }"}, answer}, {34, 14});
    pc.press("n{F5}");
    expect_screen(pc, {{22, 13, "{ READY TO WRITE }"}, answer}, {34, 14});
    pc.press("n{F9}");
    expect_screen(pc, {{22, 13, "Initialize OK ? (Y or N) : "}}, {49, 13});
    pc.press("n{F10}");
    expect_screen(pc, {{22, 13, "Exit this program ? (Y or N) : "}}, {53, 13});
}

// The program runs for band E. A band D pager is reported as a band mismatch, but a band J pager
// as a different model.
TEST(Screens, Boxes)
{
    ModelPc pc;
    pc.cable.box.pager = pager_of_band('D');
    pc.press("{F4}y");
    expect_screen(pc, {{8, 13, "ERROR : {FREQUENCY BAND MISMATCH (D BAND)}"}, ESCAPE}, {48, 13});

    pc.cable.box.pager = pager_of_band('J');
    pc.press("{ESC}{F4}y");
    expect_screen(pc, {{8, 13, "ERROR : {PAGER MODEL MISMATCH}"}, ESCAPE}, {36, 13});

    // The band J pager is still in the box, so the voltage warning has to win over the model
    // mismatch.
    pc.cable.box.low_voltage = true;
    pc.press("{ESC}{F4}y{^C}");
    EXPECT_EQ(pc.screen().below_header(), Picture({{32, 13, "{                }"},
                                                   {32, 14, "{ }  WARNING !   { }"},
                                                   {32, 15, "{ } I/F BOX LVA  { }"},
                                                   {32, 16, "{                }"},
                                                   ESCAPE})
                                              .below_header());
    // Just behind LVA: one reverse cell and 12 characters after column 32 make 45.
    EXPECT_EQ(pc.screen().cursor, (At{45, 15}));
}

TEST(Screens, HelpPage)
{
    ModelPc pc;
    // The x, Enter and F10 must all be ignored here; otherwise F10 would put the exit question on
    // the screen. Escape is what leads back.
    pc.press("{F1}x\r{F10}");
    expect_screen(pc,
                  {{11, 6, "{f 1(Help)     }     : brief description of each function key"},
                   {11, 8, "{f 2(UPpage)   }     : see the before page"},
                   {11, 9, "{f 3(DOWNpage) }     : see the next page"},
                   {11, 11, "{f 4(Read)     }     : read from Pager"},
                   {11, 12, "{f 5(Write)    }     : write to Pager"},
                   {11, 14, "{f 7(Load)     }     : load user-file"},
                   {11, 15, "{f 8(Save)     }     : save user-file"},
                   {11, 16, "{f 9(Init)     }     : set the standard data of each option"},
                   {11, 18, "{f10(End)      }     : exit this program"},
                   {11, 20, "{shift+f1(Mask)}     : set ID & OPTIONAL FUNCTION display"},
                   {11, 21, "{shift+f2(CD+1)}     : sequential writing to Pager with CD+1"},
                   {11, 22, "{shift+f3(CD+8)}     : sequential writing to Pager with CD+8"},
                   ESCAPE},
                  {69, 22});
    pc.press("{ESC}");
    EXPECT_TRUE(pc.on_page());
}

// The order of the steps matters, as each starts in the mode the one before it left. In the first,
// Shift-F2 switches to CD+1 at once, yet the bar goes on offering CD+1 until Shift is pressed
// again; the second step then finds NORMAL in its place. Pressing the key of the current mode
// returns to normal, while the other key changes straight from one mode to the other.
TEST(Screens, TheShiftBarShowsTheModesAsTheyWereWhenShiftWentDown)
{
    const struct {
        const char *bar, *key, *mode_afterwards;
    } steps[] = {
        {"S+{f1:Mask} {f2:CD+1} {f3:CD+8}", "{S-F2}", " {CD+1 MODE}   "},
        {"S+{f1:Mask} {f2:NORMAL} {f3:CD+8}", "{S-F3}", " {CD+8 MODE}   "},
        {"S+{f1:Mask} {f2:CD+1} {f3:NORMAL}", "{S-F2}", " {CD+1 MODE}   "},
        {"S+{f1:Mask} {f2:NORMAL} {f3:CD+8}", "{S-F2}", " {NORMAL MODE} "},
        {"S+{f1:Mask} {f2:CD+1} {f3:CD+8}", "{S-F3}", " {CD+8 MODE}   "},
        {"S+{f1:Mask} {f2:CD+1} {f3:NORMAL}", "{S-F3}", " {NORMAL MODE} "},
    };
    ModelPc pc;
    for (const auto& step : steps) {
        pc.hold_shift(true);
        // Drawing either bar must leave the cursor at the prompt, so it is checked after each
        // change of row 25.
        EXPECT_EQ(pc.screen().cursor, (At{32, 23}));
        pc.press(step.key);
        EXPECT_EQ(pc.screen().row(25), step.bar);
        EXPECT_TRUE(pc.screen().row(4).starts_with(step.mode_afterwards)) << pc.screen().row(4);
        EXPECT_EQ(pc.screen().cursor, (At{32, 23}));
        pc.hold_shift(false);
        EXPECT_EQ(pc.screen().row(25), KEY_BAR.text);
        EXPECT_EQ(pc.screen().cursor, (At{32, 23}));
    }
}

} // namespace
