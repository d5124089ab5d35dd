// Questions, banners and messages. None of them reads a key; each leaves the cursor, saved, where
// its caller goes on.
#pragma once

#include "model/tables/messages.h"

#include <string_view>

void scr_freq_data_prompt();
void scr_com_port_prompt();

// Shows the typed digit in place of the port number.
void scr_com_port_digit(char digit);

void scr_init_confirm();
void scr_read_write_confirm(bool write);
void scr_exit_confirm();
void scr_help_page();

void scr_now_reading();

// Takes the answered question away and leaves its banner standing.
void scr_write_confirmed();

constexpr int WRITING_BAR_CELLS = 11;
void scr_now_writing();
void scr_shorten_writing_bar(int cells_left);

void scr_low_voltage_box();
void scr_error_box(ErrorCode index);
void scr_error_message(std::string_view message);

// Adds " (D BAND)" to the message in the error box.
void scr_add_band_to_error(char band_letter);
