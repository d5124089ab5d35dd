/*
 * Converts between screens and the text that tests compare. A Picture is filled from a ConsoleGrid
 * or from placed strings, and row() and rows() turn its cells back into text, so both kinds
 * compare as strings. Rows and columns count from 1 outside and from 0 in `cells`.
 */
#include "tests/support/picture.h"

#include <utility>

Picture::Picture(const ConsoleGrid& grid) : cursor(grid.cursor())
{
    for (int number = 1; number <= ConsoleGrid::ROWS; ++number)
        cells.at(number - 1) = grid.row(number);
}

Picture::Picture(std::initializer_list<Placed> texts)
{
    for (const Placed& placed : texts)
        place(placed);
}

void Picture::place(const Placed& placed)
{
    int col = placed.col;
    bool reverse = false;
    for (const char c : placed.text) {
        // Braces switch reverse video and take up no column.
        if (c == '{' || c == '}')
            reverse = c == '{';
        else
            cells.at(placed.row - 1).at(col++ - 1) = {c, reverse};
    }
}

std::string Picture::row(int number) const
{
    std::string text;
    bool reverse = false;
    for (const ConsoleGrid::Cell cell : cells.at(number - 1)) {
        // exchange() returns the old state and stores the new one, so `reverse` already tells
        // which brace to add.
        if (std::exchange(reverse, cell.reverse) != cell.reverse)
            text += reverse ? '{' : '}';
        text += cell.character;
    }
    if (reverse)
        text += '}';
    // On an all-blank row the search gives npos, and npos + 1 is 0, so everything goes. Reversed
    // blanks at the end stay, protected by the closing brace.
    return text.erase(text.find_last_not_of(' ') + 1);
}

std::string Picture::rows(int first, int last) const
{
    std::string text;
    for (int number = first; number <= last; ++number)
        text += std::to_string(number) + (number < 10 ? " |" : "|") + row(number) + '\n';
    return text;
}

bool Picture::shows(std::string_view text) const
{
    return all().find(text) != std::string::npos;
}

std::ostream& operator<<(std::ostream& out, At position)
{
    return out << '(' << position.col << ',' << position.row << ')';
}

void place_file_box(Picture& picture, int top_row)
{
    for (int row = top_row; row <= 23; ++row) {
        // The box spans columns 10 to 69, with its "=" line two rows below the top.
        const char fill = row == top_row || row == 23 ? '*' : row == top_row + 2 ? '=' : ' ';
        picture.place({10, row, '*' + std::string(58, fill) + '*'});
    }
}
