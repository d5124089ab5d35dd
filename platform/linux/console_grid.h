// The PC's text screen, with the rules of the DOS ANSI driver. Terminals have other rules, so the
// programs' output goes here and only the result is painted.
#pragma once

#include <array>
#include <string>
#include <string_view>

class ConsoleGrid {
public:
    static constexpr int COLS = 80;
    static constexpr int ROWS = 25;

    struct Cell {
        char character = ' ';
        bool reverse = false;
        bool operator==(const Cell&) const = default;
    };
    using Row = std::array<Cell, COLS>;

    // Counted from 1.
    struct Position {
        int col = 1;
        int row = 1;
        bool operator==(const Position&) const = default;
    };

    void write(std::string_view text);

    const Row& row(int number) const { return rows_.at(number - 1); }
    Position cursor() const { return cursor_; }

private:
    void put(char c);
    void line_feed();
    void run_sequence(std::string_view parameters, char command);

    std::array<Row, ROWS> rows_{};
    Position cursor_;
    Position saved_cursor_;
    bool reverse_ = false;
    std::string sequence_; // an escape sequence that is not complete yet
};
