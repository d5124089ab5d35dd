// Which rows the editor pages show. A hidden row keeps its value and is written like any other.
#pragma once

#include "model/tables/id_functions.h"
#include "model/tables/options.h"

#include <array>
#include <cstdint>
#include <span>

constexpr int PAGE_ENTRIES = 8;

// 0 shows the row. The program hides one with 1, but a user file can bring any value.
using Mask = std::int16_t;

extern std::array<Mask, ID_FUNCTION_MAX> id_mask;
extern std::array<Mask, OPTION_COUNT> option_mask;

// The numbers of the shown rows in ascending order, then -1.
extern std::array<int, ID_FUNCTION_MAX> id_visible;
extern std::array<int, OPTION_COUNT> option_visible;
extern int id_visible_count;
extern int option_visible_count;

// Where the current page starts in the visible list. Always 0 on the ID screen.
extern int page_start;

// The masks of the ID functions that are in use.
std::span<Mask> mask_id_rows();

void mask_show_all();

// Must follow every change of a mask.
void mask_rebuild_lists();

// The numbers of the rows on the current page.
std::span<const int> mask_id_page();
std::span<const int> mask_option_page();

// Goes back to the last option page that still has entries, if the current one has none.
void mask_pull_back_option_page();
