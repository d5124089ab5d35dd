#include "console/beep.h"
#include "model/editor/dispatcher.h"
#include "model/editor/editor.h"
#include "model/editor/id_values.h"
#include "model/editor/mask_editor.h"
#include "model/editor/value_entry.h"
#include "model/screens/pages.h"
#include "model/tables/modes.h"

namespace {

int field_width(int number)
{
    if (number >= ID_FIRST_ACCESSORY)
        return ACCESSORY_TEXT_CHARS;
    return number == ID_FREQUENCY ? FREQ_TEXT_CHARS : CODE_TEXT_DIGITS;
}

bool field_takes(int number, const EntryField& field, char c)
{
    if (c == '-' || c == ' ')
        return number >= ID_FIRST_ACCESSORY;
    if (c == '.')
        return number == ID_FREQUENCY && field.text().size() == FREQ_POINT_PLACE;
    return is_digit(c);
}

Status commit(int number, std::string_view field)
{
    switch (number) {
    case ID_CODE11:
        return edit_commit_code11(field);
    case ID_CODE12:
        return edit_commit_code12(field);
    case ID_FREQUENCY:
        return edit_commit_frequency(field);
    default:
        edit_commit_accessory(number, field);
        return Status::OK;
    }
}

void edit_enter_data(int number)
{
    edit_read_value(
        field_width(number),
        [number](const EntryField& field, char c) { return field_takes(number, field, c); },
        [number](const EntryField& field) { return commit(number, field.text()); });
}

void edit_function(int number)
{
    scr_enter_data_prompt(number);
    edit_enter_data(number);
}

// The ID functions fill one page, so the next one is the first of the options.
void page_down()
{
    screen_mode = SCREEN_OPTION;
    page_start = 0;
    screen_active = false;
}

constexpr EditorScreen ID_SCREEN{
    .draw_page = scr_id_function_page,
    .rows_on_page = mask_id_page,
    .page_up = [] { con_beep(); },
    .page_down = page_down,
    .row_is_locked = id_is_none,
    .edit_row = edit_function,
    .edit_masks = [] { edit_masks(mask_id_rows(), scr_id_mask_list); },
    .after_masks_changed = [] {},
};

} // namespace

void edit_id_screen()
{
    edit_visit(ID_SCREEN);
}
