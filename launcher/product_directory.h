// The directory that holds the model programs.
#pragma once

#include "console/settings_record.h"
#include "platform/text.h"

#include <optional>
#include <string_view>

using ProductPath = FixedText<DIR_FIELD_MAX_CHARS>;

// Empty only when there is no settings file; a file without a usable path gives an empty text.
std::optional<ProductPath> launch_stored_directory();

// Makes the directory and its drive current. False after the user has seen why that failed.
bool launch_enter_directory(std::string_view dir_field);
