#pragma once

#include "model/tables/masks.h"

#include <span>

// Hides and shows the rows whose numbers are entered, until ESC.
void edit_masks(std::span<Mask> masks, void (*draw_list)());
