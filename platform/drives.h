// Drives are named by their capital letters. Each has a current directory of its own.
#pragma once

#include "platform/text.h"

#include <cstdint>
#include <optional>
#include <string_view>

// A directory in full form, as in "C:\WORK".
using DirectoryName = FixedText<31>;

constexpr DirectoryName directory_name_if_it_fits(std::string_view full_form)
{
    const DirectoryName name(full_form);
    return name.size() == full_form.size() ? name : DirectoryName();
}

char drive_current();
bool drive_select(char drive);

// Empty when the full form does not fit.
DirectoryName directory_current();

// A path with a drive letter changes that drive's directory, not the current drive.
bool directory_change(std::string_view path);

// The status of the BIOS disk service's media probe (function 20h).
std::uint8_t drive_media_status(char drive);

// The low byte of the BIOS equipment list.
std::uint8_t drive_equipment_list();

constexpr std::uint8_t DRIVE_NOT_READY_MIN = 0x30;

inline bool drive_not_ready(char drive)
{
    return drive_media_status(drive) >= DRIVE_NOT_READY_MIN;
}

// As in DOS, whatever stands before a colon in second place names the drive.
constexpr std::optional<char> drive_named_by(std::string_view path)
{
    if (path.size() < 2 || path[1] != ':')
        return std::nullopt;
    return to_upper(path[0]);
}
