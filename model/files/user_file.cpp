#include "model/files/user_file.h"

#include "console/break_guard.h"
#include "console/console.h"
#include "console/keys.h"
#include "model/image/image.h"
#include "model/profiles/band_profile.h"
#include "model/screens/boxes.h"
#include "model/screens/frame.h"
#include "model/tables/masks.h"
#include "platform/files.h"

#include <algorithm>

namespace {

constexpr std::string_view USER_FILE_EXT = ".USR";

constexpr std::string_view CANT_OPEN = "CAN'T OPEN FILE";
constexpr std::string_view CANT_READ = "CAN'T READ FILE";
constexpr std::string_view NO_SPACE = "DEVICE SPACE NOT ENOUGH TO SAVE FILE";
constexpr std::string_view WRONG_MODEL = "FILE MODEL MISMATCH";

// In the order of the file. On disk each of the last three is only as long as its count says.
struct UserFile {
    std::array<std::uint8_t, 8> file_tag;
    struct {
        std::uint8_t image_length;
        std::uint8_t id_mask_count;
        std::uint8_t option_mask_count;
        std::uint8_t file_band_code;
        std::array<std::uint8_t, 4> reserved;
    } header;
    PagerImage image;
    std::array<std::uint8_t, ID_FUNCTION_MAX> id_mask_bytes;
    std::array<std::uint8_t, OPTION_COUNT> option_mask_bytes;
};
static_assert(sizeof(UserFile) == 120);

using Bytes = std::span<std::uint8_t>;
using Path = FixedText<FILE_NAME_MAX_CHARS + USER_FILE_EXT.size()>;

// A point in a directory's name, as in "V1.0\P1" or "..\P1", starts no extension.
Path path_of(std::string_view name)
{
    const std::size_t last_component = name.find_last_of("\\/:") + 1;
    const std::size_t extension = std::min(name.find('.', last_component), name.size());
    Path path({name.data(), extension});
    path.append(USER_FILE_EXT);
    return path;
}

void ufile_show_error(std::string_view message)
{
    scr_error_message(message);
    con_wait_for_escape();
}

void ufile_show_band_error(std::string_view message, std::uint8_t code)
{
    scr_error_message(message);
    scr_add_band_to_error(band_family().band_letter(code));
    con_wait_for_escape();
}

bool may_overwrite()
{
    scr_begin_work_area();
    con_print_at(20, 14, "File exists already. Overwrite ? (Y or N) : ");
    brk_save_cursor();
    const char answer = con_read_one_of("YyNn");
    con_echo(answer);
    return to_upper(answer) == 'Y';
}

UserFile record_of_working_data()
{
    const auto low_byte = [](Mask mask) { return static_cast<std::uint8_t>(mask); };
    UserFile record{};
    std::ranges::copy(band_family().MODEL_TAG, record.file_tag.begin());
    record.header.image_length = PAGER_IMAGE_SIZE;
    record.header.id_mask_count = static_cast<std::uint8_t>(id_count());
    record.header.option_mask_count = OPTION_COUNT;
    record.header.file_band_code = pager_image[layout::band_byte];
    record.image = pager_image;
    std::ranges::transform(id_mask, record.id_mask_bytes.begin(), low_byte);
    std::ranges::transform(option_mask, record.option_mask_bytes.begin(), low_byte);
    return record;
}

FileError write_record(FileHandle file)
{
    UserFile record = record_of_working_data();
    const Bytes id_masks = Bytes(record.id_mask_bytes).first(record.header.id_mask_count);
    for (const Bytes piece : {Bytes(record.file_tag), file_bytes_of(record.header),
                              Bytes(record.image), id_masks, Bytes(record.option_mask_bytes)})
        if (const FileError error = file_write(file, piece); error != FileError::NONE)
            return error;

    // An old file may be longer. It is cut only now, when the new record is safe.
    file_cut(file);
    return FileError::NONE;
}

// A device may find out only at the close that the data did not fit.
FileError write_and_close(FileHandle file)
{
    const FileError write_error = write_record(file);
    const FileError close_error = file_close(file);
    return write_error != FileError::NONE ? write_error : close_error;
}

bool has_own_tag(const UserFile& record)
{
    const std::string_view tag = band_family().MODEL_TAG;
    return std::equal(tag.begin(), tag.end(), record.file_tag.begin()) &&
           record.file_tag[tag.size()] == 0;
}

bool read_counted(FileHandle file, Bytes buffer, std::size_t count)
{
    return count <= buffer.size() && file_read(file, buffer.first(count)) == count;
}

void put_in_place(const UserFile& record)
{
    const auto take_masks = [](const auto& bytes, int count, auto& masks) {
        std::transform(bytes.begin(), bytes.begin() + count, masks.begin(),
                       [](std::uint8_t byte) { return static_cast<std::int8_t>(byte); });
    };
    std::copy_n(record.image.begin(), record.header.image_length, pager_image.begin());
    take_masks(record.id_mask_bytes, record.header.id_mask_count, id_mask);
    take_masks(record.option_mask_bytes, record.header.option_mask_count, option_mask);
}

void load_record(FileHandle file)
{
    // What a short file lacks of these stays zero, and fails the tests below.
    UserFile record{};
    file_read(file, record.file_tag);
    file_read(file, file_bytes_of(record.header));

    if (!has_own_tag(record))
        return ufile_show_error(WRONG_MODEL);
    if (!read_counted(file, record.image, record.header.image_length))
        return ufile_show_error(CANT_READ);
    if (record.header.file_band_code != band_profile().BAND_CODE)
        return ufile_show_band_error(error_text[ERR_BAND_MISMATCH], record.header.file_band_code);
    if (!read_counted(file, record.id_mask_bytes, record.header.id_mask_count) ||
        !read_counted(file, record.option_mask_bytes, record.header.option_mask_count))
        return ufile_show_error(CANT_READ);
    put_in_place(record);
}

} // namespace

void ufile_save(std::string_view name)
{
    const Path path = path_of(name);
    OpenedFile file = file_create_new(path);
    if (file.error == FileError::EXISTS) {
        if (!may_overwrite())
            return;
        file = file_open(path, FileAccess::READ_WRITE);
    }
    if (file.error != FileError::NONE)
        return ufile_show_error(CANT_OPEN);

    const FileError error = write_and_close(file.handle);
    if (error != FileError::NONE)
        ufile_show_error(error == FileError::DEVICE_FULL ? NO_SPACE : CANT_OPEN);
}

void ufile_load(std::string_view name)
{
    const OpenedFile file = file_open(path_of(name), FileAccess::READ_ONLY);
    if (file.error != FileError::NONE)
        return ufile_show_error(CANT_OPEN);
    load_record(file.handle);
    static_cast<void>(file_close(file.handle));
}
