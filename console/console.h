// The ANSI primitives that every screen is drawn with. Positions are (column, row), from 1.
#pragma once

#include <string_view>

constexpr int SCREEN_COLS = 80;
constexpr int WORK_AREA_TOP = 6;
constexpr int WORK_AREA_BOTTOM = 23;
constexpr int KEY_LINE_ROW = 25;

constexpr std::string_view maker_line_text = "Korvaline Paging Works";
constexpr std::string_view ESCAPE_LABEL = "ESC:escape";

void con_print(std::string_view text);
void con_print_reverse(std::string_view text);
void con_repeat(char c, int count);
void con_rule();
void con_reverse();
void con_normal();
void con_clear_screen();

// The launcher's forms. It has no Ctrl-C guard, so its moves do not save the cursor.
void launch_goto(int col, int row);
void launch_erase_eol();

// The model program's forms. Every move saves the cursor for the Ctrl-C guard.
void con_goto(int col, int row);
void con_erase_eol();
void con_erase_from(int col, int row);
void con_print_at(int col, int row, std::string_view text);
void con_print_reverse_at(int col, int row, std::string_view text);
void con_clear_work_area();

// Shows a typed character at the cursor and saves the cursor behind it.
void con_echo(char c);

// Where input goes on after a key bar has been redrawn.
extern int prompt_col;
extern int prompt_row;

// Makes this the prompt position and puts the cursor there.
void con_set_prompt(int col, int row);
void con_return_to_prompt();
