/*
 * Handles the keys for one visit to an editor screen. The EditorScreen passed in supplies the
 * paging, row editing and masks, so the same loop serves different screens. Digits start a row
 * number and extended keys go to the paging, mode or command handlers. Whatever draws over the
 * page clears screen_active, which ends the visit; the next visit draws the page afresh.
 */
#include "model/editor/dispatcher.h"

#include "console/beep.h"
#include "console/keys.h"
#include "model/editor/commands.h"
#include "model/files/file_dialog.h"
#include "model/screens/entry_field.h"
#include "model/screens/frame.h"
#include "model/tables/modes.h"
#include "platform/interrupts.h"
#include "platform/keyboard.h"

#include <algorithm>
#include <optional>

namespace {

// Waits for a key while keeping the key bar in step with Shift. The flag belongs to the caller, so
// it survives from key to key, and a bar is drawn only when Shift changes, not on every pass.
void follow_shift_until_key(bool& shift_bar_showing)
{
    while (!keyboard_has_key()) {
        if (keyboard_shift_held() != shift_bar_showing) {
            shift_bar_showing = !shift_bar_showing;
            if (shift_bar_showing)
                scr_shift_key_bar();
            else
                scr_function_key_bar();
        }
        platform_idle();
    }
}

// Empty when the user backs out.
std::optional<int> read_row_number(char first_digit)
{
    EntryField field(ROW_NUMBER_COL, PROMPT_ROW, NUMBER_DIGITS);
    field.type(first_digit);
    // The first digit is already in the field, so the loop starts, and Backspace on the last digit
    // ends it as a cancel. Typing 1, 2, Enter gives 12; 1, Backspace gives nothing. Keys typed
    // ahead are dropped after each one handled.
    for (; !field.empty(); con_discard_keys()) {
        const char c = con_read_key().byte;
        if (is_digit(c))
            field.type(c);
        else if (c == KEY_BACKSPACE)
            field.backspace();
        else if (c == KEY_ENTER)
            return field.number();
        else if (c == KEY_ESC)
            break;
    }
    return std::nullopt;
}

void edit_enter_row_number(const EditorScreen& screen, char first_digit)
{
    // Cleared first, so the page is redrawn whether the number is cancelled, refused or edited.
    screen_active = false;
    const std::optional<int> number = read_row_number(first_digit);
    if (!number)
        return;
    // The page is checked first, so row_is_locked is asked only about a row that is on it.
    if (std::ranges::count(screen.rows_on_page(), *number) == 0 || screen.row_is_locked(*number))
        con_beep();
    else
        screen.edit_row(*number);
}

// False for a key that is none of those which draw over the page.
bool run_command(const EditorScreen& screen, ScanCode scan)
{
    // clang-format off
    switch (scan) {
    case SCAN_F1:       edit_help_command();                                return true;
    case SCAN_F4:       edit_read_command();                                return true;
    case SCAN_F5:       edit_write_command();                               return true;
    // A load rebuilds the mask lists, so the screen has to adjust to them just as after editing
    // the masks.
    case SCAN_F7:       edit_load_command();  screen.after_masks_changed(); return true;
    case SCAN_F8:       fdlg_file_dialog(FDLG_SAVE);                        return true;
    case SCAN_F9:       edit_init_command();                                return true;
    case SCAN_F10:      edit_exit_command();                                return true;
    case SCAN_SHIFT_F1: screen.edit_masks();  screen.after_masks_changed(); return true;
    default:                                                                return false;
    }
    // clang-format on
}

void toggle_sequential_mode(bool& mode, bool& other_mode)
{
    // Clearing the other mode first keeps the two from being on together. With cd8_mode on,
    // Shift+F2 turns it off and cd1_mode on; a second Shift+F2 leaves both off.
    other_mode = false;
    mode = !mode;
    scr_mode_indicator();
}

void handle_extended_key(const EditorScreen& screen, ScanCode scan)
{
    if (scan == SCAN_F2)
        screen.page_up();
    else if (scan == SCAN_F3)
        screen.page_down();
    else if (scan == SCAN_SHIFT_F2)
        toggle_sequential_mode(cd1_mode, cd8_mode);
    else if (scan == SCAN_SHIFT_F3)
        toggle_sequential_mode(cd8_mode, cd1_mode);
    else if (run_command(screen, scan))
        screen_active = false;
}

} // namespace

void edit_visit(const EditorScreen& screen)
{
    // Assumes that a fresh page shows the function-key bar; if Shift is already held, the first
    // wait swaps it.
    bool shift_bar_showing = false;
    screen.draw_page();
    screen_active = true;
    while (screen_active) {
        follow_shift_until_key(shift_bar_showing);
        const Key key = con_read_key();
        if (key.is_extended())
            handle_extended_key(screen, key.scan);
        else if (is_digit(key.byte) && !screen.rows_on_page().empty())
            edit_enter_row_number(screen, key.byte);

        // What was typed during a long write must not start the next one.
        con_discard_keys();
    }
}
