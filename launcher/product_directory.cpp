#include "launcher/product_directory.h"

#include "console/file_screens.h"
#include "console/keys.h"
#include "launcher/screens.h"
#include "platform/drives.h"
#include "platform/files.h"
#include "platform/screen.h"

namespace {

// In the equipment list: the number of diskette drives, less one.
constexpr std::uint8_t MORE_DISKETTE_DRIVES = 0xC0;

bool one_diskette()
{
    return (drive_equipment_list() & MORE_DISKETTE_DRIVES) == 0;
}

// DOS takes a closing backslash for the root and nowhere else.
ProductPath normalised(std::string_view field)
{
    ProductPath path(field);
    if (field.ends_with(':')) {
        if (path.full())
            return {};
        path.append('\\');
    } else if (field.ends_with('\\') && field != "\\" && !field.ends_with(":\\")) {
        path.drop_last();
    }
    return path;
}

// With one drive DOS plays B: on A:, and would stop to ask for the other diskette.
ProductPath on_real_drive(std::string_view path)
{
    if (drive_named_by(path) != 'B' || !one_diskette())
        return path;
    ProductPath on_a("A");
    path.remove_prefix(1);
    on_a.append(path);
    return on_a;
}

bool user_wants_retry(char drive)
{
    launch_show_not_ready(drive);
    const char answer = con_read_one_of(ABORT_RETRY_KEYS);
    if (answer != KEY_ESC)
        screen_echo(answer);
    return to_upper(answer) == 'R';
}

// False when a diskette drive is not ready and the user gives up on it.
bool make_drive_ready(char drive)
{
    while ((drive == 'A' || drive == 'B') && drive_not_ready(drive))
        if (!user_wants_retry(drive))
            return false;
    return true;
}

} // namespace

std::optional<ProductPath> launch_stored_directory()
{
    const OpenedFile file = file_open(SETTINGS_FILE_NAME, FileAccess::READ_ONLY);
    if (file.error != FileError::NONE)
        return std::nullopt;

    // What a short file lacks stays zero, which ends the text.
    SettingsRecord settings{};
    file_read(file.handle, file_bytes_of(settings));
    static_cast<void>(file_close(file.handle));

    if (settings.path_length < 0 || settings.path_length > std::ssize(settings.path))
        return ProductPath{};
    const auto length = static_cast<std::uint8_t>(settings.path_length);
    return ProductPath(text_before({settings.path.data(), length}, '\0'));
}

bool launch_enter_directory(std::string_view dir_field)
{
    const ProductPath product_path = on_real_drive(normalised(dir_field));
    const std::optional<char> drive = drive_named_by(product_path);
    if (!make_drive_ready(drive.value_or(drive_current())))
        return false;

    if (!directory_change(product_path)) {
        launch_show_not_exist(dir_field);
        con_read_one_of({&KEY_ESC, 1});
        return false;
    }
    if (drive)
        drive_select(*drive);
    return true;
}
