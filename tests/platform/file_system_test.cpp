#include "platform/linux/file_system.h"
#include "tests/support/scratch.h"

#include <gtest/gtest.h>

namespace {

class Drives : public testing::Test {
protected:
    Drives()
    {
        for (const char* name : {"outside.usr", "c/p1.usr", "c/P1.USR", "c/Data/in.usr", "c/noext",
                                 "c/toolongname.usr", "c/two.dots.usr", "c/a b.usr", "c/.usr"})
            write_file(disk / name);
    }

    std::string found(std::string_view pattern)
    {
        std::string names;
        for (auto name = files.find_first(pattern); name; name = files.find_next())
            names += std::string(name->view()) + ' ';
        return names;
    }

    ScratchDirectory disk;
    FileSystem files{{{'A', disk / "c/Data"}, {'B', disk / "missing"}, {'C', disk / "c"}}};
};

TEST_F(Drives, ShowOnlyWhatDosCouldName)
{
    EXPECT_EQ(found("*.*"), "NOEXT P1.USR ");
    EXPECT_EQ(found("*"), "NOEXT ");
    EXPECT_EQ(found("p1?.u*"), "P1.USR ");
    EXPECT_EQ(found("data\\*.usr"), "IN.USR ");
    EXPECT_EQ(found("a:*.usr"), "IN.USR ");
    EXPECT_EQ(found("b:*.*"), "");
}

TEST_F(Drives, NoPathLeavesItsDrive)
{
    for (const char* path : {"..\\outside.usr", "../outside.usr", "\\..\\..\\outside.usr",
                             "data/../../outside.usr", "a:..\\p1.usr", "", "p*.usr", "data\\"})
        EXPECT_EQ(files.host_path(path), std::nullopt) << path;
    EXPECT_EQ(files.host_path("..\\..\\data\\.\\IN.usr"), disk / "c/Data/in.usr");
    EXPECT_EQ(files.host_path("p1.usrx"), disk / "c/P1.USR");
}

TEST_F(Drives, EachKeepsItsOwnDirectory)
{
    files.resume_at("A:\\;C:\\DATA");
    EXPECT_EQ(files.current_drive(), 'A');
    EXPECT_EQ(found("c:*.usr"), "IN.USR ");
    EXPECT_TRUE(files.change_directory("c:.."));
    EXPECT_FALSE(files.change_directory("b:\\") || files.select_drive('D'));
    EXPECT_EQ(files.position(), "A:\\;C:\\");
}

} // namespace
