#include "model/image/codes.h"

#include "model/tables/id_functions.h"

bool code_is_valid(std::int32_t code)
{
    return code >= CODE_MIN && code < CODE_LIMIT && !POCSAG_IDLE_BLOCK.contains(code) &&
           !POCSAG_SYNC_BLOCK.contains(code);
}

std::int32_t code_skip_reserved(std::int32_t value, int frame)
{
    if (value >= CODE_LIMIT)
        return CODE_MIN + frame;
    for (const Range block : {POCSAG_SYNC_BLOCK, POCSAG_IDLE_BLOCK})
        if (block.contains(value))
            return block.high + 1 + frame;
    return value;
}

std::int32_t code_move_to_frame(std::int32_t code, int frame)
{
    return code_skip_reserved(code - code_frame(code) + frame, frame);
}

std::int32_t code_value(int number)
{
    return decimal_value(id_text(number));
}

void code_set_value(int number, std::int32_t code)
{
    id_text(number) = decimal_text(code, CODE_TEXT_DIGITS, '0').view();
}
