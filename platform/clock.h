#pragma once

#include <cstdint>

struct TimeOfDay {
    std::uint8_t hour;
    std::uint8_t minute;
    std::uint8_t second;
    std::uint8_t hundredths;
};

// Local time. It moves only on a timer tick.
TimeOfDay clock_time_of_day();
