// A simulated pager. It shares no code with the programs, so it can catch their mistakes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

struct Pager {
    using Image = std::array<std::uint8_t, 70>;

    struct Clock {
        int hour;
        int minute;
        int second;
        bool operator==(const Clock&) const = default;
    };

    Image image{};
    std::optional<Clock> clock; // as last set
    bool low_cell = false;
};

// As it leaves the works: Code11 1234560, at the low edge of its band. Throws for an unknown band.
Pager pager_of_band(char band);

// The image with the checksum that fits it.
Pager::Image sealed(Pager::Image image);
