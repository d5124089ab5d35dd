/*
 * Turns cursor moves, erasing and reverse video into ANSI sequences and sends them to the screen
 * along with plain text. Moves by con_goto also save the cursor for the Ctrl-C guard, while
 * launch_goto sends the bare move. The prompt position is shared state that con_set_prompt stores
 * and con_return_to_prompt goes back to.
 */
#include "console/console.h"

#include "console/break_guard.h"
#include "platform/screen.h"
#include "platform/text.h"

int prompt_col;
int prompt_row;

namespace {

void move_cursor(int col, int row)
{
    // ANSI takes the row first: column 35, row 11 becomes ESC[11;35H.
    FixedText<15> sequence("\x1b[");
    sequence.append(decimal_text(row));
    sequence.append(';');
    sequence.append(decimal_text(col));
    sequence.append('H');
    screen_write(sequence);
}

} // namespace

void con_print(std::string_view text)
{
    screen_write(text);
}

void con_print_reverse(std::string_view text)
{
    con_reverse();
    screen_write(text);
    con_normal();
}

void con_repeat(char c, int count)
{
    // The buffer holds one screen row, so keep count at 80 or less.
    FixedText<SCREEN_COLS> run;
    for (int i = 0; i < count; ++i)
        run.append(c);
    screen_write(run);
}

void con_rule()
{
    con_repeat('-', SCREEN_COLS);
}

void con_reverse()
{
    screen_write("\x1b[7;30m");
}

void con_normal()
{
    screen_write("\x1b[0;37m");
}

void con_clear_screen()
{
    screen_write("\x1b[2J");
}

void launch_goto(int col, int row)
{
    move_cursor(col, row);
}

void launch_erase_eol()
{
    screen_write("\x1b[0K");
}

void con_goto(int col, int row)
{
    move_cursor(col, row);
    brk_save_cursor();
}

void con_erase_eol()
{
    screen_write("\x1b[K");
}

void con_erase_from(int col, int row)
{
    con_goto(col, row);
    con_erase_eol();
}

void con_print_at(int col, int row, std::string_view text)
{
    // The saved position is the start of the text, not its end; save again before a key is read
    // behind it.
    con_goto(col, row);
    con_print(text);
}

void con_print_reverse_at(int col, int row, std::string_view text)
{
    con_goto(col, row);
    con_print_reverse(text);
}

void con_clear_work_area()
{
    // Leaves the cursor and the saved position at column 1 of row 23.
    for (int row = WORK_AREA_TOP; row <= WORK_AREA_BOTTOM; ++row)
        con_erase_from(1, row);
}

void con_echo(char c)
{
    screen_echo(c);
    brk_save_cursor();
}

void con_set_prompt(int col, int row)
{
    prompt_col = col;
    prompt_row = row;
    con_return_to_prompt();
}

void con_return_to_prompt()
{
    con_goto(prompt_col, prompt_row);
}
