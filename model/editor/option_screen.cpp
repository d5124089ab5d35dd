#include "console/beep.h"
#include "model/editor/dispatcher.h"
#include "model/editor/editor.h"
#include "model/editor/mask_editor.h"
#include "model/editor/value_entry.h"
#include "model/image/codecs.h"
#include "model/image/image.h"
#include "model/screens/pages.h"
#include "model/tables/modes.h"

namespace {

void set_option(int number, int value)
{
    img_put_option(number - 1, value);
    option_value[number - 1] = value;
}

Status commit(int number, const EntryField& field)
{
    if (!field.holds_number_up_to(option_table[number - 1].option_value_count()))
        return Status::FAILED;

    const int value = field.number() - 1;
    if (number == OPT_AREA_INDICATOR && !option_allows_area_alert(value))
        set_option(OPT_OUT_OF_AREA_ALERT, OUT_OF_AREA_ALERT_OFF);
    set_option(number, value);
    img_update_checksum(pager_image);
    return Status::OK;
}

bool option_is_locked(int number)
{
    return number == OPT_OUT_OF_AREA_ALERT &&
           !option_allows_area_alert(option_value[OPT_AREA_INDICATOR - 1]);
}

void select_value(int number)
{
    scr_select_no_prompt(number);
    edit_read_value(
        NUMBER_DIGITS, [](const EntryField&, char c) { return is_digit(c); },
        [number](const EntryField& field) { return commit(number, field); });
}

void page_up()
{
    if (page_start == 0)
        screen_mode = SCREEN_ID;
    else
        page_start -= PAGE_ENTRIES;
    screen_active = false;
}

void page_down()
{
    if (page_start + PAGE_ENTRIES >= option_visible_count) {
        con_beep();
        return;
    }
    page_start += PAGE_ENTRIES;
    screen_active = false;
}

constexpr EditorScreen OPTION_SCREEN{
    .draw_page = scr_option_function_page,
    .rows_on_page = mask_option_page,
    .page_up = page_up,
    .page_down = page_down,
    .row_is_locked = option_is_locked,
    .edit_row = select_value,
    .edit_masks = [] { edit_masks(option_mask, scr_option_mask_list); },
    .after_masks_changed = mask_pull_back_option_page,
};

} // namespace

void edit_option_screen()
{
    edit_visit(OPTION_SCREEN);
}
