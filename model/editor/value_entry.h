#pragma once

#include "console/keys.h"
#include "model/screens/entry_field.h"
#include "model/screens/frame.h"
#include "model/screens/pages.h"
#include "model/tables/messages.h"

// Reads a row's new value behind its prompt. Only Enter leaves: with an empty field, or with one
// for which `commit(field)` gives OK. `takes(field, c)` says which characters can be typed.
template <typename Takes, typename Commit>
void edit_read_value(int width, Takes takes, Commit commit)
{
    EntryField field(VALUE_COL, PROMPT_ROW, width);
    for (;; con_discard_keys()) {
        const char c = con_read_key().byte;
        if (takes(field, c)) {
            field.type(c);
        } else if (c == KEY_BACKSPACE) {
            field.backspace();
        } else if (c == KEY_ESC) {
            field.clear();
        } else if (c == KEY_ENTER) {
            if (field.empty() || commit(field) == Status::OK)
                return;
            field.refuse();
        }
    }
}
