/*
 * Drives the pager programs by keyboard and screen: the constructor lays out the disk, and the
 * other methods send one key at a time and wait for the text it brings up. The calls follow the
 * programs' own screens, so list_models comes before start_model, and enter works only between
 * start_model and leave_model.
 */
#include "tests/system/station.h"

#include "tests/support/key_script.h"
#include "tests/system/process.h"

namespace fs = std::filesystem;

Station::Station(const std::string& platform)
{
    write_file(drive_c() / "KVSET.DAT", from_hex("02 08") + bytes_of("C:\\PAGER"));
    write_file(drive_c() / "PAGER/KVSET.DAT", from_hex("01"));
    // PAGER must already be a directory here, or fs::copy would create a file of that name.
    for (const fs::path& file : fs::directory_iterator(SOURCE_DIRECTORY / "dist" / platform))
        fs::copy(file, drive_c() / (file.filename().string().starts_with("RZ") ? "PAGER" : ""));
}

void Station::await(const std::string& text)
{
    wait_until([&] { return screen().shows(text); },
               [&] { return "waited in vain for \"" + text + "\" on\n" + screen().all(); });
}

void Station::press(const std::string& key, const std::string& effect)
{
    // Only the first keystroke is sent; any others in key are dropped.
    send(keys_of(key).at(0));
    await(effect);
}

void Station::type(const std::string& prompt, const std::string& text)
{
    // For "12" this waits for the prompt plus "1", then plus "12". Empty text sends nothing.
    for (std::size_t i = 0; i < text.size(); ++i)
        press(text.substr(i, 1), prompt + text.substr(0, i + 1));
}

void Station::list_models()
{
    await("DIR : C:\\PAGER");
    press("\r", "ENTER Pager Model :");
}

void Station::start_model(const std::string& name)
{
    type("ENTER Pager Model : ", name);
    press("\r", "Write FREQUENCY-DATA on Pager ? (Y or N) :");
    press("n", "ENTER CHANGE No. :");
}

void Station::leave_model()
{
    press("{F10}", "Exit this program ? (Y or N) :");
    // The second space stands where a model name would begin, so a prompt still followed by a name
    // does not match.
    press("y", "ENTER Pager Model :  ");
}

void Station::enter(int number, const std::string& value)
{
    type("ENTER CHANGE No. : ", std::to_string(number));
    press("\r", "ENTER DATA :");
    type("ENTER DATA : ", value);
    press("\r", "ENTER CHANGE No. :");
}
