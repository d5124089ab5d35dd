/*
 * Carries out DOS file calls on host directories. place_of() turns a typed path into a drive and a
 * list of DOS names, using the current drive and directories, and host_path() then looks those
 * names up on the host, one level at a time. A file handle is the host's descriptor; one opened
 * for writing stays in being_written_ until close() flushes the file and its directory.
 * find_first() fills found_, which find_next() empties name by name.
 */
#include "platform/linux/file_system.h"

#include "platform/drives.h"
#include "platform/linux/descriptor.h"
#include "platform/linux/dos_name.h"
#include "platform/linux/fields.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr char POSITION_SEPARATOR = ';'; // cannot occur in a DOS name
// The umask still takes its bits away from this.
constexpr mode_t NEW_FILE_MODE = 0666;

bool directory_exists(const fs::path& path)
{
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

// A pipe or a device is no file: a save to it would keep nothing.
bool file_exists(const fs::path& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

// What DOS sees of a host directory. The host's order is arbitrary, so the names give one. Of two
// names that differ only in case, the one with the capitals counts.
std::map<std::string, fs::path> entries_of(const fs::path& directory)
{
    std::map<std::string, fs::path> entries;
    std::error_code error;
    // Errors end the loop instead of throwing, so a directory that cannot be read looks empty.
    for (fs::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        if (const auto name = dos_name_of_host(it->path().filename().string())) {
            fs::path& known = entries.try_emplace(*name, it->path()).first->second;
            // Capitals sort before small letters in ASCII: of "DATA" and "data", "DATA" is kept,
            // whichever comes first.
            known = std::min(known, it->path());
        }
    }
    return entries;
}

// "A:\DATA\P1" gives "A:\DATA\." and "P1".
std::pair<std::string, std::string_view> split_off_name(std::string_view path)
{
    // Without a separator, npos + 1 wraps to 0, and "P1" gives "." and "P1". The second part
    // points into the caller's text.
    const std::size_t name_start = path.find_last_of("\\/:") + 1;
    return {std::string(path.substr(0, name_start)) + '.', path.substr(name_start)};
}

// Reads errno, so no other system call may come between the failure and this.
FileError last_error()
{
    if (errno == EEXIST)
        return FileError::EXISTS;
    return errno == ENOSPC || errno == EDQUOT ? FileError::DEVICE_FULL : FileError::OTHER;
}

int fd_of(FileHandle file)
{
    return static_cast<int>(file);
}

// A directory that may not be read cannot be flushed, and some file systems can flush none.
FileError flush_directory(const fs::path& path)
{
    const Descriptor directory(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory && ::fsync(directory.get()) == 0)
        return FileError::NONE;
    return errno == EACCES || errno == EINVAL || errno == ENOTSUP ? FileError::NONE : last_error();
}

} // namespace

bool FileSystem::is_ready(char drive) const
{
    // has_drive() goes first because at() throws for a drive without a root.
    return has_drive(drive) && directory_exists(roots_.at(drive));
}

bool FileSystem::select_drive(char drive)
{
    // A drive without a diskette can be selected too, since only the root is asked for.
    if (has_drive(drive))
        current_drive_ = drive;
    return has_drive(drive);
}

FileSystem::Names FileSystem::directory_names(char drive) const
{
    // A drive has no entry until its directory is first changed; until then it is at its root.
    const auto entry = directories_.find(drive);
    return entry == directories_.end() ? Names() : entry->second;
}

std::string FileSystem::directory_of(char drive) const
{
    std::string path;
    for (const std::string& name : directory_names(drive))
        path += '\\' + name;
    return std::string{drive, ':'} + (path.empty() ? "\\" : path);
}

bool FileSystem::change_directory(std::string_view path)
{
    const auto place = place_of(path);
    if (!place || !directory_exists(host_path(*place).value_or("")))
        return false;
    // The names are kept, not the host path, so every later use looks them up afresh. The current
    // drive stays: changing to "A:\DATA" while on C: moves only A:.
    directories_[place->drive] = place->names;
    return true;
}

std::string FileSystem::position() const
{
    // The current drive goes first, where resume_at() looks for it. On C:, the text may be
    // "C:\WORK;A:\DATA".
    std::string text = directory_of(current_drive_);
    for (const auto& [drive, names] : directories_)
        if (drive != current_drive_)
            text += POSITION_SEPARATOR + directory_of(drive);
    return text;
}

void FileSystem::resume_at(std::string_view position)
{
    for (const std::string_view directory : fields(position, POSITION_SEPARATOR))
        change_directory(directory);
    // Selected apart from the directories, so the drive becomes current even if its directory has
    // gone.
    if (const auto drive = drive_named_by(position))
        select_drive(*drive);
}

// Works on the text alone and does not ask whether the place exists. In C:\WORK, "..\DATA" gives
// drive C and the one name "DATA".
std::optional<FileSystem::Place> FileSystem::place_of(std::string_view path) const
{
    const auto drive = drive_named_by(path);
    std::string rest(path.substr(drive ? 2 : 0));
    std::ranges::replace(rest, '/', '\\');

    Place place{drive.value_or(current_drive_), {}};
    // A path from the root starts with no names. Any other starts in its own drive's directory, so
    // "A:P1" depends on where A: is.
    if (rest.starts_with('\\'))
        rest = rest.size() == 1 ? "." : rest.substr(1);
    else
        place.names = directory_names(place.drive);

    // ".." takes back a name, and at the root does nothing. As this happens before any link is
    // followed, it leads to the parent that was typed, not to that of the link's target.
    for (const std::string_view step : fields(rest, '\\')) {
        if (const auto name = dos_name_of_typed(step))
            place.names.push_back(*name);
        else if (step != "." && step != "..")
            return std::nullopt;
        else if (step == ".." && !place.names.empty())
            place.names.pop_back();
    }
    return place;
}

std::optional<fs::path> FileSystem::host_path(const Place& place) const
{
    if (!is_ready(place.drive))
        return std::nullopt;
    fs::path path = roots_.at(place.drive);
    for (const std::string& name : place.names) {
        // The host's spelling may differ from the DOS name, so each level is listed and searched.
        // A file in the middle of a path lists nothing, and the search ends there.
        const auto entries = entries_of(path);
        if (!entries.contains(name))
            return std::nullopt;
        path = entries.at(name);
    }
    return path;
}

std::optional<fs::path> FileSystem::host_path(std::string_view path) const
{
    const auto place = place_of(path);
    return place ? host_path(*place) : std::nullopt;
}

OpenedFile FileSystem::open_host_file(const fs::path& path, int flags)
{
    // O_CLOEXEC keeps the descriptor out of child programs.
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, NEW_FILE_MODE);
    if (fd < 0)
        return {last_error()};
    // O_RDONLY is 0 and has no bit to test, so the flags are compared whole.
    if (flags != O_RDONLY)
        being_written_[FileHandle{fd}] = path;
    return {FileError::NONE, FileHandle{fd}};
}

OpenedFile FileSystem::create_new(std::string_view path)
{
    // This finds a name in any case, while O_EXCL below may see only the exact spelling: "p1" must
    // stop a new "P1". O_EXCL still catches a file made since this check.
    if (host_path(path))
        return {FileError::EXISTS};

    const auto [directory, typed_name] = split_off_name(path);
    const auto host_directory = host_path(directory);
    const auto name = dos_name_of_typed(typed_name);
    if (!host_directory || !name)
        return {FileError::OTHER};
    return open_host_file(*host_directory / *name, O_RDWR | O_CREAT | O_EXCL);
}

OpenedFile FileSystem::open(std::string_view path, FileAccess access)
{
    const auto host = host_path(path);
    if (!host || !file_exists(*host))
        return {FileError::OTHER};
    return open_host_file(*host, access == FileAccess::READ_ONLY ? O_RDONLY : O_RDWR);
}

std::size_t FileSystem::read(FileHandle file, std::span<std::uint8_t> bytes)
{
    // A failed read gives -1 and is reported as 0 bytes, just like the end of the file.
    return std::max(ssize_t{0}, ::read(fd_of(file), bytes.data(), bytes.size()));
}

// Ends the file at the current position: after a write up to byte 100, it is 100 bytes long.
void FileSystem::cut(FileHandle file)
{
    // Should this fail, the bytes that stay behind the record do no harm: no reader goes that far.
    std::ignore = ::ftruncate(fd_of(file), ::lseek(fd_of(file), 0, SEEK_CUR));
}

FileError FileSystem::write(FileHandle file, std::span<const std::uint8_t> bytes)
{
    // After a short write it is the next one that tells the reason.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_of(file), bytes.data(), bytes.size());
        // A write of 0 bytes sets no errno and would keep the loop going forever, so it counts as
        // a failure.
        if (written <= 0)
            return written < 0 ? last_error() : FileError::OTHER;
        bytes = bytes.subspan(written);
    }
    return FileError::NONE;
}

FileError FileSystem::close(FileHandle file)
{
    // A stick may be pulled as soon as the page is back. The directory goes out for an old file
    // too, which may be left from a save whose flush failed.
    FileError error = FileError::NONE;
    // The entry is taken out whatever the flush says, because the host will give the same number
    // to a later file. Files opened only for reading have none and skip the flush.
    if (const auto written = being_written_.extract(file))
        error = ::fsync(fd_of(file)) == 0 ? flush_directory(written.mapped().parent_path())
                                          : last_error();
    // The descriptor is closed even after a failed flush, and the first error is the one reported.
    if (::close(fd_of(file)) != 0 && error == FileError::NONE)
        error = last_error();
    return error;
}

std::optional<FileName> FileSystem::find_first(std::string_view pattern)
{
    // There is one search at a time: a new one drops what the last had left.
    found_.clear();
    const auto [directory, name_pattern] = split_off_name(pattern);
    if (const auto host_directory = host_path(directory)) {
        // The whole list is made now, in order of name, so files that come or go during the search
        // do not disturb it. Directories are left out.
        for (const auto& [name, path] : entries_of(*host_directory))
            if (dos_name_matches(name, name_pattern) && file_exists(path))
                found_.push_back(name);
    }
    return find_next();
}

std::optional<FileName> FileSystem::find_next()
{
    if (found_.empty())
        return std::nullopt;
    // Must come before pop_front(), which destroys the string that it is made from.
    const FileName name(found_.front());
    found_.pop_front();
    return name;
}
