// One call is one visit: the page is drawn, and keys are handled until one of them needs a redraw,
// the other screen or the end of the program.
#pragma once

void edit_id_screen();
void edit_option_screen();
