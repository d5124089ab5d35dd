/*
 * Checks how DOS-style names, drives and directories map onto Linux directories, and how errors
 * from the disk come back. Most tests share a fixture with three drives: A lies inside C's tree,
 * and B points to a directory that does not exist. For the flush tests fsync is replaced by a
 * function that notes the name of what is flushed and fails with an error number the test has set.
 */
#include "platform/linux/file_system.h"
#include "tests/support/scratch.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <fcntl.h>

namespace fs = std::filesystem;

namespace {

std::string flushed;
int file_flush_errno;
int directory_flush_errno;

} // namespace

// A flush cannot be seen or made to fail from outside, so the linker sends these tests' here.
extern "C" int __wrap_fsync(int fd)
{
    // The call receives just a descriptor; Linux shows its path as a link under /proc/self/fd.
    const fs::path path = fs::read_symlink("/proc/self/fd/" + std::to_string(fd));
    // Noted before the result is decided, so a flush that fails is listed too.
    flushed += path.filename().string() + ' ';
    errno = fs::is_directory(path) ? directory_flush_errno : file_flush_errno;
    return errno == 0 ? 0 : -1;
}

namespace {

class Drives : public testing::Test {
protected:
    Drives()
    {
        // Two names differ only in case, and several cannot be written as eight characters, a dot
        // and three more.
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

    // Must stay above files, whose initializer uses it: members are built in the order they are
    // declared.
    ScratchDirectory disk;
    FileSystem files{{{'A', disk / "c/Data"}, {'B', disk / "missing"}, {'C', disk / "c"}}};
};

TEST_F(Drives, ShowOnlyWhatDosCouldName)
{
    // p1.usr and P1.USR are one name to DOS and appear once; the directory Data is not listed.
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
    // Going up from the root stays at the root, and the result carries the host's own spelling,
    // Data/in.usr.
    EXPECT_EQ(files.host_path("..\\..\\data\\.\\IN.usr"), disk / "c/Data/in.usr");
    // An extension is cut to three characters, and the spelling in capitals is preferred over
    // p1.usr.
    EXPECT_EQ(files.host_path("p1.usrx"), disk / "c/P1.USR");
}

TEST_F(Drives, EachKeepsItsOwnDirectory)
{
    // The first drive in the list becomes the current one, and each drive takes up its own
    // directory.
    files.resume_at("A:\\;C:\\DATA");
    EXPECT_EQ(files.current_drive(), 'A');
    EXPECT_EQ(found("c:*.usr"), "IN.USR ");
    EXPECT_TRUE(files.change_directory("c:.."));
    EXPECT_FALSE(files.change_directory("b:\\") || files.select_drive('D'));
    EXPECT_EQ(files.position(), "A:\\;C:\\");
}

TEST_F(Drives, AWrittenFileIsFlushedWithItsDirectory)
{
    // A file whose flush fails stops there, so its directory is not flushed. A directory that
    // answers EINVAL does not count as a failure, but one that answers EIO does.
    const struct {
        int file_errno;
        int directory_errno;
        FileError result;
        const char* flushed;
    } cases[] = {
        {ENOSPC, 0, FileError::DEVICE_FULL, "NEW "}, {EIO, 0, FileError::OTHER, "NEW "},
        {0, EIO, FileError::OTHER, "NEW Data "},     {0, EINVAL, FileError::NONE, "NEW Data "},
        {0, 0, FileError::NONE, "NEW Data "},
    };
    const auto flushed_by_closing = [&](OpenedFile file, FileError result = FileError::NONE) {
        // Drops what was noted before the close, so the result shows the flushes of the close
        // alone.
        flushed.clear();
        EXPECT_EQ(files.close(file.handle), result);
        return flushed;
    };
    for (const auto& c : cases) {
        file_flush_errno = c.file_errno;
        directory_flush_errno = c.directory_errno;
        // Each case must create the file anew.
        fs::remove(disk / "c/Data/NEW");
        EXPECT_EQ(flushed_by_closing(files.create_new("data/new"), c.result), c.flushed);
    }
    // The last case left both error numbers at 0 and the file in place. Closing a file opened for
    // reading flushes nothing.
    EXPECT_EQ(flushed_by_closing(files.open("data/new", FileAccess::READ_WRITE)), "NEW Data ");
    EXPECT_EQ(flushed_by_closing(files.open("data/new", FileAccess::READ_ONLY)), "");
}

TEST_F(Drives, AWriteToAFullDeviceSaysSo)
{
    // Linux refuses each write to this device with ENOSPC.
    const FileHandle full{open("/dev/full", O_WRONLY)};
    EXPECT_EQ(files.write(full, bytes_of("x")), FileError::DEVICE_FULL);
    std::ignore = files.close(full);
}

} // namespace
