#pragma once

#include "model/image/layout.h"

// What the screens edit, user files store and a write sends.
extern PagerImage pager_image;

// What crosses the link. Nothing from the pager reaches pager_image before it was checked here.
extern PagerImage xfer_image;

// The sum of the big-endian words in bytes 4 to 67.
std::uint16_t IMAGE_CHECKSUM(const PagerImage& image);
void img_update_checksum(PagerImage& image);

// Leaves the pager's own bytes and the checksum as they are.
void img_load_default();

// Gives pager_image the form that a pager must receive. xfer_image holds what was just read from
// that pager.
void img_fix_up_for_write();
