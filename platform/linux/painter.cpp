/*
 * Compares the grid with the one painted last and builds the escape sequences for the difference.
 * paint() finds the rows that changed, paint_row() narrows each to its changed stretch, and
 * move_to() turns grid rows into window rows. After a resize there is no last grid, so the window
 * is cleared first.
 */
#include "platform/linux/painter.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int FEWEST_ROWS = ConsoleGrid::ROWS - 1;

constexpr std::string_view CLEAR = "\x1b[0m\x1b[H\x1b[2J";
constexpr std::string_view NORMAL = "\x1b[0m";
constexpr std::string_view REVERSE = "\x1b[7m";
constexpr std::string_view TOO_SMALL = "Please make this window at least 80 x 24.";

// Most terminals open with 24 rows. Row 1 is only ever a rule, so that is the one to go.
int hidden_rows(WindowSize size)
{
    return size.rows == FEWEST_ROWS ? 1 : 0;
}

} // namespace

void Painter::resize(WindowSize size)
{
    size_ = size;
    shown_.reset();
}

std::string Painter::paint(const ConsoleGrid& grid)
{
    const bool whole = !shown_;
    // After a clear, a fresh grid stands in for the old one, so only rows that differ from it are
    // sent.
    const ConsoleGrid before = std::exchange(shown_, grid).value_or(ConsoleGrid());
    std::string output(whole ? CLEAR : "");
    // The message goes out once, with the clear; later paints then send nothing until a resize.
    if (size_.cols < ConsoleGrid::COLS || size_.rows < FEWEST_ROWS)
        return whole ? output.append(TOO_SMALL) : output;

    for (int row = 1 + hidden_rows(size_); row <= ConsoleGrid::ROWS; ++row)
        if (before.row(row) != grid.row(row))
            output += paint_row(before.row(row), grid.row(row), row);
    if (!output.empty() || before.cursor() != grid.cursor())
        output += move_to(grid.cursor().col, grid.cursor().row);
    return output;
}

// From the first cell that differs to the last.
std::string Painter::paint_row(const ConsoleGrid::Row& before, const ConsoleGrid::Row& after,
                               int row) const
{
    const auto* first = std::ranges::mismatch(after, before).in1;
    const auto* end = std::mismatch(after.rbegin(), after.rend(), before.rbegin()).first.base();

    std::string output = move_to(static_cast<int>(first - after.begin()) + 1, row);
    bool reverse = false;
    for (const auto* cell = first; cell != end; ++cell) {
        if (std::exchange(reverse, cell->reverse) != cell->reverse)
            output += reverse ? REVERSE : NORMAL;
        output += cell->character;
    }
    return reverse ? output.append(NORMAL) : output;
}

std::string Painter::move_to(int col, int row) const
{
    // In a window of 24 rows, grid row 25 lands on 24. A cursor on the hidden row 1 would get 0,
    // so it is held at 1.
    const int window_row = std::max(1, row - hidden_rows(size_));
    return "\x1b[" + std::to_string(window_row) + ';' + std::to_string(col) + 'H';
}
