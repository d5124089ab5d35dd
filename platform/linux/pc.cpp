/*
 * Plays the PC's keyboard queue, interrupt vectors and I/O ports on top of a host. Events come in
 * through wait(), which queues a key, hands a received byte to the UART or runs the tick handler;
 * the program's handlers are called from inside it. read_key() keeps waiting until the queue has a
 * key. The ports reach a UART only after com_base() has opened a line.
 */
#include "platform/linux/pc.h"

#include <utility>

namespace {

constexpr std::uint16_t PORT_PIC_COMMAND = 0x20;
constexpr std::uint16_t PORT_PIC_MASK = 0x21;
constexpr std::uint16_t PORT_SPEAKER = 0x61;
constexpr std::uint8_t SPEAKER_GATE_AND_DATA = 0x03;
constexpr std::uint8_t OPEN_BUS = 0xFF;
constexpr std::uint8_t CTRL_C = 0x03;

// As in the BIOS. Without a limit, a stray paste would be refused beep by beep for minutes.
constexpr std::size_t KEYBOARD_BUFFER_KEYS = 15;

struct PortWiring {
    std::uint16_t base;
    int irq;
};
constexpr std::array<PortWiring, 2> COM_PORT_TABLE{{{0x3F8, 4}, {0x2F8, 3}}};

Pc* current_pc;

} // namespace

Pc::Pc(Host& surroundings, FileSystem& drives)
    : host(surroundings), files(drives), time_of_day(surroundings.local_time())
{
    current_pc = this;
}

Pc::~Pc()
{
    current_pc = nullptr;
}

Pc& Pc::current()
{
    return *current_pc;
}

void Pc::wait(Host::Waiting waiting)
{
    const Event event = host.wait(screen, waiting);
    if (const auto* key = std::get_if<Keystroke>(&event)) {
        if (keys.size() < KEYBOARD_BUFFER_KEYS)
            keys.push_back(*key);
    } else if (const auto* byte = std::get_if<ReceivedByte>(&event)) {
        if (com_ && com_->uart.receive(*byte))
            raise_irq(com_->irq);
    } else if (std::holds_alternative<TimerTick>(event)) {
        time_of_day = host.local_time();
        if (const InterruptHandler handler = vectors[VECTOR_TIMER_TICK])
            handler();
    }
}

void Pc::raise_irq(int irq)
{
    const InterruptHandler handler = vectors.at(VECTOR_IRQ0 + irq);
    // An interrupt that is refused here is not kept for later. In the initial mask 0xB8, bits 3
    // and 4 are set, so IRQ 3 and IRQ 4 stay shut until the program clears their bits.
    if (handler == nullptr || irq_in_service_ || (irq_mask_ >> irq & 1) != 0)
        return;
    // Set before the call, because the handler itself may write to the command port to clear it.
    // Until such a write, no further IRQ gets through; the timer tick does not pass this way.
    irq_in_service_ = true;
    handler();
}

std::uint8_t Pc::read_key()
{
    // A key with a scan code takes two calls: the first gives its character, the next gives the
    // scan code without waiting.
    if (const auto scan = std::exchange(second_key_byte_, std::nullopt))
        return *scan;

    for (;; handle_ctrl_c()) {
        while (keys.empty())
            wait(Host::Waiting::FOR_KEY);
        const Keystroke key = keys.front();
        keys.pop_front();
        if (key.scan != 0)
            second_key_byte_ = key.scan;
        if (key.character != CTRL_C)
            return key.character;
    }
}

void Pc::handle_ctrl_c()
{
    screen.write("^C\r\n");
    if (const InterruptHandler handler = vectors[VECTOR_CTRL_C])
        handler();
    else
        host.abort_program();
}

std::uint8_t Pc::read_port(std::uint16_t port)
{
    if (com_ && com_->answers_at(port))
        return com_->uart.read(port - com_->base);
    if (port == PORT_PIC_MASK)
        return irq_mask_;
    return port == PORT_SPEAKER ? speaker_control_ : OPEN_BUS;
}

void Pc::write_port(std::uint16_t port, std::uint8_t value)
{
    if (com_ && com_->answers_at(port)) {
        com_->uart.write(port - com_->base, value);
    } else if (port == PORT_PIC_COMMAND) {
        // Whatever the value, a write here ends the interrupt in service.
        irq_in_service_ = false;
    } else if (port == PORT_PIC_MASK) {
        irq_mask_ = value;
    } else if (port == PORT_SPEAKER) {
        speaker_control_ = value;
        host.set_speaker((value & SPEAKER_GATE_AND_DATA) == SPEAKER_GATE_AND_DATA);
    }
}

std::uint16_t Pc::com_base(int com_port)
{
    const PortWiring wiring = COM_PORT_TABLE.at(com_port - 1);
    // The UART holds a reference to its line, so it goes before the host opens another. If that
    // fails, its ports read as open bus.
    com_.reset();
    SerialLine* line = host.open_port(com_port);
    if (line == nullptr)
        return 0;
    com_.emplace(ComPort{wiring.base, wiring.irq, Uart8250(*line)});
    return wiring.base;
}
