// The cable to a box: it gives bytes their time on the wire, records them, and can spoil them.
#pragma once

#include "simulator/interface_box.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

// 11 bits at 600 baud.
constexpr SimTime CHARACTER_TIME(18'333'333);

class Cable {
public:
    struct Crossing {
        bool to_box;
        std::uint8_t byte; // as it was sent
        SimTime sent_at;
    };

    // Gets a byte and its place in the transcript, and gives what arrives: none for a lost byte.
    using Fault = std::function<std::optional<std::uint8_t>(std::size_t place, std::uint8_t byte)>;

    // With a character time of zero, a whole answer arrives at once.
    explicit Cable(Pager pager, SimTime character_time = CHARACTER_TIME)
        : box(pager), character_time_(character_time)
    {
    }

    void send_to_box(std::uint8_t byte, SimTime now);

    // Also for a byte that the box sends unasked, such as STX.
    void send_to_pc(std::uint8_t byte, SimTime now);

    // When receive() next has something to do, in either direction.
    std::optional<SimTime> next_arrival() const;

    // Lets the box have what has reached it, and gives one byte that has reached the PC.
    std::optional<std::uint8_t> receive(SimTime now);

    Bytes sent_by_pc() const;

    InterfaceBox box;
    Fault fault;
    std::vector<Crossing> transcript;

private:
    struct Travelling {
        std::uint8_t byte;
        SimTime arrival;
    };

    void send(std::deque<Travelling>& wire, Crossing crossing);

    SimTime character_time_;
    std::deque<Travelling> to_box_;
    std::deque<Travelling> to_pc_;
};
