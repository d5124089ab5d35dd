/*
 * Drives a simulated PC with key strings and compares the user files under `pc.disk`, the messages
 * and the screens with known ones. Folders A, B and C there stand for the drives. A user file has
 * a 16-byte header, the 70-byte image, then one mask byte per ID and one per option. Saves are
 * compared with START_FILE, patched where needed, and loads are judged by their message and by
 * what they change in the image. `pc.files` makes writes or closes fail and counts the closes.
 */
#include "model/tables/masks.h"
#include "tests/model/model_pc.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

Bytes with_bytes(Bytes file, int at, const std::string& bytes)
{
    std::ranges::copy(from_hex(bytes), &file.at(at));
    return file;
}

TEST(UserFile, HoldsTheImageAndTheMasks)
{
    ModelPc pc;
    pc.press("{S-F1}6\r{ESC}{F3}{S-F1}2\r{ESC}{F2}{F8}p1\r");
    // The image ends at 16 + 70 = 86 and six ID masks follow, so 91 is the mask of ID 6, and 92
    // and 93 are those of options 1 and 2. A 1 marks what {S-F1} has hidden.
    EXPECT_EQ(hex(read_file(pc.disk / "C/P1.USR")), hex(with_bytes(START_FILE, 91, "01 00 01")));
    const std::string page = pc.screen().all();

    pc.press("{F9}y1\r99\r{F7}P1\r");
    EXPECT_EQ(pc.screen().all(), page);
    EXPECT_EQ(image_hex(), hex(START_IMAGE));
    EXPECT_EQ(option_visible_count, 27);
}

TEST(UserFile, HasFiveIdMasksInFrequencyDataModeEvenOverALongerFile)
{
    ModelPc pc({.band = 'J', .freq_data = true});
    // With its six ID masks this file is one byte longer than the one saved over it, so a leftover
    // last byte would show. The lower-case name must be found for P1 and kept.
    write_file(pc.disk / "C/p1.usr", START_FILE);
    pc.press("{F8}P1\r{S-F6}x");
    EXPECT_EQ(pc.screen().below_header(),
              Picture({{20, 14, "File exists already. Overwrite ? (Y or N) : "}}).below_header());
    pc.press("N");
    EXPECT_EQ(read_file(pc.disk / "C/p1.usr"), START_FILE);

    pc.press("{F8}P1\ry");
    // In the header, 46 hex counts the 70 image bytes, 05 the ID masks and 1C the 28 option masks;
    // 32 is the band byte.
    EXPECT_EQ(hex(read_file(pc.disk / "C/p1.usr")),
              hex(bytes_of("RZ7K5R") + from_hex("00 00 46 05 1C 32 00 00 00 00 " + image_hex()) +
                  Bytes(5 + 28, 0)));
}

TEST(UserFile, TheExtensionIsCutInTheLastComponentOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"pager.dat.x", "C/PAGER.USR"},    {"V1.0\\P1", "C/V1.0/P1.USR"},
        {"V1.0/P2.X", "C/V1.0/P2.USR"},    {"V1.0\\..\\..\\P3", "C/P3.USR"},
        {"a:\\data\\p4", "A/DATA/P4.USR"}, {"longerthan8", "C/LONGERTH.USR"},
    };
    ModelPc pc;
    fs::create_directories(pc.disk / "C/V1.0");
    fs::create_directories(pc.disk / "A/DATA");
    for (const auto& [name, path] : cases) {
        pc.press("{F8}" + std::string(name) + '\r');
        EXPECT_EQ(read_file(pc.disk / path), START_FILE) << name;
    }
}

TEST(UserFile, EachFailedSaveHasItsMessage)
{
    const std::string no_space = "DEVICE SPACE NOT ENOUGH TO SAVE FILE";
    ModelPc pc;
    const auto save = [&](const std::string& keys) {
        pc.press("{F8}" + keys);
        const std::string message = pc.error();
        pc.press("{ESC}");
        return message;
    };
    // These names exist but are no regular files. Opening a FIFO for writing can wait endlessly
    // for a reader, so the refusal has to come without that; the count of closes stays 0.
    fs::create_directory(pc.disk / "C/FOLDER.USR");
    fs::create_symlink("/dev/null", pc.disk / "C/DEVICE.USR");
    ASSERT_EQ(mkfifo((pc.disk / "C/PIPE.USR").c_str(), S_IRWXU), 0);
    EXPECT_EQ(save("NOWHERE\\P1\r"), "CAN'T OPEN FILE");
    EXPECT_EQ(save(".X\r"), "CAN'T OPEN FILE");
    pc.files.closes = 0;
    for (const std::string name : {"FOLDER", "DEVICE", "PIPE"})
        EXPECT_EQ(save(name + "\ry"), "CAN'T OPEN FILE") << name;
    EXPECT_EQ(pc.files.closes, 0);

    // Two good writes bring out just the 16 header bytes, and the cut-off file stays on the disk.
    pc.files.good_writes_left = 2;
    EXPECT_EQ(save("PART\r"), "CAN'T OPEN FILE");
    EXPECT_EQ(read_file(pc.disk / "C/PART.USR").size(), 16U);

    // When the very first write fails the old content must still be there, so the file may not be
    // emptied beforehand.
    write_file(pc.disk / "C/OLD.USR", START_FILE);
    pc.files.good_writes_left = 0;
    EXPECT_EQ(save("OLD\ry"), "CAN'T OPEN FILE");
    EXPECT_EQ(read_file(pc.disk / "C/OLD.USR"), START_FILE);

    pc.files.good_writes_left = 0;
    pc.files.write_error = FileError::DEVICE_FULL;
    EXPECT_EQ(save("FULL\r"), no_space);

    pc.files.close_error = FileError::DEVICE_FULL;
    EXPECT_EQ(save("LATE\r"), no_space);
}

TEST(UserFile, EachFailedLoadHasItsMessage)
{
    const Bytes uhf_file = with_bytes(START_FILE, 4, "35");
    const auto cut = [](Bytes file, std::size_t size) {
        file.resize(size);
        return file;
    };
    // Offset 7 is ignored, unlike offset 6. In a file of 7 bytes the band byte at offset 11 is
    // missing and shows as a blank, as does a code that names no band of the model. 85 bytes are
    // one short of 16 + 70, which is reported ahead of the wrong band. The last three cases ask
    // for 71 image bytes, 7 ID masks and 128 option masks; START_FILE is appended so that the
    // count is refused and not a short file.
    const struct {
        char band;
        Bytes file;
        const char* message;
    } cases[] = {
        {'E', {}, "FILE MODEL MISMATCH"},
        {'E', uhf_file, "FILE MODEL MISMATCH"},
        {'E', with_bytes(START_FILE, 6, "58"), "FILE MODEL MISMATCH"},
        {'E', with_bytes(START_FILE, 7, "58"), ""},
        {'E', cut(START_FILE, 7), "FREQUENCY BAND MISMATCH (  BAND)"},
        {'D', START_FILE, "FREQUENCY BAND MISMATCH (E BAND)"},
        {'E', with_bytes(START_FILE, 11, "3A"), "FREQUENCY BAND MISMATCH (Z BAND)"},
        {'E', with_bytes(START_FILE, 11, "3B"), "FREQUENCY BAND MISMATCH (  BAND)"},
        {'J', with_bytes(uhf_file, 11, "31"), "FREQUENCY BAND MISMATCH (H BAND)"},
        {'J', uhf_file, "FREQUENCY BAND MISMATCH (  BAND)"},
        {'D', cut(START_FILE, 85), "CAN'T READ FILE"},
        {'E', with_bytes(START_FILE, 8, "47") + START_FILE, "CAN'T READ FILE"},
        {'E', with_bytes(START_FILE, 9, "07") + START_FILE, "CAN'T READ FILE"},
        {'E', with_bytes(START_FILE, 10, "80") + START_FILE, "CAN'T READ FILE"},
    };
    for (const auto& c : cases) {
        ModelPc pc({.band = c.band});
        pc.load(c.file);
        EXPECT_EQ(pc.error(), c.message) << c.band << ' ' << hex(c.file);
    }
    ModelPc pc;
    pc.press("{F7}MISSING\r");
    EXPECT_EQ(pc.error(), "CAN'T OPEN FILE");
}

TEST(UserFile, ALoadMakesTheCopiesAndTheChecksumAgainAndClosesTheFile)
{
    ModelPc pc({.freq_data = true});
    const std::string start_image = image_hex();
    pc.files.closes = 0;
    pc.load(with_bytes(START_FILE, 16 + 50, "00 00 00 00 CC 00 00 00 00 00"));
    EXPECT_EQ(image_hex(), start_image);
    pc.load({});
    pc.press("{ESC}");
    EXPECT_EQ(pc.files.closes, 2);
}

TEST(UserFile, ShortCountsReplaceOnlyWhatTheyCover)
{
    ModelPc pc;
    pc.press("4\r1\r6\r2\r{S-F1}1\r6\r{ESC}");
    // Covers 30 image bytes, five ID masks and no option masks. ID 4, at bytes 24 to 29, is
    // replaced, while ID 6, from byte 36, keeps the typed 2. ID 1 shows again, but ID 6 has no
    // mask here and stays hidden.
    Bytes file = with_bytes(START_FILE, 8, "1E 05 00");
    file.resize(16 + 30);
    pc.load(file + Bytes(5, 0));
    EXPECT_EQ(image_hex(24, 37), "00 00 00 00 00 00 00 00 00 00 00 00 2C CC");
    EXPECT_EQ(id_visible, (std::array{1, 2, 3, 4, 5, -1}));
}

TEST(UserFile, ADamagedFileLoadsOrChangesNothing)
{
    ModelPc pc({.freq_data = true});
    const auto loads = [&](const Bytes& file) {
        pc.press("{F9}y1\r99\r{S-F1}4\r{ESC}");
        const std::string before = pc.screen().all() + image_hex();
        pc.load(file);
        if (pc.error().empty())
            return true;
        pc.press("{ESC}");
        EXPECT_EQ(pc.screen().all() + image_hex(), before);
        return false;
    };
    for (std::size_t at = 0; at < START_FILE.size(); ++at) {
        SCOPED_TRACE(at);
        EXPECT_FALSE(loads(Bytes(START_FILE.begin(), START_FILE.begin() + std::ptrdiff_t(at))));
        for (const std::uint8_t value : from_hex("00 01 7F 80 FF")) {
            Bytes file = START_FILE;
            file[at] = value;
            // `loads` stands first so that its check for changes also runs for the header bytes.
            // Offsets 0 to 11 may cause a refusal; damaged image and mask bytes must load.
            EXPECT_TRUE(loads(file) || at < 12);
        }
    }
}

TEST(FileDialog, ListsTheFirstTwentyFiveUserFiles)
{
    ModelPc pc;
    Picture expected{{1, 25, "{f1:DIR} {ESC:escape}"}, {30, 12, "{SET LOAD FILE NAME}"}};
    place_file_box(expected, 15);
    expected.place({15, 16, "ENTER FILE NAME : a"});
    write_file(pc.disk / "C/OTHER.TXT");
    // Five names fill a row, in columns 10 wide: P22 has k = 12 and stands at column 35, row 20.
    // P35 to P39 find no place.
    for (int k = 0; k < 30; ++k) {
        const std::string name = "P" + std::to_string(10 + k);
        write_file(pc.disk / ("C/" + name + ".usr"));
        if (k < 25)
            expected.place({15 + 10 * (k % 5), 18 + k / 5, name});
    }
    pc.press("{F7}\r\b {F2}ab\b{^C}");
    EXPECT_EQ(pc.screen().below_header(), expected.below_header());
    EXPECT_EQ(pc.screen().cursor, (At{34, 16}));
    EXPECT_EQ(pc.take_beeps(), 0);
}

TEST(FileDialog, BothFieldsBeepAtTheirLimit)
{
    ModelPc pc;
    pc.type_ahead("{F8}" + std::string(28, 'n'));
    pc.press("");
    EXPECT_TRUE(pc.screen().shows("{SET SAVE FILE NAME}"));
    EXPECT_TRUE(pc.screen().shows(": " + std::string(27, 'n') + ' '));
    pc.press("{F1}\b\b\b\b" + std::string(32, 'd'));
    EXPECT_EQ(pc.screen().below_header(), Picture({{20, 10, "{ENTER PAGECRAFTMASTER DIRECTORY}"},
                                                   {20, 12, "DIR : " + std::string(31, 'd')},
                                                   {1, 25, "{ESC:escape}"}})
                                              .below_header());
    EXPECT_EQ(pc.take_beeps(), 2);
}

TEST(FileDialog, ADirectoryChangeLastsForTheDialogOnly)
{
    ModelPc pc;
    write_file(pc.disk / "B/DATA/THERE.USR");
    write_file(pc.disk / "C/WORK/HERE.USR");
    pc.files.change_directory("WORK");
    const std::string to_b = "{F1}\b\b\b\b\b\b\bb:\\data\r";

    pc.press("{F8}P" + to_b);
    EXPECT_TRUE(pc.screen().shows("THERE") && pc.screen().shows("FILE NAME : P "));
    pc.press("1\r");
    EXPECT_EQ(read_file(pc.disk / "B/DATA/P1.USR"), START_FILE);
    EXPECT_EQ(pc.files.position(), "C:\\WORK;B:\\DATA");

    // Escape, an empty field and the missing directory B:\DATAx each lead back to the starting
    // directory, and only the last one beeps.
    const std::pair<std::string, int> ways_back[] = {
        {"{ESC}", 0}, {std::string(7, '\b') + '\r', 0}, {"x\r", 1}};
    for (const auto& [keys, beeps] : ways_back) {
        pc.press("{F7}" + to_b + "{F1}" + keys);
        EXPECT_TRUE(pc.screen().shows(" HERE "));
        EXPECT_EQ(pc.take_beeps(), beeps);
        pc.press("{F1}");
        EXPECT_TRUE(pc.screen().shows("DIR : C:\\WORK\n"));
        pc.press("{ESC}{ESC}");
    }

    pc.press("{F7}{F1}\b\b\b\b\r{ESC}");
    EXPECT_EQ(pc.files.position(), "C:\\WORK;B:\\DATA");
}

TEST(FileDialog, AsksAboutADriveThatIsNotReady)
{
    ModelPc pc;
    pc.press("{F8}a:x\r{F7}xr");
    EXPECT_EQ(
        pc.screen().rows(9, 10),
        Picture({{26, 9, "{Not ready reading drive A}"}, {26, 10, "Abort,Retry ? "}}).rows(9, 10));
    EXPECT_EQ(pc.screen().cursor, (At{40, 10}));
    pc.press("a");
    EXPECT_FALSE(pc.screen().shows("Not ready") || pc.screen().shows("a:x"));

    pc.press("{F1}\b\b\bB:\r");
    EXPECT_EQ(pc.screen().rows(14, 15),
              Picture({{26, 14, "{Not ready reading drive B}"}, {26, 15, "Abort,Retry ? "}})
                  .rows(14, 15));
    pc.press("{ESC}");
    EXPECT_TRUE(pc.screen().shows("DIR : B:\\\n") && !pc.screen().shows("Not ready"));

    pc.press("\r");
    fs::create_directory(pc.disk / "B");
    // Drive B is ready now, so R goes on, and a:y then meets the missing drive A. B is current
    // while that question is open, and C again after the save.
    pc.press("Ra:y\r");
    EXPECT_EQ(pc.files.current_drive(), 'B');
    fs::create_directory(pc.disk / "A");
    pc.press("r");
    EXPECT_EQ(read_file(pc.disk / "A/Y.USR"), START_FILE);
    EXPECT_EQ(pc.files.current_drive(), 'C');
}

} // namespace
