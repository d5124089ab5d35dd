#include "model/files/file_dialog.h"

#include "console/beep.h"
#include "console/break_guard.h"
#include "console/console.h"
#include "console/file_screens.h"
#include "console/keys.h"
#include "model/files/user_file.h"
#include "model/screens/entry_field.h"
#include "model/screens/frame.h"
#include "platform/drives.h"

namespace {

constexpr std::string_view USER_FILE_PATTERN = "*.usr";
constexpr int USER_FILE_LIST_MAX = 25;

// Where each of the two fields asks its drive question.
constexpr int NAME_QUESTION_ROW = 9;
constexpr int DIRECTORY_QUESTION_ROW = 14;

struct Dialog {
    FileDialogMode mode;
    char saved_drive = drive_current();
    DirectoryName saved_dir = directory_current();
    EntryField dir_text{26, 12, ENTRY_MAX_CHARS};
    EntryField name_text{33, 16, FILE_NAME_MAX_CHARS};
};

void draw_file_screen(std::string_view title)
{
    scr_begin_full_screen();
    con_print_reverse_at(1, KEY_LINE_ROW, "f1:DIR");
    con_print_reverse_at(8, KEY_LINE_ROW, ESCAPE_LABEL);
    con_print_reverse_at(30, 12, title);
    std::array<FileName, USER_FILE_LIST_MAX> slots;
    con_draw_file_box(con_goto, 15, con_list_files(USER_FILE_PATTERN, slots));
    con_print_at(15, 16, "ENTER FILE NAME : ");
    brk_save_cursor();
}

void scr_load_file_dialog()
{
    draw_file_screen("SET LOAD FILE NAME");
}

void scr_save_file_dialog()
{
    draw_file_screen("SET SAVE FILE NAME");
}

void scr_directory_prompt(std::string_view directory)
{
    con_clear_work_area();
    con_print_reverse_at(20, 10, DIRECTORY_TITLE);
    scr_escape_key_line();
    con_print_at(20, 12, DIRECTORY_PROMPT);
    con_print(directory);
    brk_save_cursor();
}

// With the name typed so far: Enter must hand on what the screen shows.
void show_name_entry(const Dialog& dialog)
{
    if (dialog.mode == FDLG_LOAD)
        scr_load_file_dialog();
    else
        scr_save_file_dialog();
    con_print(dialog.name_text.text());
    brk_save_cursor();
}

bool fdlg_drive_not_ready(char drive)
{
    return drive_not_ready(drive);
}

bool user_wants_retry(char drive, int row)
{
    con_erase_from(1, row);
    con_erase_from(1, row + 1);
    con_print_reverse_at(26, row, not_ready_text(drive));
    con_print_at(26, row + 1, "Abort,Retry ? ");
    con_erase_eol();
    con_goto(40, row + 1);

    const char answer = con_read_one_of(ABORT_RETRY_KEYS);
    if (answer != KEY_ESC)
        con_echo(answer);
    return to_upper(answer) == 'R';
}

// False when the path names a drive that is not ready and the user gives up on it.
bool make_drive_ready(std::string_view path, int question_row)
{
    const auto drive = drive_named_by(path);
    while (drive && fdlg_drive_not_ready(*drive))
        if (!user_wants_retry(*drive, question_row))
            return false;
    return true;
}

void return_to_start_directory(Dialog& dialog)
{
    dialog.dir_text.assign(dialog.saved_dir);
    drive_select(dialog.saved_drive);
    directory_change(dialog.saved_dir);
}

void complete_directory_text(Dialog& dialog)
{
    DirectoryName path(dialog.dir_text.empty() ? dialog.saved_dir.view() : dialog.dir_text.text());
    if (path.size() == 2 && drive_named_by(path))
        path.append('\\');
    dialog.dir_text.assign(path);
}

void go_to_directory(Dialog& dialog)
{
    const auto drive = drive_named_by(dialog.dir_text.text());
    if (!directory_change(dialog.dir_text.text())) {
        con_beep();
        return_to_start_directory(dialog);
    } else if (drive && !drive_select(*drive)) {
        con_beep();
        dialog.dir_text.assign(dialog.saved_dir);
    }
}

void run_directory_dialog(Dialog& dialog)
{
    EntryField& field = dialog.dir_text;
    scr_directory_prompt(field.text());
    for (;; con_discard_keys()) {
        const Key key = con_read_key();
        if (key.is_graphic()) {
            field.type(key.byte);
        } else if (key.byte == KEY_BACKSPACE) {
            field.backspace();
        } else if (key.byte == KEY_ESC) {
            return return_to_start_directory(dialog);
        } else if (key.byte == KEY_ENTER) {
            complete_directory_text(dialog);
            if (make_drive_ready(field.text(), DIRECTORY_QUESTION_ROW))
                return go_to_directory(dialog);
            scr_directory_prompt(field.text());
        }
    }
}

// False when the user leaves with ESC.
bool enter_name(Dialog& dialog)
{
    EntryField& field = dialog.name_text;
    show_name_entry(dialog);
    for (;;) {
        const Key key = con_read_key();
        if (key.is_graphic()) {
            field.type(key.byte);
        } else if (key.byte == KEY_BACKSPACE) {
            field.backspace_one_cell();
        } else if (key.byte == KEY_ESC) {
            return false;
        } else if (key.scan == SCAN_F1) {
            run_directory_dialog(dialog);
            show_name_entry(dialog);
        } else if (key.byte == KEY_ENTER && !field.empty()) {
            if (make_drive_ready(field.text(), NAME_QUESTION_ROW))
                return true;
            field.assign({});
            show_name_entry(dialog);
        }
    }
}

} // namespace

void fdlg_file_dialog(FileDialogMode mode)
{
    Dialog dialog{.mode = mode};
    dialog.dir_text.assign(dialog.saved_dir);
    if (enter_name(dialog)) {
        if (mode == FDLG_LOAD)
            ufile_load(dialog.name_text.text());
        else
            ufile_save(dialog.name_text.text());
    }
    return_to_start_directory(dialog);
}
