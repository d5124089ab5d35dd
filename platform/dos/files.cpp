/*
 * Works on files through DOS handles and turns DOS's carry flag and AX into the results that
 * callers see. Creating and opening both end in opened(), while reading, writing and cutting share
 * transfer(). Both search functions go through find() and one static buffer, so file_find_first()
 * must come before file_find_next(), and a new search replaces the old one.
 */
#include "platform/files.h"

#include "platform/dos/machine.h"

namespace {

constexpr int DOS_SET_TRANSFER_AREA = 0x1A;
constexpr int DOS_OPEN = 0x3D;
constexpr int DOS_CLOSE = 0x3E;
constexpr int DOS_READ = 0x3F;
constexpr int DOS_WRITE = 0x40;
constexpr int DOS_DEVICE_INFO = 0x44;
constexpr int DOS_FIND_FIRST = 0x4E;
constexpr int DOS_FIND_NEXT = 0x4F;
constexpr int DOS_CREATE_NEW = 0x5B;

constexpr std::uint16_t OPEN_READ_ONLY = 0;
constexpr std::uint16_t OPEN_READ_WRITE = 2;
constexpr std::uint16_t NORMAL_FILE = 0;
constexpr std::uint16_t IS_DEVICE = 0x80;
constexpr std::uint16_t ERROR_FILE_EXISTS = 0x50;

// DOS keeps the search's state here, and puts each name that it finds behind that.
struct {
    // DOS fills 43 bytes: 30 of state, attributes, time, date and size, then 13 for an 8.3 name
    // and its zero byte. Another length here would shift the name.
    std::array<std::uint8_t, 30> state;
    std::array<char, 13> name;
} search;

OpenedFile opened(const Registers& result)
{
    // AX is an error code when carry is set and a handle when it is clear, so carry has to be
    // tested before AX is used.
    if (result.carry())
        return {result.ax == ERROR_FILE_EXISTS ? FileError::EXISTS : FileError::OTHER};

    // NUL.USR and COM1.USR open in every directory. A save to them would keep nothing.
    const FileHandle file{result.ax};
    // AL is 0 by default, which selects "get device information". Bit 7 of DX is set for a device.
    if ((call_dos(DOS_DEVICE_INFO, {.bx = result.ax}).dx & IS_DEVICE) != 0) {
        // The open itself succeeded, so the handle must be given back, or each refused device
        // would use one up.
        static_cast<void>(file_close(file));
        return {FileError::OTHER};
    }
    return {FileError::NONE, file};
}

Registers transfer(int function, FileHandle file, std::span<const std::uint8_t> bytes)
{
    // The count has 16 bits, so a span must be shorter than 65,536 bytes: at that length CX would
    // be 0, which cuts the file in a write. For DOS_READ the bytes are the destination, despite
    // the const.
    return call_dos(function, {.bx = static_cast<std::uint16_t>(file),
                               .cx = static_cast<std::uint16_t>(bytes.size()),
                               .dx = offset_of(bytes.data())});
}

std::optional<FileName> find(int function, std::string_view pattern)
{
    // Set every time, because a child program leaves the transfer area pointing into its own
    // memory.
    call_dos(DOS_SET_TRANSFER_AREA, {.dx = offset_of(&search)});
    // Find-next takes its pattern from the search state and ignores this one, so file_find_next()
    // can pass an empty text.
    const DosPath text(pattern);
    if (call_dos(function, {.cx = NORMAL_FILE, .dx = offset_of(text.c_str())}).carry())
        return std::nullopt;
    return FileName(search.name.data());
}

} // namespace

OpenedFile file_create_new(std::string_view path)
{
    const DosPath name(path);
    return opened(call_dos(DOS_CREATE_NEW, {.cx = NORMAL_FILE, .dx = offset_of(name.c_str())}));
}

OpenedFile file_open(std::string_view path, FileAccess access)
{
    const DosPath name(path);
    const std::uint16_t mode = access == FileAccess::READ_ONLY ? OPEN_READ_ONLY : OPEN_READ_WRITE;
    // The mode goes into AL and call_interrupt() adds the function in AH, so opening for reading
    // and writing sends AX = 3D02h.
    return opened(call_dos(DOS_OPEN, {.ax = mode, .dx = offset_of(name.c_str())}));
}

std::size_t file_read(FileHandle file, std::span<std::uint8_t> bytes)
{
    const Registers result = transfer(DOS_READ, file, bytes);
    // After an error AX holds a code, which must not pass for a number of bytes.
    return result.carry() ? 0 : result.ax;
}

FileError file_write(FileHandle file, std::span<const std::uint8_t> bytes)
{
    const Registers result = transfer(DOS_WRITE, file, bytes);
    if (result.carry())
        return FileError::OTHER;
    // To DOS a full disk is no error, only a short write.
    return result.ax < bytes.size() ? FileError::DEVICE_FULL : FileError::NONE;
}

void file_cut(FileHandle file)
{
    // The empty span makes CX 0, and DOS then sets the file's length to the current position
    // instead of writing.
    transfer(DOS_WRITE, file, {});
}

FileError file_close(FileHandle file)
{
    const bool failed = call_dos(DOS_CLOSE, {.bx = static_cast<std::uint16_t>(file)}).carry();
    return failed ? FileError::OTHER : FileError::NONE;
}

std::optional<FileName> file_find_first(std::string_view pattern)
{
    return find(DOS_FIND_FIRST, pattern);
}

std::optional<FileName> file_find_next()
{
    return find(DOS_FIND_NEXT, {});
}
