// What the launcher and the file dialog have in common: the box of file names, the directory
// prompt and the question about a drive that is not ready.
#pragma once

#include "platform/files.h"

#include <span>
#include <string_view>

constexpr std::size_t ENTRY_MAX_CHARS = 31;

constexpr std::string_view DIRECTORY_TITLE = "ENTER PAGECRAFTMASTER DIRECTORY";
constexpr std::string_view DIRECTORY_PROMPT = "DIR : ";
constexpr std::string_view ABORT_RETRY_KEYS = "AaRr\x1B";

constexpr FixedText<25> not_ready_text(char drive)
{
    FixedText<25> text("Not ready reading drive ");
    text.append(drive);
    return text;
}

// Fills `slots` with the names of the matching files, without their extensions, until the files
// or the slots run out. Returns the slots in use.
std::span<const FileName> con_list_files(std::string_view pattern, std::span<FileName> slots);

// The box reaches from `top_row` to the bottom of the work area; the row below `top_row` is left
// for a prompt. `move` is the program's own form of the cursor move.
void con_draw_file_box(void (*move)(int col, int row), int top_row,
                       std::span<const FileName> names);
