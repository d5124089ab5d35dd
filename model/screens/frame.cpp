#include "model/screens/frame.h"

#include "console/break_guard.h"
#include "console/console.h"
#include "model/profiles/band_profile.h"
#include "model/tables/modes.h"
#include "platform/text.h"

#include <array>

namespace {

constexpr int MODE_TEXT_WIDTH = 11;

struct KeyLabel {
    int col;
    std::string_view text;
};

constexpr auto FUNCTION_KEY_LABELS = std::to_array<KeyLabel>({
    {1, "f1:Help"},
    {9, "f2:UPpage"},
    {19, "f3:DOWNpage"},
    {31, "f4:Read"},
    {39, "f5:Write"},
    {48, "f7:Load"},
    {56, "f8:Save"},
    {64, "f9:Init"},
    {72, "f10:End"},
});

FixedText<30> banner_text()
{
    FixedText<30> text("********** ");
    text.append(band_profile().MODEL_NAME);
    text.append(" **********");
    return text;
}

std::string_view mode_text()
{
    if (cd1_mode)
        return "CD+1 MODE";
    return cd8_mode ? "CD+8 MODE" : "NORMAL MODE";
}

void draw_mode_text()
{
    con_goto(2, 4);
    con_repeat(' ', MODE_TEXT_WIDTH);
    con_print_reverse_at(2, 4, mode_text());
}

} // namespace

void scr_band_header()
{
    con_rule();
    con_print_at(27, 2, banner_text());
    con_print_at(72, 2, "ver.2.00");
    con_print_at(58, 3, maker_line_text);
    draw_mode_text();
    con_print_at(band_profile().BAND_TEXT_COL, 4, band_profile().BAND_TEXT);
    for (const int row : {WORK_AREA_TOP - 1, WORK_AREA_BOTTOM + 1}) {
        con_goto(1, row);
        con_rule();
    }
    brk_save_cursor();
}

void scr_begin_full_screen()
{
    con_clear_screen();
    scr_band_header();
}

void scr_begin_work_area()
{
    con_clear_work_area();
    con_erase_from(1, KEY_LINE_ROW);
}

void scr_escape_key_line()
{
    con_erase_from(1, KEY_LINE_ROW);
    con_print_reverse(ESCAPE_LABEL);
}

void scr_function_key_bar()
{
    draw_mode_text();
    con_erase_from(1, KEY_LINE_ROW);
    for (const KeyLabel& label : FUNCTION_KEY_LABELS)
        con_print_reverse_at(label.col, KEY_LINE_ROW, label.text);
    con_return_to_prompt();
}

void scr_shift_key_bar()
{
    con_erase_from(1, KEY_LINE_ROW);
    con_print("S+");
    con_print_reverse_at(3, KEY_LINE_ROW, "f1:Mask");
    con_print_reverse_at(11, KEY_LINE_ROW, cd1_mode ? "f2:NORMAL" : "f2:CD+1");
    con_print_reverse_at(cd1_mode ? 21 : 19, KEY_LINE_ROW, cd8_mode ? "f3:NORMAL" : "f3:CD+8");
    con_erase_eol();
    con_return_to_prompt();
}

void scr_mode_indicator()
{
    draw_mode_text();
    con_goto(ROW_NUMBER_COL, PROMPT_ROW);
}
