#pragma once

#include "platform/linux/descriptor.h"

#include <string>

struct PseudoTerminal {
    // Throws when the host has none to give.
    PseudoTerminal();

    Descriptor master;
    std::string device;

    // Kept open, so that the master does not hang up between two of the device's users.
    Descriptor slave;
};
