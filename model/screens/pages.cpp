#include "model/screens/pages.h"

#include "console/console.h"
#include "model/screens/frame.h"
#include "model/tables/masks.h"
#include "model/tables/messages.h"

#include <algorithm>

namespace {

constexpr int FIRST_ENTRY_ROW = 7;
constexpr int PAGE_BOX_COL = 74;
constexpr int PAGE_BOX_ROW = 4;
constexpr int PROMPT_COL = 13;

// Where the two cells of a row's number begin.
constexpr int ID_NUMBER_COL = 10;
constexpr int OPTION_NUMBER_COL = 2;

constexpr int MASK_ROWS_PER_COLUMN = 14;
constexpr int MASK_COLUMN_PITCH = 25;

using Page = std::span<const int>;

int row_of(Page page, int number)
{
    return FIRST_ENTRY_ROW + 2 * static_cast<int>(std::ranges::find(page, number) - page.begin());
}

void print_marked(std::string_view text, bool marked)
{
    if (marked)
        con_print_reverse(text);
    else
        con_print(text);
}

// Right-aligned in two cells, of which only the digits are marked.
void print_number_at(int col, int row, int number, bool marked)
{
    con_goto(number < 10 ? col + 1 : col, row);
    print_marked(decimal_text(number), marked);
}

void print_number_and_label(int col, int row, int number, std::string_view label)
{
    print_number_at(col, row, number, false);
    con_print(". ");
    con_print(label);
}

void draw_id_entry(int number, int row)
{
    print_number_and_label(ID_NUMBER_COL, row, number, id_label(number - 1));
    con_print(" ");
    con_print_reverse(id_is_none(number) ? " NONE " : id_text(number).view());
    if (number == ID_FREQUENCY)
        con_print_at(38, row, "MHz");
}

void draw_option_entry(int number, int row)
{
    const OptionRow& option = option_table[number - 1];
    print_number_and_label(OPTION_NUMBER_COL, row, number, option.option_label);
    con_print(" (");
    for (int value = 0; value < option.option_value_count(); ++value) {
        const std::string_view text = option.values[value].option_value_text;
        const bool last = value == option.option_value_count() - 1;
        print_marked(decimal_text(value + 1), value == option_value[number - 1]);
        con_print(". ");
        con_print(last ? text_before(text, ' ') : text);
    }
    con_print(" )");
}

void draw_page_box(int visible_count)
{
    const int pages = std::max(1, (visible_count + PAGE_ENTRIES - 1) / PAGE_ENTRIES);
    con_print_at(PAGE_BOX_COL, PAGE_BOX_ROW, decimal_text(page_start / PAGE_ENTRIES + 1));
    con_print(" / ");
    con_print(decimal_text(pages));
}

void draw_page(Page page, int visible_count, void (*draw_entry)(int number, int row),
               std::string_view text_when_empty)
{
    con_clear_work_area();
    scr_function_key_bar();
    for (const int number : page)
        draw_entry(number, row_of(page, number));
    draw_page_box(visible_count);

    if (page.empty()) {
        con_print_reverse_at(20, 14, text_when_empty);
        con_set_prompt(20 + static_cast<int>(text_when_empty.size()), 14);
    } else {
        con_print_at(PROMPT_COL, PROMPT_ROW, change_no_text);
        con_set_prompt(ROW_NUMBER_COL, PROMPT_ROW);
    }
}

void draw_value_prompt(Page page, int number_col, int number, std::string_view prompt)
{
    con_erase_from(1, KEY_LINE_ROW);
    print_number_at(number_col, row_of(page, number), number, true);
    con_print_at(PROMPT_COL, PROMPT_ROW, prompt);
    con_erase_eol();
    con_set_prompt(VALUE_COL, PROMPT_ROW);
}

void draw_mask_list(std::span<const Mask> masks, std::string_view (*label_of)(int index))
{
    scr_begin_work_area();
    con_erase_from(PAGE_BOX_COL, PAGE_BOX_ROW);
    for (int index = 0; index < std::ssize(masks); ++index) {
        print_number_at(1 + MASK_COLUMN_PITCH * (index / MASK_ROWS_PER_COLUMN),
                        FIRST_ENTRY_ROW + index % MASK_ROWS_PER_COLUMN, index + 1,
                        masks[index] != 0);
        con_print(" : ");
        con_print(text_before(label_of(index), '='));
    }
    con_print_at(6, MASK_NUMBER_ROW, "ENTER No. : ");
    scr_escape_key_line();
    con_goto(MASK_NUMBER_COL, MASK_NUMBER_ROW);
}

} // namespace

void scr_id_function_page()
{
    draw_page(mask_id_page(), id_visible_count, draw_id_entry, "CAN'T SELECT ID-FUNCTION");
}

void scr_option_function_page()
{
    draw_page(mask_option_page(), option_visible_count, draw_option_entry,
              "CAN'T SELECT OPTIONAL-FUNCTION");
}

void scr_enter_data_prompt(int number)
{
    draw_value_prompt(mask_id_page(), ID_NUMBER_COL, number, "ENTER DATA : ");
}

void scr_select_no_prompt(int number)
{
    draw_value_prompt(mask_option_page(), OPTION_NUMBER_COL, number, "SELECT No. : ");
}

void scr_id_mask_list()
{
    draw_mask_list(mask_id_rows(), id_label);
}

void scr_option_mask_list()
{
    draw_mask_list(option_mask, [](int index) { return option_table[index].option_label; });
}
