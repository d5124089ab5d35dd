// The rules of a POCSAG address. Its low three bits are its frame, and the image has room for one
// frame only, so Code11 and Code12 always share it.
#pragma once

#include "model/profiles/band_profile.h"

#include <cstdint>

constexpr std::int32_t CODE_MIN = 8;
constexpr std::int32_t CODE_LIMIT = 2097152;
constexpr int FRAME_COUNT = 8;

// On the air these addresses could not be told from the idle and synchronisation codewords.
constexpr Range POCSAG_IDLE_BLOCK{2007664, 2007671};
constexpr Range POCSAG_SYNC_BLOCK{2045056, 2045063};

constexpr int code_frame(std::int32_t code)
{
    return code % FRAME_COUNT;
}

bool code_is_valid(std::int32_t code);

// A code past the top or in a reserved block becomes that frame of the next valid block.
std::int32_t code_skip_reserved(std::int32_t value, int frame);

std::int32_t code_move_to_frame(std::int32_t code, int frame);

// The text of ID_CODE11 or ID_CODE12 as a number.
std::int32_t code_value(int number);
void code_set_value(int number, std::int32_t code);
