// What the launcher draws. None of these reads a key.
#pragma once

#include "platform/files.h"

#include <span>
#include <string_view>

void launch_show_title();

// Expects the cleared screen with the cursor at home.
void launch_draw_frame();

void launch_show_directory_screen(std::string_view field);

// These offer ESC on the key line only while there is something for it to clear.
void launch_update_directory_field(std::string_view field);
void launch_resume_directory_screen(std::string_view field);

void launch_show_not_ready(char drive);
void launch_show_not_exist(std::string_view field);

void launch_show_model_screen(std::span<const FileName> names);
void launch_update_model_field(std::string_view field);
void launch_resume_model_screen(std::span<const FileName> names, std::string_view field);

// Each takes its screen's own texts away; the screen's resume function brings them back.
void launch_ask_exit_on_directory_screen();
void launch_ask_exit_on_model_screen();

void launch_show_loading();
