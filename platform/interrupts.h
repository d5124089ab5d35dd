#pragma once

#include <cstdint>

constexpr std::uint8_t VECTOR_IRQ0 = 0x08;
constexpr std::uint8_t VECTOR_TIMER_TICK = 0x1C;
constexpr std::uint8_t VECTOR_CTRL_C = 0x23;

// A plain function: the platform saves the registers around it and returns from the interrupt.
using InterruptHandler = void (*)();

// What a vector held, in a form that only the platform can read.
enum class SavedVector : std::uintptr_t {};

// Serves the timer tick, Ctrl-C and one hardware line at a time.
[[nodiscard]] SavedVector interrupt_hook(std::uint8_t vector, InterruptHandler handler);
void interrupt_restore(std::uint8_t vector, SavedVector saved);

// Belongs in every wait loop: where interrupts are only played, this is when they happen.
void platform_idle();
