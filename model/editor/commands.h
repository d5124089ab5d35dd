// The function keys that do the same on both screens. Each draws over the page.
#pragma once

void edit_help_command();
void edit_read_command();
void edit_write_command();
void edit_load_command();
void edit_init_command();
void edit_exit_command();

// Init: the standard data, every row shown, and the first page of the ID screen.
void img_init_defaults();
