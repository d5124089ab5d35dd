#include "model/uart/uart.h"

#include "model/uart/sender.h"
#include "platform/interrupts.h"
#include "platform/ports.h"

std::uint8_t com_port_open;
std::uint16_t com_base;
std::atomic<std::uint8_t> rx_byte;
std::atomic<bool> rx_ready;
std::atomic<bool> rx_raw_mode;
std::atomic<bool> rx_stx_pending;

namespace {

enum Register : std::uint8_t {
    DATA = 0,
    IER = 1,
    LCR = 3,
    MCR = 4,
    LSR = 5,
    MSR = 6,
    DIVISOR_LOW = 0,
    DIVISOR_HIGH = 1,
};

constexpr int IER_RECEIVED_DATA = 0x01;
constexpr int LCR_TWO_STOP_BITS = 0x04;
constexpr int LCR_PARITY_SHIFT = 3;
constexpr int LCR_DIVISOR_LATCH = 0x80;
constexpr int MCR_DTR = 0x01;
constexpr int MCR_RTS = 0x02;
constexpr int MCR_OUT2 = 0x08; // connects the UART to its interrupt line
constexpr int LSR_LINE_ERRORS = 0x0E;
constexpr int MSR_CTS = 0x10;

constexpr std::uint16_t PIC_COMMAND = 0x20;
constexpr std::uint16_t PIC_MASK = 0x21;
constexpr std::uint8_t PIC_END_OF_INTERRUPT = 0x20;

constexpr std::uint8_t STX = 0x02;
constexpr std::uint8_t EOT = 0x04;
constexpr std::uint8_t ACK = 0x06;
constexpr int EOT_WINDOW_TICKS = 3;

std::uint8_t com_irq_vector;
std::uint8_t com_irq_mask_bit;
std::uint8_t com_pic_saved_mask;
SavedVector com_old_handler;

std::uint8_t read_register(Register offset)
{
    return port_read(static_cast<std::uint16_t>(com_base + offset));
}

void write_register(Register offset, int value)
{
    port_write(static_cast<std::uint16_t>(com_base + offset), static_cast<std::uint8_t>(value));
}

void answer(std::uint8_t byte)
{
    tx_queue(byte);
    link_ticks = 0;
}

void receive(std::uint8_t byte)
{
    const bool follows_stx = rx_stx_pending;
    rx_stx_pending = byte == STX && !rx_raw_mode;

    if (rx_stx_pending) {
        answer(ACK);
    } else if (byte == EOT && follows_stx && link_ticks <= EOT_WINDOW_TICKS) {
        answer(EOT);
    } else {
        rx_byte = byte;
        rx_ready = true;
    }
}

void com_rx_isr()
{
    const std::uint8_t byte = read_register(DATA);
    if ((read_register(LSR) & LSR_LINE_ERRORS) == 0)
        receive(byte);
    port_write(PIC_COMMAND, PIC_END_OF_INTERRUPT);
}

void set_line_format(int divisor, int word_length_code, int parity_code, int stop_bits)
{
    write_register(LCR, LCR_DIVISOR_LATCH);
    write_register(DIVISOR_LOW, divisor % 256);
    write_register(DIVISOR_HIGH, divisor / 256);
    write_register(LCR, word_length_code | (stop_bits > 1 ? LCR_TWO_STOP_BITS : 0) |
                            (parity_code & 0b11) << LCR_PARITY_SHIFT);
}

void enable_receive_interrupt()
{
    // An error or an interrupt left over from the port's last user must not block ours.
    read_register(LSR);
    com_pic_saved_mask = port_read(PIC_MASK);
    port_write(PIC_MASK, com_pic_saved_mask & ~com_irq_mask_bit);
    write_register(LSR, 0);
    port_write(PIC_COMMAND, PIC_END_OF_INTERRUPT);
    write_register(IER, IER_RECEIVED_DATA);
}

} // namespace

void com_open(int port, int divisor, int word_length_code, int parity_code, int stop_bits, int irq)
{
    com_base = port_com_base(port);
    com_port_open = com_base == 0 ? 0 : static_cast<std::uint8_t>(port);
    if (!com_port_open)
        return;

    write_register(IER, 0);
    com_irq_vector = static_cast<std::uint8_t>(VECTOR_IRQ0 + irq);
    com_irq_mask_bit = static_cast<std::uint8_t>(1 << irq);
    set_line_format(divisor, word_length_code, parity_code, stop_bits);
    com_old_handler = interrupt_hook(com_irq_vector, com_rx_isr);
    com_set_rts(true);
    write_register(MCR, read_register(MCR) | MCR_DTR | MCR_RTS | MCR_OUT2);
    enable_receive_interrupt();
}

void com_close()
{
    if (!com_port_open)
        return;
    port_write(PIC_MASK, com_pic_saved_mask);
    write_register(IER, 0);
    write_register(MCR, 0);
    interrupt_restore(com_irq_vector, com_old_handler);
    com_port_open = 0;
}

void com_transmit(std::uint8_t byte)
{
    write_register(DATA, byte);
}

void com_set_rts(bool on)
{
    const std::uint8_t lines = read_register(MCR);
    write_register(MCR, on ? lines | MCR_RTS : lines & ~MCR_RTS);
}

bool com_cts_is_set()
{
    return (read_register(MSR) & MSR_CTS) != 0;
}
