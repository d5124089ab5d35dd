#include "console/tick.h"

#include "platform/interrupts.h"

namespace {

SavedVector tick_old_handler;

} // namespace

void tick_install()
{
    tick_old_handler = interrupt_hook(VECTOR_TIMER_TICK, tick_isr);
}

void tick_remove()
{
    interrupt_restore(VECTOR_TIMER_TICK, tick_old_handler);
}

void tick_advance(TickCounter& counter)
{
    // Nothing interrupts the handler, so the load and the store are as good as one step.
    const std::uint16_t ticks = counter;
    if (ticks != UINT16_MAX)
        counter = static_cast<std::uint16_t>(ticks + 1);
}

void tick_wait_until(const TickCounter& counter, int ticks)
{
    while (counter < ticks)
        platform_idle();
}
