// The PC's I/O ports: UART, interrupt controller, timer and speaker.
#pragma once

#include <cstdint>

std::uint8_t port_read(std::uint16_t port);
void port_write(std::uint16_t port, std::uint8_t value);

// The BIOS's base address of COM1 or COM2; 0 when there is no such port.
std::uint16_t port_com_base(int com_port);
