#pragma once

#include <cstdint>

enum FileDialogMode : std::uint8_t { FDLG_LOAD = 1, FDLG_SAVE = 2 };

// Asks for a name and loads or saves that user file. The drive and the directory are afterwards
// the ones that were current before.
void fdlg_file_dialog(FileDialogMode mode);
