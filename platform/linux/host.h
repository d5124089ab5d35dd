// The world around the played PC. The programs get a terminal and real time; tests bring their own.
#pragma once

#include "platform/clock.h"
#include "platform/linux/console_grid.h"

#include <cstdint>
#include <string_view>
#include <variant>

struct TimerTick {};

struct ReceivedByte {
    std::uint8_t value;
    bool framing_error = false;
};

// An extended key has a scan code, and its prefix as the character.
struct Keystroke {
    std::uint8_t character = 0;
    std::uint8_t scan = 0;
    bool operator==(const Keystroke&) const = default;
};

using Event = std::variant<std::monostate, TimerTick, ReceivedByte, Keystroke>;

enum class Parity : std::uint8_t { NONE, ODD, EVEN };

struct LineFormat {
    int baud;
    int data_bits;
    Parity parity;
    int stop_bits;
    bool operator==(const LineFormat&) const = default;
};

// The cable behind the UART. What it receives comes as an event.
class SerialLine {
public:
    virtual ~SerialLine() = default;
    virtual void set_format(LineFormat format) = 0;
    virtual void set_modem_lines(bool dtr, bool rts) = 0;
    virtual bool cts() = 0;
    virtual void send(std::uint8_t byte) = 0;
};

class Host {
public:
    enum class Waiting : std::uint8_t { FOR_ANYTHING, FOR_KEY };

    virtual ~Host() = default;

    // Shows the screen and sleeps until one thing has happened.
    virtual Event wait(const ConsoleGrid& screen, Waiting waiting) = 0;

    virtual TimeOfDay local_time() = 0;
    virtual bool shift_held() = 0;
    virtual void set_speaker(bool on) = 0;

    // Null when there is no such port. The host keeps the line.
    virtual SerialLine* open_port(int com_port) = 0;

    virtual void run_command(const ConsoleGrid& screen, std::string_view command) = 0;

    // Ends the program for a Ctrl-C that nobody has hooked.
    [[noreturn]] virtual void abort_program() = 0;
};
