#pragma once

#include "platform/text.h"

#include <string_view>

// A text that is being typed at a place on the screen, with the cursor behind it. Which keys it
// takes is up to the loop that owns it.
class EntryField {
public:
    static constexpr std::size_t CAPACITY = 31;

    EntryField(int col, int row, std::size_t limit) : col_(col), row_(row), limit_(limit) {}

    std::string_view text() const { return text_; }
    int number() const { return decimal_value(text_); }
    bool empty() const { return text_.empty(); }
    bool full() const { return text_.size() >= limit_; }
    bool holds_number_up_to(std::ptrdiff_t last) const { return number() >= 1 && number() <= last; }

    // Takes a text without showing it.
    void assign(std::string_view text) { text_ = text; }

    // Beeps when the field is full.
    void type(char c);

    // These erase the rest of the row.
    void backspace();
    void clear();
    void refuse();

    // For a field with something to its right.
    void backspace_one_cell();

private:
    int col_;
    int row_;
    std::size_t limit_;
    FixedText<CAPACITY> text_;
};
