// User files keep the working image and the row masks. A failure is shown in the error box and
// waits for ESC; success is silent.
#pragma once

#include <cstddef>
#include <string_view>

constexpr std::size_t FILE_NAME_MAX_CHARS = 27;

// The name is as typed; whatever extension it has is replaced.
void ufile_save(std::string_view name);

// Changes nothing unless the whole file could be read. The image itself is not checked.
void ufile_load(std::string_view name);
