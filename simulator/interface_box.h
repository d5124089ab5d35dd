// The interface box's side of the protocol, without any notion of a wire.
#pragma once

#include "simulator/pager.h"

#include <chrono>
#include <optional>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Since any moment that its user likes, so a virtual clock serves as well as a real one.
using SimTime = std::chrono::nanoseconds;

class InterfaceBox {
public:
    explicit InterfaceBox(Pager inserted) : pager(inserted) {}

    // Gives the answer, which may be none.
    Bytes receive(std::uint8_t byte, SimTime now);

    Pager pager;
    bool low_voltage = false; // shown on CTS

private:
    enum class Expecting : std::uint8_t { COMMAND, IMAGE, CLOCK };

    Bytes run_command(std::uint8_t command);
    Bytes take_image();
    Bytes take_clock();

    Expecting expecting_ = Expecting::COMMAND;
    Bytes collected_;
    SimTime last_byte_at_{};
    std::optional<Pager::Image> uncommitted_;
};
