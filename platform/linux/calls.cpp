// The platform headers, on the played PC.
#include "platform/clock.h"
#include "platform/drives.h"
#include "platform/files.h"
#include "platform/interrupts.h"
#include "platform/keyboard.h"
#include "platform/linux/pc.h"
#include "platform/ports.h"
#include "platform/process.h"
#include "platform/screen.h"

#include <bit>
#include <utility>

namespace {

constexpr std::uint8_t MEDIA_READY = 0x00;
constexpr std::uint8_t MEDIA_NO_SUCH_DRIVE = 0x01;
// The only one of the three that reaches DRIVE_NOT_READY_MIN (30h), so drive_not_ready() is true
// for an empty drive but false for one that does not exist.
constexpr std::uint8_t MEDIA_ABSENT = 0x31;

constexpr std::uint8_t EQUIPMENT_ONE_DISKETTE = 0x01;
// Bit 0 says that there are diskette drives, and bits 6 and 7 hold their number less one. 0x41 has
// 1 there, which means two drives.
constexpr std::uint8_t EQUIPMENT_TWO_DISKETTES = 0x41;

Pc& pc()
{
    return Pc::current();
}

} // namespace

std::uint8_t port_read(std::uint16_t port)
{
    return pc().read_port(port);
}

void port_write(std::uint16_t port, std::uint8_t value)
{
    pc().write_port(port, value);
}

std::uint16_t port_com_base(int com_port)
{
    return pc().com_base(com_port);
}

SavedVector interrupt_hook(std::uint8_t vector, InterruptHandler handler)
{
    // The exchange stores the new handler and yields the old one in a single step. SavedVector is
    // as wide as a pointer, as the cast requires, so here it holds the old function pointer
    // itself.
    return std::bit_cast<SavedVector>(std::exchange(pc().vectors[vector], handler));
}

void interrupt_restore(std::uint8_t vector, SavedVector saved)
{
    // The bits become a function pointer again, so `saved` must come from interrupt_hook(). Hooks
    // on the same vector have to be undone in reverse order, or a handler already removed comes
    // back.
    pc().vectors[vector] = std::bit_cast<InterruptHandler>(saved);
}

void platform_idle()
{
    pc().wait(Host::Waiting::FOR_ANYTHING);
}

std::uint8_t keyboard_read()
{
    return pc().read_key();
}

bool keyboard_has_key()
{
    return !pc().keys.empty();
}

void keyboard_drop_key()
{
    // Nothing here checks that a key is there, so keyboard_has_key() must have returned true
    // first.
    pc().keys.pop_front();
}

bool keyboard_shift_held()
{
    return pc().host.shift_held();
}

void screen_write(std::string_view text)
{
    pc().screen.write(text);
}

void screen_echo(char c)
{
    // A view of length 1 over the parameter itself. It has no zero byte behind it and is valid
    // only during this call.
    pc().screen.write({&c, 1});
}

TimeOfDay clock_time_of_day()
{
    return pc().time_of_day;
}

OpenedFile file_create_new(std::string_view path)
{
    return pc().files.create_new(path);
}

OpenedFile file_open(std::string_view path, FileAccess access)
{
    return pc().files.open(path, access);
}

std::size_t file_read(FileHandle file, std::span<std::uint8_t> bytes)
{
    // Reading and cutting are static and work from the handle alone, while writing and closing go
    // through this PC's file system object.
    return FileSystem::read(file, bytes);
}

FileError file_write(FileHandle file, std::span<const std::uint8_t> bytes)
{
    return pc().files.write(file, bytes);
}

void file_cut(FileHandle file)
{
    FileSystem::cut(file);
}

FileError file_close(FileHandle file)
{
    return pc().files.close(file);
}

std::optional<FileName> file_find_first(std::string_view pattern)
{
    return pc().files.find_first(pattern);
}

std::optional<FileName> file_find_next()
{
    return pc().files.find_next();
}

char drive_current()
{
    return pc().files.current_drive();
}

bool drive_select(char drive)
{
    return pc().files.select_drive(drive);
}

DirectoryName directory_current()
{
    // The same limit as under DOS: a full form of more than 31 characters gives an empty name, not
    // a shortened one.
    return directory_name_if_it_fits(pc().files.directory_of(drive_current()));
}

bool directory_change(std::string_view path)
{
    return pc().files.change_directory(path);
}

std::uint8_t drive_media_status(char drive)
{
    // Existence comes first, so a missing drive is reported as such and is_ready() is asked only
    // about drives that exist.
    if (!pc().files.has_drive(drive))
        return MEDIA_NO_SUCH_DRIVE;
    return pc().files.is_ready(drive) ? MEDIA_READY : MEDIA_ABSENT;
}

std::uint8_t drive_equipment_list()
{
    // Only B is looked up. A diskette drive A is reported in either case.
    return pc().files.has_drive('B') ? EQUIPMENT_TWO_DISKETTES : EQUIPMENT_ONE_DISKETTE;
}

void process_run_command(std::string_view command)
{
    // Nothing is returned, so the caller cannot tell from this call whether the command ran.
    pc().host.run_command(pc().screen, command);
}
