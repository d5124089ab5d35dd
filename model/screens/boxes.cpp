#include "model/screens/boxes.h"

#include "console/break_guard.h"
#include "console/console.h"
#include "model/screens/frame.h"

#include <array>

namespace {

constexpr int WRITING_BAR_COL = 33;
constexpr int WRITING_BAR_ROW = 15;

struct HelpLine {
    int row;
    std::string_view key_name;
    std::string_view description;
};

// clang-format off
constexpr auto HELP_LINES = std::to_array<HelpLine>({
    { 6, "f 1(Help)     ", ": brief description of each function key"},
    { 8, "f 2(UPpage)   ", ": see the before page"},
    { 9, "f 3(DOWNpage) ", ": see the next page"},
    {11, "f 4(Read)     ", ": read from Pager"},
    {12, "f 5(Write)    ", ": write to Pager"},
    {14, "f 7(Load)     ", ": load user-file"},
    {15, "f 8(Save)     ", ": save user-file"},
    {16, "f 9(Init)     ", ": set the standard data of each option"},
    {18, "f10(End)      ", ": exit this program"},
    {20, "shift+f1(Mask)", ": set ID & OPTIONAL FUNCTION display"},
    {21, "shift+f2(CD+1)", ": sequential writing to Pager with CD+1"},
    {22, "shift+f3(CD+8)", ": sequential writing to Pager with CD+8"},
});
// clang-format on

void full_screen_question(int col, std::string_view text)
{
    scr_begin_full_screen();
    con_print_at(col, 13, text);
    con_set_prompt(col + static_cast<int>(text.size()), 13);
}

void show_banner(std::string_view text)
{
    scr_begin_work_area();
    con_print_reverse_at(22, 13, text);
}

void begin_box()
{
    con_clear_work_area();
    scr_escape_key_line();
}

} // namespace

void scr_freq_data_prompt()
{
    full_screen_question(19, freq_data_question_text);
}

void scr_com_port_prompt()
{
    full_screen_question(19, "ENTER COM-Port No. for Pagecraftmaster : 1");
}

void scr_com_port_digit(char digit)
{
    con_goto(60, 13);
    con_echo(digit);
}

void scr_init_confirm()
{
    scr_begin_work_area();
    con_print_at(22, 13, "Initialize OK ? (Y or N) : ");
    brk_save_cursor();
}

void scr_read_write_confirm(bool write)
{
    show_banner(write ? " READY TO WRITE " : " READ OK ? ");
    con_print_at(23, 14, "(Y or N) : ");
    brk_save_cursor();
}

void scr_exit_confirm()
{
    full_screen_question(22, "Exit this program ? (Y or N) : ");
}

void scr_help_page()
{
    scr_begin_full_screen();
    scr_escape_key_line();
    for (const HelpLine& line : HELP_LINES) {
        con_print_reverse_at(11, line.row, line.key_name);
        con_print_at(30, line.row, line.description);
    }
    brk_save_cursor();
}

void scr_now_reading()
{
    show_banner(" NOW READING ");
    brk_save_cursor();
}

void scr_write_confirmed()
{
    con_erase_from(0, 14);
    con_goto(38, 13);
}

void scr_now_writing()
{
    show_banner(" NOW WRITING ");
    con_print_at(20, WRITING_BAR_ROW, "WAITING TIME:");
    con_reverse();
    con_repeat(' ', WRITING_BAR_CELLS);
    con_normal();
    brk_save_cursor();
}

void scr_shorten_writing_bar(int cells_left)
{
    con_erase_from(WRITING_BAR_COL + cells_left, WRITING_BAR_ROW);
}

void scr_low_voltage_box()
{
    begin_box();
    for (const int row : {13, 16})
        con_print_reverse_at(32, row, "                ");
    for (const int row : {14, 15}) {
        con_print_reverse_at(32, row, " ");
        con_print_reverse_at(47, row, " ");
    }
    con_print_at(35, 14, "WARNING !");
    con_print_at(34, 15, "I/F BOX LVA");
    brk_save_cursor();
}

void scr_error_box(ErrorCode index)
{
    scr_error_message(error_text[index]);
}

void scr_error_message(std::string_view message)
{
    begin_box();
    con_print_at(8, 13, "ERROR : ");
    con_print_reverse_at(16, 13, message);
    brk_save_cursor();
}

void scr_add_band_to_error(char band_letter)
{
    con_reverse();
    con_print(" (");
    con_print({&band_letter, 1});
    con_print(" BAND)");
    con_normal();
    brk_save_cursor();
}
