#pragma once

#include "platform/linux/host.h"

#include <string_view>
#include <vector>

// Characters stand for themselves; the other keys are {F1} to {F10}, {S-F1} to {S-F10}, {ESC},
// {^C} and {UP}, which has the prefix E0h.
std::vector<Keystroke> keys_of(std::string_view script);
