// The header and the key line that all of the model program's screens share.
#pragma once

// Expects the cleared screen with the cursor at home.
void scr_band_header();

// Where every full screen starts. The others rely on the header that the last of these left.
void scr_begin_full_screen();

// Clears the work area and the key line.
void scr_begin_work_area();

// A key line that offers nothing but ESC.
void scr_escape_key_line();

void scr_function_key_bar();
void scr_shift_key_bar();
void scr_mode_indicator();

// The row of the editors' prompts, and the column behind change_no_text.
constexpr int PROMPT_ROW = 23;
constexpr int ROW_NUMBER_COL = 32;
