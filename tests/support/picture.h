// A screen as tests compare it: text, with {braces} around what is in reverse video.
#pragma once

#include "platform/linux/console_grid.h"

#include <array>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

struct Placed {
    int col;
    int row;
    std::string text;
};

struct Picture {
    Picture() = default;
    explicit Picture(const ConsoleGrid& grid);
    Picture(std::initializer_list<Placed> texts);

    void place(const Placed& placed);

    // Without the blanks at the end.
    std::string row(int number) const;
    std::string rows(int first, int last) const;
    std::string all() const { return rows(1, ConsoleGrid::ROWS); }

    // Rows 6 to 23 and the key line.
    std::string below_header() const { return rows(6, 23) + rows(25, 25); }

    bool shows(std::string_view text) const;

    std::array<ConsoleGrid::Row, ConsoleGrid::ROWS> cells{};
    ConsoleGrid::Position cursor;
};

using At = ConsoleGrid::Position;
std::ostream& operator<<(std::ostream& out, At position);

inline const std::string RULE(80, '-');

// The box of file names, from `top_row` down to row 23.
void place_file_box(Picture& picture, int top_row);
