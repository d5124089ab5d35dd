#include "model/screens/entry_field.h"

#include "console/beep.h"
#include "console/break_guard.h"
#include "console/console.h"

void EntryField::type(char c)
{
    if (full()) {
        con_beep();
        return;
    }
    con_echo(c);
    text_.append(c);
}

void EntryField::backspace()
{
    if (empty())
        return;
    text_.drop_last();
    con_print_at(col_, row_, text_);
    brk_save_cursor();
    con_erase_eol();
}

void EntryField::clear()
{
    text_.clear();
    con_erase_from(col_, row_);
}

void EntryField::refuse()
{
    con_beep();
    clear();
}

void EntryField::backspace_one_cell()
{
    if (empty())
        return;
    text_.drop_last();
    const int col = col_ + static_cast<int>(text_.size());
    con_print_at(col, row_, " ");
    con_goto(col, row_);
}
