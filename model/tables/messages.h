#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// clang-format off
enum class [[nodiscard]] Status : std::int16_t { OK = 0, FAILED = -1 };
// clang-format on

constexpr Status status_of(bool passed)
{
    return passed ? Status::OK : Status::FAILED;
}

enum ErrorCode : std::uint8_t {
    ERR_COMMUNICATION,
    ERR_MODEL_MISMATCH,
    ERR_SUM_CHECK,
    ERR_LOW_CELL,
    ERR_BAND_MISMATCH,
    ERR_CODES_EQUAL,
    ERR_CODES_NONE,
    ERR_DATA,
};

inline constexpr std::array<std::string_view, 8> error_text{
    "COMMUNICATION ERROR",
    "PAGER MODEL MISMATCH",
    "SUM-CHECK ERROR",
    "PAGER LOW-CELL",
    "FREQUENCY BAND MISMATCH",
    "Code11 IS EQUAL TO Code12",
    "BOTH Code11 AND Code12 ARE 'NONE'.",
    "DATA ERROR",
};

constexpr std::string_view freq_data_question_text = "Write FREQUENCY-DATA on Pager ? (Y or N) : ";
constexpr std::string_view change_no_text = "ENTER CHANGE No. : ";
