/*
 * Translates register reads and writes into calls on a serial line. Setting the speed takes an
 * order of writes: the latch bit in line control, the two divisor halves, then line control again
 * with the latch clear, which passes speed and framing on together. Received bytes come in through
 * receive(), which also decides whether to interrupt.
 */
#include "platform/linux/uart8250.h"

#include <utility>

namespace {

enum Offset : std::uint8_t {
    BUFFER = 0,
    INTERRUPT_ENABLE = 1,
    LINE_CONTROL = 3,
    MODEM_CONTROL = 4,
    LINE_STATUS = 5,
    MODEM_STATUS = 6,
};

constexpr int BAUD_AT_DIVISOR_1 = 115200;

constexpr bool bit(std::uint8_t value, int number)
{
    return (value >> number & 1) != 0;
}

constexpr int ON_RECEIVED_DATA = 0;
constexpr int TWO_STOP_BITS = 2;
constexpr int PARITY_ON = 3;
constexpr int PARITY_EVEN = 4;
constexpr int DIVISOR_LATCH = 7;
constexpr int DTR = 0;
constexpr int RTS = 1;
constexpr int OUT2 = 3;
constexpr int FRAMING_ERROR = 3;
constexpr int CTS = 4;

} // namespace

std::uint8_t Uart8250::read(int offset)
{
    switch (offset) {
    case BUFFER:
        return received_;
    case INTERRUPT_ENABLE:
        return interrupt_enable_;
    case MODEM_CONTROL:
        return modem_control_;
    case LINE_STATUS:
        // Reading the status clears the error, so it is reported once. Until then it stays, even
        // if good bytes follow.
        return std::exchange(line_errors_, 0);
    case MODEM_STATUS:
        return line_.cts() ? 1 << CTS : 0;
    default:
        return 0;
    }
}

void Uart8250::write(int offset, std::uint8_t value)
{
    const bool latched = bit(line_control_, DIVISOR_LATCH);
    if (offset == BUFFER && !latched) {
        line_.send(value);
    } else if (offset == BUFFER) {
        divisor_low_ = value;
    } else if (offset == INTERRUPT_ENABLE) {
        (latched ? divisor_high_ : interrupt_enable_) = value;
    } else if (offset == LINE_CONTROL) {
        write_line_control(value);
    } else if (offset == MODEM_CONTROL) {
        modem_control_ = value;
        line_.set_modem_lines(bit(value, DTR), bit(value, RTS));
    }
}

bool Uart8250::receive(ReceivedByte byte)
{
    received_ = byte.value;
    if (byte.framing_error)
        line_errors_ = 1 << FRAMING_ERROR;
    // Both enables are needed: bit 0 of interrupt enable and OUT2, bit 3 of modem control.
    return bit(interrupt_enable_, ON_RECEIVED_DATA) && bit(modem_control_, OUT2);
}

void Uart8250::write_line_control(std::uint8_t value)
{
    line_control_ = value;
    const int divisor = divisor_high_ * 256 + divisor_low_;
    // A divisor that was never set is 0 and must not reach the division below. A low half of 48
    // and a high half of 0 give 115200 / 48 = 2400 baud.
    if (bit(value, DIVISOR_LATCH) || divisor == 0)
        return;

    const Parity parity_when_on = bit(value, PARITY_EVEN) ? Parity::EVEN : Parity::ODD;
    // For example, 0x1A means 7 data bits, even parity and 1 stop bit.
    line_.set_format({.baud = BAUD_AT_DIVISOR_1 / divisor,
                      .data_bits = 5 + (value & 0b11),
                      .parity = bit(value, PARITY_ON) ? parity_when_on : Parity::NONE,
                      .stop_bits = bit(value, TWO_STOP_BITS) ? 2 : 1});
}
