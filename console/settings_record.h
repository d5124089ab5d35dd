// The settings file. Both programs read it, each its own share, and neither writes it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

constexpr std::string_view SETTINGS_FILE_NAME = "kvset.dat";
constexpr std::size_t DIR_FIELD_MAX_CHARS = 47;

struct SettingsRecord {
    std::int8_t com_port; // 1 or 2 as a number, not as a digit
    std::int8_t path_length;
    std::array<char, DIR_FIELD_MAX_CHARS> path; // the product directory, without a terminator
};
