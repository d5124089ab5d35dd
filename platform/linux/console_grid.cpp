#include "platform/linux/console_grid.h"

#include "platform/linux/fields.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::string_view SEQUENCE_START = "\x1b[";
constexpr int ATTRIBUTES_OFF = 0;
constexpr int ATTRIBUTE_REVERSE = 7;

} // namespace

void ConsoleGrid::write(std::string_view text)
{
    for (const char c : text) {
        // An ESC that starts no sequence is just a character.
        if (sequence_.size() == 1 && c != SEQUENCE_START[1])
            put(std::exchange(sequence_, {})[0]);

        if (sequence_.empty() && c != SEQUENCE_START[0]) {
            put(c);
        } else if (sequence_.size() >= SEQUENCE_START.size() && c >= '@') {
            run_sequence(std::string_view(sequence_).substr(SEQUENCE_START.size()), c);
            sequence_.clear();
        } else {
            sequence_ += c;
        }
    }
}

void ConsoleGrid::put(char c)
{
    if (c == '\b') {
        cursor_.col = std::max(1, cursor_.col - 1);
    } else if (c == '\r') {
        cursor_.col = 1;
    } else if (c == '\n') {
        line_feed();
    } else {
        // The path in a settings file can hold any byte, and none may reach the terminal as a
        // command.
        rows_[cursor_.row - 1][cursor_.col - 1] = {c >= ' ' && c <= '~' ? c : '?', reverse_};
        if (++cursor_.col > COLS) {
            cursor_.col = 1;
            line_feed();
        }
    }
}

void ConsoleGrid::line_feed()
{
    if (cursor_.row < ROWS) {
        ++cursor_.row;
        return;
    }
    std::shift_left(rows_.begin(), rows_.end(), 1);
    rows_.back() = {};
}

void ConsoleGrid::run_sequence(std::string_view parameters, char command)
{
    const int first = number_in(field(parameters, ';', 0));
    switch (command) {
    case 'H':
        cursor_ = {.col = std::clamp(number_in(field(parameters, ';', 1)), 1, COLS),
                   .row = std::clamp(first, 1, ROWS)};
        break;
    case 'J':
        rows_ = {};
        cursor_ = {};
        break;
    case 'K':
        std::fill(rows_[cursor_.row - 1].begin() + cursor_.col - 1, rows_[cursor_.row - 1].end(),
                  Cell{});
        break;
    case 'm':
        // The colour that follows is left to the terminal, so both dark and light ones are
        // readable.
        if (first == ATTRIBUTES_OFF || first == ATTRIBUTE_REVERSE)
            reverse_ = first == ATTRIBUTE_REVERSE;
        break;
    case 's':
        saved_cursor_ = cursor_;
        break;
    case 'u':
        cursor_ = saved_cursor_;
        break;
    default:
        break;
    }
}
