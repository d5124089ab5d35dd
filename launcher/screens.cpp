/*
 * Draws the launcher's title, directory and model screens at fixed positions, using cursor moves
 * that do not save the cursor. A show function clears and draws a whole screen, an update function
 * redraws only the field, and a resume function repairs what the exit question took away. The
 * field text is passed in each time, so no state is kept here. Several columns and rows depend on
 * each other and must be changed together.
 */
#include "launcher/screens.h"

#include "console/break_guard.h"
#include "console/console.h"
#include "console/file_screens.h"

namespace {

// The 20-character label printed at column 15 ends in column 34, so the field starts right behind
// it.
constexpr int MODEL_FIELD_COL = 35;
constexpr int MODEL_FIELD_ROW = 11;
constexpr int MODEL_FIELD_WIDTH = 34;

void print_at(int col, int row, std::string_view text)
{
    launch_goto(col, row);
    con_print(text);
}

void print_reverse_at(int col, int row, std::string_view text)
{
    launch_goto(col, row);
    con_print_reverse(text);
}

void erase_from(int col, int row)
{
    launch_goto(col, row);
    launch_erase_eol();
}

void erase_rows(int first, int last)
{
    for (int row = first; row <= last; ++row)
        erase_from(1, row);
}

void draw_rule(int row)
{
    launch_goto(1, row);
    con_rule();
}

void draw_key_line(bool offer_escape)
{
    if (offer_escape)
        print_reverse_at(1, KEY_LINE_ROW, ESCAPE_LABEL);
    else
        erase_from(1, KEY_LINE_ROW);
    // Seven characters from column 73 end in column 79, which leaves the last cell of the bottom
    // row untouched.
    print_reverse_at(73, KEY_LINE_ROW, "f10:End");
}

void draw_directory_prompt(std::string_view field)
{
    print_reverse_at(20, 10, DIRECTORY_TITLE);
    erase_from(1, 12);
    print_at(20, 12, DIRECTORY_PROMPT);
    con_print(field);
}

void draw_model_box(std::span<const FileName> names, std::string_view field)
{
    print_reverse_at(25, 8, "SELECT Korvaline-Pager Model");
    // Row 11, below the top edge, stays free for the prompt; the "=" rule goes into row 12.
    con_draw_file_box(launch_goto, 10, names);
    print_at(15, MODEL_FIELD_ROW, "ENTER Pager Model : ");
    // Comes last so that the cursor rests behind the field while keys are read.
    launch_update_model_field(field);
}

void draw_exit_question()
{
    erase_from(1, KEY_LINE_ROW);
    // The directory prompt also starts at column 20 of this row, so one erase takes away the
    // prompt and its field.
    erase_from(20, 12);
    con_print("Exit & return to DOS ? (Y or N) : ");
}

} // namespace

void launch_show_title()
{
    con_clear_screen();
    draw_rule(1);
    print_at(23, 9, "Korvaline");
    print_at(23, 11, "Pagecraftmaster");
    print_at(28, 13, "Ver. 1.03");
    print_at(28, 15, maker_line_text);
    draw_rule(WORK_AREA_BOTTOM + 1);
}

void launch_draw_frame()
{
    con_rule();
    print_at(58, 3, maker_line_text);
    draw_rule(WORK_AREA_TOP - 1);
    draw_rule(WORK_AREA_BOTTOM + 1);
    draw_key_line(true);
}

void launch_show_directory_screen(std::string_view field)
{
    con_clear_screen();
    launch_draw_frame();
    draw_directory_prompt(field);
}

void launch_update_directory_field(std::string_view field)
{
    draw_key_line(!field.empty());
    // Column 26 is 20 plus the six characters of DIRECTORY_PROMPT. Erasing to the end of the row
    // also removes what is left of a longer text.
    erase_from(26, 12);
    con_print(field);
}

void launch_resume_directory_screen(std::string_view field)
{
    draw_key_line(!field.empty());
    draw_directory_prompt(field);
}

void launch_show_not_ready(char drive)
{
    // On a second try these rows still hold the previous message and the echoed answer.
    erase_rows(14, 15);
    print_reverse_at(26, 14, not_ready_text(drive));
    print_at(26, 15, "Abort(or ESC),Retry ? ");
    launch_erase_eol();
}

void launch_show_not_exist(std::string_view field)
{
    // A retried drive may have left its not-ready message here.
    erase_rows(14, 15);
    print_reverse_at(26, 14, field);
    con_print_reverse(" not exist.");
    print_at(26, 15, "Press ESCAPE key ...");
}

void launch_show_model_screen(std::span<const FileName> names)
{
    con_clear_screen();
    launch_draw_frame();
    draw_model_box(names, {});
}

void launch_update_model_field(std::string_view field)
{
    launch_goto(MODEL_FIELD_COL, MODEL_FIELD_ROW);
    // Blanks columns 35 to 68 only. Erasing to the end of the row would take the box's right edge
    // in column 69 with it.
    con_repeat(' ', MODEL_FIELD_WIDTH);
    print_at(MODEL_FIELD_COL, MODEL_FIELD_ROW, field);
}

void launch_resume_model_screen(std::span<const FileName> names, std::string_view field)
{
    // The question needs no erasing: the box's "=" rule runs over it.
    draw_key_line(true);
    draw_model_box(names, field);
}

void launch_ask_exit_on_directory_screen()
{
    erase_from(1, 10);
    draw_exit_question();
}

void launch_ask_exit_on_model_screen()
{
    // The box fills much of the work area, so all of its rows go, not just the title row as on the
    // directory screen.
    erase_rows(WORK_AREA_TOP, WORK_AREA_BOTTOM);
    draw_exit_question();
}

void launch_show_loading()
{
    con_clear_screen();
    print_at(28, 12, "***** NOW LOADING *****");
    launch_goto(1, 1);
    // The model program's Ctrl-C guard may need a saved position before its first move.
    brk_save_cursor();
}
