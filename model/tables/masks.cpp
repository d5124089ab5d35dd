#include "model/tables/masks.h"

#include <algorithm>

std::array<Mask, ID_FUNCTION_MAX> id_mask;
std::array<Mask, OPTION_COUNT> option_mask;
std::array<int, ID_FUNCTION_MAX> id_visible;
std::array<int, OPTION_COUNT> option_visible;
int id_visible_count;
int option_visible_count;
int page_start;

namespace {

int list_shown_rows(std::span<const Mask> masks, std::span<int> visible)
{
    std::ranges::fill(visible, -1);
    int count = 0;
    for (int row = 0; row < std::ssize(masks); ++row)
        if (masks[row] == 0)
            visible[count++] = row + 1;
    return count;
}

std::span<const int> current_page(std::span<const int> visible, int visible_count)
{
    return visible.subspan(page_start, std::min(PAGE_ENTRIES, visible_count - page_start));
}

} // namespace

std::span<Mask> mask_id_rows()
{
    return std::span(id_mask).first(id_count());
}

void mask_show_all()
{
    id_mask.fill(0);
    option_mask.fill(0);
    mask_rebuild_lists();
}

void mask_rebuild_lists()
{
    id_visible_count = list_shown_rows(mask_id_rows(), id_visible);
    option_visible_count = list_shown_rows(option_mask, option_visible);
}

std::span<const int> mask_id_page()
{
    return current_page(id_visible, id_visible_count);
}

std::span<const int> mask_option_page()
{
    return current_page(option_visible, option_visible_count);
}

void mask_pull_back_option_page()
{
    while (page_start > 0 && page_start >= option_visible_count)
        page_start -= PAGE_ENTRIES;
}
