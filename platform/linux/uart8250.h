// The registers of an 8250, played on a serial line.
#pragma once

#include "platform/linux/host.h"

#include <cstdint>

class Uart8250 {
public:
    static constexpr int REGISTER_COUNT = 8;

    explicit Uart8250(SerialLine& line) : line_(line) {}

    std::uint8_t read(int offset);
    void write(int offset, std::uint8_t value);

    // True when the byte raises the interrupt line.
    bool receive(ReceivedByte byte);

private:
    void write_line_control(std::uint8_t value);

    SerialLine& line_;
    std::uint8_t received_ = 0;
    std::uint8_t interrupt_enable_ = 0;
    std::uint8_t line_control_ = 0;
    std::uint8_t modem_control_ = 0;
    std::uint8_t line_errors_ = 0;
    std::uint8_t divisor_low_ = 0;
    std::uint8_t divisor_high_ = 0;
};
