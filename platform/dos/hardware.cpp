// Ports, interrupt vectors and the time of day.
#include "platform/clock.h"
#include "platform/dos/machine.h"
#include "platform/interrupts.h"
#include "platform/ports.h"

#include <bit>

std::array<InterruptHandler, ENTRY_COUNT> interrupt_handlers;

namespace {

constexpr int DOS_SET_VECTOR = 0x25;
constexpr int DOS_GET_TIME = 0x2C;
constexpr int DOS_BREAK_CHECK = 0x33;
constexpr int DOS_GET_VECTOR = 0x35;

constexpr std::uint16_t BREAK_GET = 0;
constexpr std::uint16_t BREAK_SET = 1;

constexpr FarPointer COM_PORT_TABLE{.offset = 0, .segment = 0x0040};

InterruptEntry entry_for(std::uint8_t vector)
{
    if (vector == VECTOR_TIMER_TICK)
        return ENTRY_TICK;
    return vector == VECTOR_CTRL_C ? ENTRY_CTRL_C : ENTRY_HARDWARE;
}

} // namespace

// With BREAK=ON any DOS call looks for Ctrl-C first, and could end the launcher in the very call
// that takes its tick handler away.
void set_vector(std::uint8_t vector, FarPointer handler)
{
    const std::uint16_t break_check = call_dos(DOS_BREAK_CHECK, {.ax = BREAK_GET}).dx;
    call_dos(DOS_BREAK_CHECK, {.ax = BREAK_SET, .dx = 0});
    call_dos(DOS_SET_VECTOR, {.ax = vector, .dx = handler.offset, .ds = handler.segment});
    call_dos(DOS_BREAK_CHECK, {.ax = BREAK_SET, .dx = break_check});
}

std::uint8_t port_read(std::uint16_t port)
{
    std::uint8_t value = 0;
    asm volatile("inb %1, %0" : "=a"(value) : "d"(port) : "memory");
    return value;
}

void port_write(std::uint16_t port, std::uint8_t value)
{
    asm volatile("outb %0, %1" : : "a"(value), "d"(port) : "memory");
}

std::uint16_t port_com_base(int com_port)
{
    return peek(COM_PORT_TABLE + 2 * (com_port - 1));
}

SavedVector interrupt_hook(std::uint8_t vector, InterruptHandler handler)
{
    const Registers old = call_dos(DOS_GET_VECTOR, {.ax = vector});
    const InterruptEntry entry = entry_for(vector);
    interrupt_handlers[entry] = handler;
    set_vector(vector, {.offset = interrupt_entries[entry], .segment = code_segment});
    return std::bit_cast<SavedVector>(FarPointer{.offset = old.bx, .segment = old.es});
}

void interrupt_restore(std::uint8_t vector, SavedVector saved)
{
    set_vector(vector, std::bit_cast<FarPointer>(saved));
}

// No HLT: a byte that came just before it would be seen only after the next had replaced it.
void platform_idle() {}

TimeOfDay clock_time_of_day()
{
    const Registers time = call_dos(DOS_GET_TIME);
    return {.hour = high_byte(time.cx),
            .minute = low_byte(time.cx),
            .second = high_byte(time.dx),
            .hundredths = low_byte(time.dx)};
}
