#pragma once

#include <algorithm>
#include <chrono>

// 65536 cycles of the PC's 1.193182 MHz timer.
constexpr std::chrono::nanoseconds TICK_PERIOD(54'925'401);

// When the tick after this one is due. The usual small delays of the scheduler do not add up, but
// after a long one the beat starts afresh: a tick that came early would cut a reply window short.
template <typename TimePoint>
TimePoint tick_after(TimePoint was_due, TimePoint now)
{
    constexpr std::chrono::milliseconds DELAY_MADE_UP_FOR(2);
    return std::max<TimePoint>(was_due, now - DELAY_MADE_UP_FOR) + TICK_PERIOD;
}
