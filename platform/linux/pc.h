// The PC that the programs believe they run on. It has one thread: an interrupt happens only while
// the program waits, and only one for each wait, so the main line gets its turn between two.
#pragma once

#include "platform/interrupts.h"
#include "platform/linux/console_grid.h"
#include "platform/linux/file_system.h"
#include "platform/linux/host.h"
#include "platform/linux/uart8250.h"

#include <array>
#include <deque>
#include <optional>

// The platform calls go to the one that exists.
class Pc {
public:
    Pc(Host& surroundings, FileSystem& drives);
    Pc(const Pc&) = delete;
    Pc& operator=(const Pc&) = delete;
    virtual ~Pc();

    static Pc& current();

    void wait(Host::Waiting waiting);
    std::uint8_t read_key();

    // Virtual, so that a test can watch the ports.
    virtual std::uint8_t read_port(std::uint16_t port);
    virtual void write_port(std::uint16_t port, std::uint8_t value);

    // A program uses one port, so there is one UART: that of the port last asked for.
    std::uint16_t com_base(int com_port);

    Host& host;
    FileSystem& files;
    ConsoleGrid screen;
    std::array<InterruptHandler, 256> vectors{};
    std::deque<Keystroke> keys;
    TimeOfDay time_of_day;

private:
    struct ComPort {
        std::uint16_t base;
        int irq;
        Uart8250 uart;

        bool answers_at(int port) const
        {
            return port >= base && port < base + Uart8250::REGISTER_COUNT;
        }
    };

    void raise_irq(int irq);
    void handle_ctrl_c();

    std::optional<ComPort> com_;
    std::optional<std::uint8_t> second_key_byte_;
    std::uint8_t irq_mask_ = 0xB8; // as the BIOS leaves it, with both serial lines masked
    bool irq_in_service_ = false;
    std::uint8_t speaker_control_ = 0;
};
