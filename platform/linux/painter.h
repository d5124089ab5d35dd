// Brings a terminal's window into line with the console grid, sending only what has changed.
#pragma once

#include "platform/linux/console_grid.h"

#include <optional>
#include <string>

struct WindowSize {
    int cols;
    int rows;
};

class Painter {
public:
    // Also forgets what the window shows, so the next painting is a whole one.
    void resize(WindowSize size);

    // The bytes to send; none when nothing has changed.
    std::string paint(const ConsoleGrid& grid);

private:
    std::string paint_row(const ConsoleGrid::Row& before, const ConsoleGrid::Row& after,
                          int row) const;
    std::string move_to(int col, int row) const;

    WindowSize size_{ConsoleGrid::COLS, ConsoleGrid::ROWS};
    std::optional<ConsoleGrid> shown_;
};
