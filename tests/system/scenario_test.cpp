// What must be the same on both platforms, and the little that only DOS can show.
#include "tests/support/samples.h"
#include "tests/system/dos_station.h"
#include "tests/system/linux_station.h"

#include <gtest/gtest.h>

namespace {

class Scenario : public testing::TestWithParam<std::string> {
protected:
    // The parameter picks the platform, and the tests below see only the common Station, so both
    // platforms go through the same steps.
    Scenario()
    {
        if (GetParam() == "dos")
            station_ = std::make_unique<DosStation>();
        else
            station_ = std::make_unique<LinuxStation>();
    }

    Station& at_model_list()
    {
        station_->start_launcher();
        station_->list_models();
        return *station_;
    }

private:
    std::unique_ptr<Station> station_;
};

// The parameter itself becomes the last part of the test's name, as in
// On/Scenario.ASeriesIsWrittenByteForByte/dos.
INSTANTIATE_TEST_SUITE_P(On, Scenario, testing::Values("linux", "dos"),
                         [](const auto& test) { return test.param; });

TEST_P(Scenario, EachModelStartsAndReadsAPagerOfItsBand)
{
    // Each row holds the model, the band text it must show and the frequency it must read, which
    // is the lower end of that band.
    const std::array<std::array<std::string, 3>, 7> models{{
        {"RZ-7K4RA", "A-BAND((138-144MHz))", "138.0000"},
        {"RZ-7K4RB", "B-BAND((144-151MHz))", "144.0000"},
        {"RZ-7K4RC", "C-BAND((151-159MHz))", "151.0000"},
        {"RZ-7K4RD", "D-BAND((159-169MHz))", "159.0000"},
        {"RZ-7K4RE", "E-BAND((165-174MHz))", "165.0000"},
        {"RZ-7K5RH", "H-BAND((278-284MHz))", "278.0000"},
        {"RZ-7K5RJ", "J-BAND((322-328.6MHz))", "322.0000"},
    }};
    Station& station = at_model_list();
    for (const auto& [name, band_text, frequency] : models) {
        station.await(name + "  ");
        station.start_model(name);
        station.await("********** " + name + " **********");
        station.await(band_text);

        // The last letter of the model names the band, so RZ-7K4RE gets a pager of band E. It is
        // put in before each read because the box stays the same for all seven models.
        station.box->insert(pager_of_band(name.back()));
        station.press("{F4}", "(Y or N) :");
        station.press("y", "{1234560}");
        station.await("3. Frequency   =  {" + frequency + "} MHz");
        station.await("ENTER CHANGE No. :");
        // Leaving the model brings back the list that the next round waits for.
        station.leave_model();
    }
}

TEST_P(Scenario, ASeriesIsWrittenByteForByte)
{
    // These are the leading 68 bytes of the image expected for number 1000007 at 165.005 MHz. What
    // the copy below does not reach stays zero until sealed() is applied.
    const Bytes first = from_hex("FF FF FF FF FD CB EC CF 3F FA 1F F3 0F BD 09 1F FF FF E0 78 "
                                 "03 02 03 A5 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                                 "00 00 02 04 0D 11 13 FF FF FF 10 00 00 7C CC C7 20 97 15 1C "
                                 "CC C7 25 51 51 51 51 51");
    Pager::Image image{};
    std::ranges::copy(first, image.begin());

    Station& station = at_model_list();
    station.start_model("RZ-7K4RE");
    station.enter(1, "1000007");
    station.enter(3, "165.005");
    // With CD+1 on, the number goes up after a write, from 1000007 to 1000008. Waiting for the new
    // number makes sure that the write is over before the cable is examined.
    station.press("{S-F2}", "{CD+1 MODE}");
    station.press("{F5}", "(Y or N) :");
    station.press("y", "{ NOW WRITING }");
    station.await("{1000008}");

    const Cable cable = station.box->cable();
    // Without a clock the next line would dereference an empty optional, so the test has to stop
    // here.
    ASSERT_TRUE(cable.box.pager.clock);
    const auto [hour, minute, second] = *cable.box.pager.clock;
    Bytes wire = write_on_the_wire(sealed(image));
    // The time of day cannot be known beforehand, so it is taken from the pager and the wire is
    // checked against it. The fourth byte is the sum of the three: at most 23 + 59 + 59 = 141,
    // which fits in a byte.
    for (const int byte : {hour, minute, second, hour + minute + second})
        wire.push_back(static_cast<std::uint8_t>(byte));
    EXPECT_EQ(hex(cable.sent_by_pc()), hex(wire));
    EXPECT_EQ(cable.box.pager.image, sealed(image));
    EXPECT_TRUE(hour < 24 && minute < 60 && second < 60);
}

TEST_P(Scenario, BandJTakesItsHardestChannelsAndTheShiftBarFollowsTheKey)
{
    Station& station = at_model_list();
    station.start_model("RZ-7K5RJ");
    // One frequency needs all four decimals and the other is the upper end of the band, which is
    // shown filled up to 328.6000.
    station.enter(3, "322.0125");
    station.await("{322.0125}");
    station.enter(3, "328.6");
    station.await("{328.6000}");

    // The key line must change while shift is merely held down, with no other key pressed, and
    // change back on release.
    station.hold_shift(true);
    station.await("25|S+{f1:Mask} {f2:CD+1} {f3:CD+8}\n");
    station.hold_shift(false);
    station.await("25|{f1:Help} {f2:UPpage} {f3:DOWNpage} {f4:Read}");
}

TEST_P(Scenario, AUserFileIsSavedOverwrittenAndLoaded)
{
    Station& station = at_model_list();
    station.start_model("RZ-7K4RE");
    const auto name_file = [&](const std::string& key) {
        station.press(key, "ENTER FILE NAME :");
        // The name leads out of C:\PAGER to the root, and the program adds the extension: the file
        // is C:\P1.USR.
        station.type("ENTER FILE NAME : ", "..\\p1");
    };

    name_file("{F8}");
    station.press("\r", "ENTER CHANGE No. :");
    EXPECT_EQ(hex(read_file(station.drive_c() / "P1.USR")), hex(START_FILE));

    // The old file is made twice as long, so the size after saving shows whether overwriting cuts
    // off the remainder.
    write_file(station.drive_c() / "P1.USR", START_FILE + START_FILE);
    station.enter(4, "12-3");
    name_file("{F8}");
    station.press("\r", "Overwrite ? (Y or N) :");
    station.press("y", "ENTER CHANGE No. :");
    EXPECT_EQ(read_file(station.drive_c() / "P1.USR").size(), START_FILE.size());

    // A different value replaces 12-3, so seeing 12-3 again can only come from the loaded file.
    station.enter(4, "9");
    station.press("{F7}", "ENTER FILE NAME :");
    station.press("{F1}", "DIR : C:\\PAGER\n");
    // The text is added to the directory already in the field, giving C:\PAGER\.., and the listing
    // then has to show the file saved in the root.
    station.type("DIR : C:\\PAGER", "\\..");
    station.press("\r", "*    P1 ");
    station.await("ENTER FILE NAME :");
    station.type("ENTER FILE NAME : ", "c:p1");
    station.press("\r", "{12-3        }");
    station.await("ENTER CHANGE No. :");

    // Without the drive the same name is not found, although c:p1 has just been loaded.
    station.press("{F7}", "ENTER FILE NAME :");
    station.type("ENTER FILE NAME : ", "p1");
    station.press("\r", "ERROR : {CAN'T OPEN FILE}");
}

TEST(Dos, LowVoltageOnCtsShowsItsBoxAndDropsRts)
{
    DosStation station;
    station.start_launcher();
    station.list_models();
    station.start_model("RZ-7K4RE");
    const auto await_rts = [&](bool on) {
        // The box learns of the line on its own thread, so the state is polled and not checked
        // just once.
        wait_until([&] { return station.box->rts() == on; }, [] { return "RTS does not change"; });
    };
    await_rts(true);

    // RTS is up while the model runs, falls when low voltage is reported, rises again when the
    // message is dismissed and falls when the model is left.
    station.box->set_low_voltage(true);
    station.press("{F4}", "(Y or N) :");
    station.press("y", "I/F BOX LVA");
    await_rts(false);
    station.press("{ESC}", "ENTER CHANGE No. :");
    await_rts(true);
    station.leave_model();
    await_rts(false);
    // The low voltage has to be noticed before the read sends its first byte.
    EXPECT_EQ(station.box->cable().sent_by_pc(), Bytes());
}

TEST(Dos, ADeviceIsNoPlaceForAUserFile)
{
    DosStation station;
    station.start_launcher();
    station.list_models();
    station.start_model("RZ-7K4RE");
    station.press("{F8}", "ENTER FILE NAME :");
    // DOS finds the device NUL under any directory, so the name looks like an existing file and
    // the question about overwriting comes first.
    station.type("ENTER FILE NAME : ", "nul");
    station.press("\r", "Overwrite ? (Y or N) :");
    station.press("y", "ERROR : {CAN'T OPEN FILE}");
}

TEST(Dos, WithoutComspecTheInterpreterIsFoundAlongThePathAndTheExitReturnsHome)
{
    DosStation station;
    // The search has to get past a missing directory and an empty entry before it reaches Z:\, the
    // drive on which DOSBox keeps its own COMMAND.COM.
    station.commands_before_launcher = {"set COMSPEC=", "set PATH=C:\\NONE;;Z:\\"};
    station.start_launcher();
    station.list_models();
    station.start_model("RZ-7K4RA");
    station.leave_model();
    station.press("{F10}", "Exit & return to DOS ? (Y or N) :");
    // The prompt shows the root again, although the programs were run from C:\PAGER.
    station.press("y", "C:\\>");
}

} // namespace
