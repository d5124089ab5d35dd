/*
 * Collects file names into slots that the caller owns and draws them in a framed box, five to a
 * row. The box is drawn through the caller's own cursor move, and each piece is printed where that
 * move left the cursor.
 */
#include "console/file_screens.h"

#include "console/console.h"

namespace {

constexpr int BOX_LEFT = 10;
constexpr int BOX_RIGHT = 69;
constexpr int BOX_WIDTH = BOX_RIGHT - BOX_LEFT + 1;

constexpr int FIRST_NAME_COL = 15;
constexpr int NAME_PITCH = 10;
constexpr int NAMES_PER_ROW = 5;

} // namespace

std::span<const FileName> con_list_files(std::string_view pattern, std::span<FileName> slots)
{
    std::size_t count = 0;
    for (auto name = file_find_first(pattern); name && count < slots.size();
         name = file_find_next())
        slots[count++] = text_before(*name, '.');
    // The result views the caller's slots, so it is valid only as long as they are.
    return slots.first(count);
}

void con_draw_file_box(void (*move)(int col, int row), int top_row, std::span<const FileName> names)
{
    for (const int row : {top_row, WORK_AREA_BOTTOM}) {
        move(BOX_LEFT, row);
        con_repeat('*', BOX_WIDTH);
    }
    for (int row = top_row + 1; row < WORK_AREA_BOTTOM; ++row) {
        for (const int col : {BOX_LEFT, BOX_RIGHT}) {
            move(col, row);
            con_print("*");
        }
    }
    move(BOX_LEFT + 1, top_row + 2);
    con_repeat('=', BOX_WIDTH - 2);

    int place = 0;
    for (const FileName& name : names) {
        // With top_row 10, place 7 lands in column 15 + 10 * 2 = 35 of row 13 + 1 = 14. Fifty
        // names fill rows 13 to 22, just above the bottom edge in row 23.
        move(FIRST_NAME_COL + NAME_PITCH * (place % NAMES_PER_ROW),
             top_row + 3 + place / NAMES_PER_ROW);
        con_print(name);
        ++place;
    }
}
