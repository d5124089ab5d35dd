// The terminal as the PC's screen and keyboard.
#pragma once

#include "platform/linux/key_decoder.h"
#include "platform/linux/painter.h"

#include <chrono>
#include <functional>
#include <optional>

#include <sys/types.h>

class Terminal {
public:
    using Clock = std::chrono::steady_clock;

    // Throws when there is no terminal.
    explicit Terminal(std::string term);

    void show(const ConsoleGrid& screen);

    // Takes a single byte, so that what is typed for a child program stays for the child. Ends the
    // program when the terminal is gone.
    std::optional<Keystroke> read_key();

    // When finish_key() is due, unless more input comes first.
    Clock::time_point key_deadline() const;
    std::optional<Keystroke> finish_key();

    bool shift_held() const;

    void lend(const std::function<pid_t()>& start_child);

private:
    std::string term_;
    KeyDecoder decoder_;
    Painter painter_;
    Clock::time_point last_input_;
    Clock::time_point sequence_start_;
};
