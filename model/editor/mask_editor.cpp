#include "model/editor/mask_editor.h"

#include "console/keys.h"
#include "model/editor/dispatcher.h"
#include "model/screens/entry_field.h"
#include "model/screens/pages.h"

namespace {

// Not a flip of the low bit: a user file can hide a row with any value.
void toggle(Mask& mask)
{
    mask = mask == 0 ? 1 : 0;
    mask_rebuild_lists();
}

} // namespace

void edit_masks(std::span<Mask> masks, void (*draw_list)())
{
    EntryField field(MASK_NUMBER_COL, MASK_NUMBER_ROW, NUMBER_DIGITS);
    draw_list();
    for (;; con_discard_keys()) {
        const char c = con_read_key().byte;
        if (is_digit(c) && !field.full()) {
            field.type(c);
        } else if (c == KEY_BACKSPACE) {
            field.backspace();
        } else if (c == KEY_ESC) {
            return;
        } else if (c == KEY_ENTER && field.holds_number_up_to(std::ssize(masks))) {
            toggle(masks[field.number() - 1]);
            field.clear();
            draw_list();
        } else if (c == KEY_ENTER && !field.empty()) {
            field.refuse();
        }
    }
}
