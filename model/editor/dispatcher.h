// The key loop that both editor screens run.
#pragma once

#include <span>

// What differs between the two screens.
struct EditorScreen {
    void (*draw_page)();
    std::span<const int> (*rows_on_page)();
    void (*page_up)();
    void (*page_down)();

    // These get the number of a row that is on the page.
    bool (*row_is_locked)(int number);
    void (*edit_row)(int number);

    void (*edit_masks)();
    void (*after_masks_changed)();
};

// Digits in a field that takes the number of a row or of a value.
constexpr int NUMBER_DIGITS = 3;

void edit_visit(const EditorScreen& screen);
