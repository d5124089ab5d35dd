// The real-mode machine, as machine.S offers it to C++.
#pragma once

#include "platform/interrupts.h"
#include "platform/text.h"

#include <array>
#include <cstdint>

struct FarPointer {
    std::uint16_t offset;
    std::uint16_t segment;

    constexpr FarPointer operator+(int bytes) const
    {
        return {static_cast<std::uint16_t>(offset + bytes), segment};
    }
};

// Each has an entry of its own, with its own stack.
enum InterruptEntry : std::uint8_t { ENTRY_TICK, ENTRY_CTRL_C, ENTRY_HARDWARE, ENTRY_COUNT };

extern "C" {

extern const std::uint16_t psp_segment;
extern const std::uint16_t code_segment;
extern const std::uint16_t data_segment;

// The entries' offsets in the code segment, and the function that each of them calls.
extern const std::array<std::uint16_t, ENTRY_COUNT> interrupt_entries;
extern std::array<InterruptHandler, ENTRY_COUNT> interrupt_handlers;

// A handler for critical errors that makes the DOS call fail.
extern const std::uint16_t critical_error_entry;

// machine.S relies on this order.
struct Registers {
    std::uint16_t ax = 0;
    std::uint16_t bx = 0;
    std::uint16_t cx = 0;
    std::uint16_t dx = 0;
    std::uint16_t si = 0;
    std::uint16_t di = 0;
    std::uint16_t ds = data_segment;
    std::uint16_t es = data_segment;
    std::uint16_t flags = 0;

    bool carry() const { return (flags & 0x01) != 0; }
    bool zero() const { return (flags & 0x40) != 0; }
};

void raise_interrupt(std::uint32_t number, Registers* registers);

// The word at any address of the first megabyte.
std::uint16_t peek(FarPointer address);
}

constexpr std::uint8_t low_byte(int value)
{
    return static_cast<std::uint8_t>(value);
}

constexpr std::uint8_t high_byte(int value)
{
    return low_byte(value >> 8);
}

// A pointer is an offset in the data segment.
inline std::uint16_t offset_of(const void* pointer)
{
    return static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

// A path as DOS wants it, with a zero byte at its end.
using DosPath = FixedText<127>;

// `function` goes into AH.
inline Registers call_interrupt(int number, int function, Registers registers = {})
{
    registers.ax = static_cast<std::uint16_t>(function << 8 | low_byte(registers.ax));
    raise_interrupt(number, &registers);
    return registers;
}

inline Registers call_dos(int function, Registers registers = {})
{
    return call_interrupt(0x21, function, registers);
}

void set_vector(std::uint8_t vector, FarPointer handler);
