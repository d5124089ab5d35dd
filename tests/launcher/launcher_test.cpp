/*
 * Takes the launcher from its title through the directory field and the model list to the command
 * that it runs. Each test prepares a simulated disk before launch_main starts, then presses keys
 * and compares the screen, the current directory or the commands run. The expected screens after
 * the title are built on framed(), which adds the lines they share.
 */
#include "launcher/launcher.h"
#include "platform/linux/tick_schedule.h"
#include "tests/support/virtual_pc.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Started in C:\WORK, with the model programs in C:\PAGER.
class LauncherPc : public VirtualPc {
public:
    explicit LauncherPc(std::string_view drives = "ABC") : VirtualPc('E', drives)
    {
        write_file(disk / "C/PAGER/RZ-7K4RE.EXE");
        fs::create_directory(disk / "C/WORK");
        files.change_directory("WORK");
    }

    std::string directory() const { return files.directory_of(files.current_drive()); }

    // The text follows "DIR : ", which starts in column 20, so it begins in column 26, at index
    // 25. The limit is for a row that ends before that, where substr would throw.
    std::string field() const
    {
        const std::string row = screen().row(12);
        return row.substr(std::min<std::size_t>(row.size(), 25));
    }
};

Picture framed(std::initializer_list<Placed> texts)
{
    Picture picture(texts);
    for (const int row : {1, 5, 24})
        picture.place({1, row, RULE});
    picture.place({58, 3, "Korvaline Paging Works"});
    return picture;
}

const Placed ESCAPE{1, 25, "{ESC:escape}"};
const Placed END{73, 25, "{f10:End}"};
const Placed DIRECTORY_TITLE{20, 10, "{ENTER PAGECRAFTMASTER DIRECTORY}"};
const Placed EXIT_QUESTION{20, 12, "Exit & return to DOS ? (Y or N) : "};

TEST(Launcher, ShowsItsTitleForFortyOneTicks)
{
    LauncherPc pc;
    Picture title;
    // By the time start() returns, the directory screen has replaced the title. So a copy is taken
    // at each tick, and the last one is compared.
    pc.before_tick = [&] { title = pc.screen(); };
    pc.start(launch_main);
    EXPECT_EQ(title.all(), Picture({{1, 1, RULE},
                                    {23, 9, "Korvaline"},
                                    {23, 11, "Pagecraftmaster"},
                                    {28, 13, "Ver. 1.03"},
                                    {28, 15, "Korvaline Paging Works"},
                                    {1, 24, RULE}})
                               .all());
    EXPECT_EQ(pc.now, 41 * TICK_PERIOD);
    // The launcher has to take its tick handler out again when the title is over.
    EXPECT_EQ(pc.pc.vectors[VECTOR_TIMER_TICK], nullptr);
}

TEST(Launcher, TheSettingsFileFillsTheDirectoryField)
{
    const std::string longest(47, 'x');
    // The text follows a first byte and a length byte. The length cuts the text, as 08 leaves
    // "a:\pager", but may also exceed it, as 0A does for "C:\". A zero byte ends the text early,
    // and a control byte shows as "?". A length of 47 (2F) is the longest taken; 48 (30) already
    // loses the whole text.
    const std::pair<Bytes, std::string> cases[] = {
        {from_hex("01 08") + bytes_of("a:\\pager-and-more"), "a:\\pager"},
        {from_hex("01 0A") + bytes_of("C:\\"), "C:\\"},
        {from_hex("01 03 41 00 42"), "A"},
        {from_hex("01 02 1B 63"), "?c"},
        {from_hex("01 2F") + bytes_of(longest), longest},
        {from_hex("01 30") + bytes_of(longest + 'x'), ""},
        {from_hex("01 C8 41"), ""},
        {from_hex("01"), ""},
    };
    for (const auto& [file, field] : cases) {
        LauncherPc pc;
        write_file(pc.disk / "C/WORK/kvset.dat", file);
        pc.start(launch_main);
        EXPECT_EQ(pc.field(), field) << hex(file);
    }
}

TEST(Launcher, TheDirectoryScreenOffersEscapeWhileThereIsText)
{
    LauncherPc pc;
    pc.start(launch_main);
    const std::string at_start =
        framed({DIRECTORY_TITLE, {20, 12, "DIR : C:\\WORK"}, ESCAPE, END}).all();
    EXPECT_EQ(pc.screen().all(), at_start);
    // Neither "x" nor Shift-F6 answers the question, and "n" brings the field back with its text.
    pc.press("{F10}x{S-F6}");
    EXPECT_EQ(pc.screen().all(), framed({EXIT_QUESTION}).all());
    pc.press("n");
    EXPECT_EQ(pc.screen().all(), at_start);

    // Three ways to an empty field: clearing it, one backspace too many, and coming back from the
    // exit question. "ESC:escape" must be missing after each.
    for (const char* keys : {"{ESC}", "a\b\b", "{F10}N"}) {
        pc.press(keys);
        EXPECT_EQ(pc.screen().all(), framed({DIRECTORY_TITLE, {20, 12, "DIR :"}, END}).all());
        EXPECT_EQ(pc.screen().cursor, (At{26, 12}));
    }
    // The space, the arrow and F1 leave no trace, and the last of 32 letters is dropped. Typing
    // thus stops at 31, though the settings file may bring 47.
    pc.press(" {UP}{F1}" + std::string(32, 'a'));
    EXPECT_EQ(
        pc.screen().all(),
        framed({DIRECTORY_TITLE, {20, 12, "DIR : " + std::string(31, 'A')}, ESCAPE, END}).all());
}

TEST(Launcher, TheTypedDirectoryBecomesCurrent)
{
    // A null directory stands for a refusal, after which C:\WORK is still current. "c:" leads to
    // the root of the drive, not to the directory current on it. Without a drive B, "b:" means
    // drive A. A doubled backslash at the end and the name of a file are refused.
    const struct {
        const char *drives, *typed, *current;
    } cases[] = {
        {"ABC", "", "C:\\WORK"},         {"ABC", "\\", "C:\\"},
        {"ABC", "c:", "C:\\"},           {"ABC", "..\\pager\\", "C:\\PAGER"},
        {"ABC", "b:\\", "B:\\"},         {"AC", "b:\\disk", "A:\\DISK"},
        {"ABC", "\\pager\\\\", nullptr}, {"ABC", "none\\", nullptr},
        {"ABC", "q:", nullptr},          {"ABC", "\\pager\\rz-7k4re.exe", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        LauncherPc pc(c.drives);
        fs::create_directories(pc.disk / "A/DISK");
        fs::create_directories(pc.disk / "B");
        pc.start(launch_main);
        pc.press("{ESC}" + std::string(c.typed) + '\r');
        EXPECT_EQ(pc.screen().shows("SELECT"), c.current != nullptr);
        EXPECT_EQ(pc.directory(), c.current ? c.current : "C:\\WORK");

        pc.press("{ESC}{F10}y");
        EXPECT_TRUE(pc.ended());
        // Leaving by the exit question restores the directory from which the launcher was started.
        EXPECT_EQ(pc.directory(), "C:\\WORK");
        EXPECT_EQ(pc.screen().all(), Picture().all());
    }
}

TEST(Launcher, SaysWhatDoesNotExistAndWaitsForEscape)
{
    LauncherPc pc;
    pc.start(launch_main);
    // The field already holds C:\WORK, so "x\" makes it C:\WORKX\. The keys after the first Enter
    // must do nothing, F10 included, until Escape takes the message away.
    pc.press("x\\\r\rx{F10}");
    EXPECT_EQ(pc.screen().rows(14, 15),
              Picture({{26, 14, "{C:\\WORKX\\ not exist.}"}, {26, 15, "Press ESCAPE key ..."}})
                  .rows(14, 15));
    pc.press("{ESC}");
    EXPECT_EQ(pc.field(), "C:\\WORKX\\");
    EXPECT_EQ(pc.screen().row(14), "");
}

TEST(Launcher, AsksAboutADisketteThatIsNotReady)
{
    LauncherPc pc;
    pc.start(launch_main);
    // The disk has no directory B yet, which stands for an empty drive. F7 is ignored, and "r"
    // tries again and asks the same question.
    pc.press("{ESC}b:\r{F7}r");
    EXPECT_EQ(pc.screen().rows(14, 15),
              Picture({{26, 14, "{Not ready reading drive B}"}, {26, 15, "Abort(or ESC),Retry ? "}})
                  .rows(14, 15));
    EXPECT_EQ(pc.screen().cursor, (At{48, 15}));
    pc.press("a");
    EXPECT_EQ(pc.field(), "B:");
    EXPECT_EQ(pc.directory(), "C:\\WORK");

    pc.press("\r");
    // Puts a diskette in, so that the retry succeeds.
    fs::create_directory(pc.disk / "B");
    pc.press("R");
    EXPECT_EQ(pc.directory(), "B:\\");

    // The diskette goes while its drive is current. Even ".", the directory that is already
    // current, has to ask the drive again.
    fs::remove(pc.disk / "B");
    pc.press("{ESC}{ESC}.\r");
    EXPECT_TRUE(pc.screen().shows("Not ready reading drive B"));
}

TEST(Launcher, ListsFiftyModelsAndKeepsTheFieldThroughTheExitQuestion)
{
    LauncherPc pc;
    Picture expected = framed({{25, 8, "{SELECT Korvaline-Pager Model}"}, ESCAPE, END});
    place_file_box(expected, 10);
    expected.place({15, 11, "ENTER Pager Model : RZ*"});
    // Neither this file nor the directory below may be listed: one does not match RZ*, the other
    // is no file.
    write_file(pc.disk / "C/WORK/OTHER.EXE");
    fs::create_directory(pc.disk / "C/WORK/RZ0.EXE");
    // The list has five columns, ten apart: number 7, RZ17, stands in column 35 of row 14. The
    // 51st file, RZ60, exists but finds no room.
    for (int i = 0; i < 51; ++i) {
        const std::string name = "RZ" + std::to_string(10 + i);
        write_file(pc.disk / ("C/WORK/" + name + ".EXE"));
        if (i < 50)
            expected.place({15 + 10 * (i % 5), 13 + i / 5, name});
    }
    pc.start(launch_main);
    // The first Enter accepts the directory, and the second, on an empty model field, does
    // nothing. Escape and the backspace then leave just "RZ*".
    pc.press("\r\rgone{ESC}rz*x\b");
    EXPECT_EQ(pc.screen().all(), expected.all());

    pc.press("{F10}");
    EXPECT_EQ(pc.screen().all(), framed({EXIT_QUESTION}).all());
    pc.press("n");
    EXPECT_EQ(pc.screen().all(), expected.all());
    EXPECT_EQ(pc.screen().cursor, (At{38, 11}));
}

TEST(Launcher, RunsOnlyANameThatHasAFile)
{
    LauncherPc pc;
    pc.start(launch_main);
    pc.press("{ESC}\\pager\r");
    const std::string list = pc.screen().all();
    // Made after the list was read, so "rzlate" can run only if the name is looked up on the disk.
    write_file(pc.disk / "C/PAGER/RZLATE.EXE");

    // Wildcards pass if a file matches, but a name with a redirection or a pipe must not reach the
    // command line, even where its first part would match.
    for (const char* name : {"rz-7k4re", "none", "rz*", "rzlate", "rz-7k4re>x", "rz*|x", "rz*<x"}) {
        pc.press(std::string(name) + '\r');
        EXPECT_EQ(pc.screen().all(), list) << name;
    }
    EXPECT_EQ(pc.commands_run,
              (std::vector<std::string>{"C:\\PAGER>RZ-7K4RE.exe", "C:\\PAGER>RZ*.exe",
                                        "C:\\PAGER>RZLATE.exe"}));
    EXPECT_EQ(pc.screen_at_last_command.all(),
              Picture({{28, 12, "***** NOW LOADING *****"}}).all());

    // Going back and entering the directory again reads the list anew.
    pc.press("{ESC}\r");
    EXPECT_TRUE(pc.screen().shows("RZLATE"));
    pc.press("{^C}");
    EXPECT_TRUE(pc.ended());
    // Ctrl-C leaves the launcher's directory current, unlike the exit question.
    EXPECT_EQ(pc.directory(), "C:\\PAGER");
}

} // namespace
