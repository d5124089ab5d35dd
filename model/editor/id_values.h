// The changes to the ID functions. Each keeps the texts, the image and its checksum together.
#pragma once

#include "model/tables/messages.h"

#include <string_view>

// These take a field that is not empty, and change nothing when they refuse it.
Status edit_commit_code11(std::string_view field);
Status edit_commit_code12(std::string_view field);
Status edit_commit_frequency(std::string_view field);
void edit_commit_accessory(int number, std::string_view field);

// Moves the codes on to those of the next pager of a CD+1 or CD+8 series.
void edit_sequential_step();
