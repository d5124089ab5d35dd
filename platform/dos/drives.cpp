/*
 * Answers questions about drives and directories through DOS and BIOS calls. The current drive and
 * directories are state that DOS keeps, and nothing is cached here, so each query asks afresh.
 * Letters become numbers counted from 0 on the way in, and DOS's number becomes a letter on the
 * way out.
 */
#include "platform/drives.h"

#include "platform/dos/machine.h"

namespace {

constexpr int DOS_SELECT_DRIVE = 0x0E;
constexpr int DOS_CURRENT_DRIVE = 0x19;
constexpr int DOS_CHANGE_DIRECTORY = 0x3B;
constexpr int DOS_CURRENT_DIRECTORY = 0x47;

constexpr int BIOS_EQUIPMENT = 0x11;
constexpr int BIOS_DISK = 0x13;
constexpr int DISK_MEDIA_TYPE = 0x20;
constexpr std::uint8_t STATUS_NO_SUCH_FUNCTION = 0x01;
constexpr std::uint8_t STATUS_NO_SUCH_FUNCTION_IN_DOSBOX = 0xFF;

std::uint8_t number_of(char drive)
{
    // 'A' gives 0 and 'C' gives 2. A small letter would give a number far too high, so callers
    // pass capitals.
    return low_byte(drive - 'A');
}

} // namespace

char drive_current()
{
    return static_cast<char>('A' + low_byte(call_dos(DOS_CURRENT_DRIVE).ax));
}

bool drive_select(char drive)
{
    // DOS does not say whether there is such a drive.
    call_dos(DOS_SELECT_DRIVE, {.dx = number_of(drive)});
    // So the current drive is read back: it is still the old one if the selection failed.
    return drive_current() == drive;
}

DirectoryName directory_current()
{
    // DL stays 0, which means the current drive. DOS gives the path without drive or leading
    // backslash, so the root is an empty string and the result is "C:\".
    std::array<char, 64 + 1> below_root{};
    if (call_dos(DOS_CURRENT_DIRECTORY, {.si = offset_of(below_root.data())}).carry())
        return {};

    DosPath full_form;
    full_form.append(drive_current());
    full_form.append(":\\");
    full_form.append(below_root.data());
    return directory_name_if_it_fits(full_form);
}

bool directory_change(std::string_view path)
{
    // Not every DOS refuses an empty path.
    const DosPath name(path);
    return !path.empty() &&
           !call_dos(DOS_CHANGE_DIRECTORY, {.dx = offset_of(name.c_str())}).carry();
}

std::uint8_t drive_media_status(char drive)
{
    const Registers result = call_interrupt(BIOS_DISK, DISK_MEDIA_TYPE, {.dx = number_of(drive)});
    const std::uint8_t status = high_byte(result.ax);
    // Passed on as it is, FFh would lie above DRIVE_NOT_READY_MIN, and drive_not_ready() would be
    // true for every drive in DOSBox. 01h lies below it.
    return status == STATUS_NO_SUCH_FUNCTION_IN_DOSBOX ? STATUS_NO_SUCH_FUNCTION : status;
}

std::uint8_t drive_equipment_list()
{
    return low_byte(call_interrupt(BIOS_EQUIPMENT, 0).ax);
}
