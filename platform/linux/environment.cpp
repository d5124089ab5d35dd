/*
 * Takes the places of the ports and drives from environment variables, and leaves them there for
 * child programs. In a program that the user starts, environment_settle() must come before
 * environment_drives() and environment_com_device(), which read the values without checking them.
 * environment_pass_on() adds the position, and that variable is also how a child knows that it has
 * inherited the rest.
 */
#include "platform/linux/environment.h"

#include "platform/linux/serial_device.h"

#include <cstdlib>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Only ever set by the launcher, for its child.
constexpr const char* POSITION_SETTING = "PAGECRAFT_POSITION";

std::string com_setting(int com_port)
{
    return "PAGECRAFT_COM" + std::to_string(com_port);
}

std::string drive_setting(char drive)
{
    return std::string("PAGECRAFT_DRIVE_") + drive;
}

// A missing directory is no mistake: it plays a drive without a diskette.
std::optional<std::string> objection_to_drive(const fs::path& root)
{
    std::error_code ignored;
    if (fs::exists(root, ignored) && !fs::is_directory(root, ignored))
        return "not a directory";
    return std::nullopt;
}

void settle(const std::string& name, std::optional<std::string> (*objection_to)(const fs::path&))
{
    const std::string value = environment_value(name);
    // An empty variable counts as unset and is left as it is.
    if (value.empty())
        return;
    if (const auto objection = objection_to(value))
        throw std::runtime_error(name + '=' + value + ": " + *objection);
    setenv(name.c_str(), fs::absolute(value).c_str(), 1);
}

} // namespace

std::string environment_value(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    return value != nullptr ? value : "";
}

bool environment_is_inherited()
{
    return !environment_value(POSITION_SETTING).empty();
}

void environment_settle()
{
    for (const int com_port : {1, 2})
        settle(com_setting(com_port), SerialDevice::objection_to);
    for (char drive = 'A'; drive <= 'Z'; ++drive)
        settle(drive_setting(drive), objection_to_drive);
    // Comes after the loop, so that a C: the user has set wins. FileSystem starts on C:, which
    // therefore needs a root.
    if (environment_value(drive_setting('C')).empty())
        setenv(drive_setting('C').c_str(), fs::current_path().c_str(), 1);
}

fs::path environment_com_device(int com_port)
{
    const std::string device = environment_value(com_setting(com_port));
    // Linux counts its serial ports from 0, so COM1 is /dev/ttyS0.
    return device.empty() ? "/dev/ttyS" + std::to_string(com_port - 1) : device;
}

FileSystem environment_drives()
{
    DriveRoots roots;
    for (char drive = 'A'; drive <= 'Z'; ++drive)
        if (const std::string root = environment_value(drive_setting(drive)); !root.empty())
            roots[drive] = root;

    FileSystem files(roots);
    files.resume_at(environment_value(POSITION_SETTING));
    return files;
}

void environment_pass_on(const FileSystem& files)
{
    // The text is never empty, as it begins with the current drive; environment_is_inherited()
    // relies on that.
    setenv(POSITION_SETTING, files.position().c_str(), 1);
}
