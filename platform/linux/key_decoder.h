// Turns what a terminal sends into the PC's keystrokes. Whatever it does not know is dropped whole.
#pragma once

#include "platform/linux/host.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

class KeyDecoder {
public:
    // `term` is the value of TERM: the same sequence means different keys in different terminals.
    explicit KeyDecoder(std::string_view term) : rxvt_(term.starts_with("rxvt")) {}

    std::optional<Keystroke> feed(char byte);

    // While a sequence is unfinished: how long to wait for its next byte before give_up().
    std::optional<std::chrono::milliseconds> patience() const;

    // An ESC that nothing followed is the key itself.
    std::optional<Keystroke> give_up();

    // Whether the terminal has answered the query for the kitty keyboard protocol.
    bool speaks_kitty() const { return speaks_kitty_; }

    // Known only under that protocol.
    bool shift_held() const { return left_shift_ || right_shift_; }

private:
    std::optional<Keystroke> decode(std::string_view parameters, char final_byte);
    std::optional<Keystroke> numbered_function_key(int number, bool shifted) const;
    void follow_shift(int code, bool released, bool shifted);

    bool rxvt_;
    std::string sequence_;
    bool speaks_kitty_ = false;
    bool left_shift_ = false;
    bool right_shift_ = false;
};
