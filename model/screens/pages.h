// The two editor pages, their value prompts and their mask lists.
#pragma once

void scr_id_function_page();
void scr_option_function_page();

// These mark a row of the current page and ask for its value, at VALUE_COL of PROMPT_ROW.
constexpr int VALUE_COL = 26;
void scr_enter_data_prompt(int number);
void scr_select_no_prompt(int number);

constexpr int MASK_NUMBER_COL = 18;
constexpr int MASK_NUMBER_ROW = 22;
void scr_id_mask_list();
void scr_option_mask_list();
