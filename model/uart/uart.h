// The 8250 driver. Receiving is interrupt-driven and holds a single byte.
#pragma once

#include <atomic>
#include <cstdint>

constexpr int COM_DIVISOR = 192; // 600 baud
constexpr int COM_IRQ_PORT1 = 4;
constexpr int COM_IRQ_PORT2 = 3;

// The number of the open port; 0 while there is none. No register may be touched then.
extern std::uint8_t com_port_open;
extern std::uint16_t com_base;

// The hand-over from the receive interrupt. A byte that is not taken in time is overwritten.
extern std::atomic<std::uint8_t> rx_byte;
extern std::atomic<bool> rx_ready;

// Set while image bytes cross the line, when 02h is data and not the box's STX.
extern std::atomic<bool> rx_raw_mode;
extern std::atomic<bool> rx_stx_pending;

// Opens nothing when the BIOS knows no such port.
void com_open(int port, int divisor, int word_length_code, int parity_code, int stop_bits, int irq);
void com_close();

// Does not wait for the transmitter: senders leave a tick between bytes, three character times.
void com_transmit(std::uint8_t byte);

void com_set_rts(bool on);
bool com_cts_is_set();
