// The flags that say what the program is doing.
#pragma once

#include <cstdint>

enum ScreenMode : std::uint8_t { SCREEN_ID, SCREEN_OPTION };

inline bool app_running;
inline ScreenMode screen_mode;

// Clearing it ends the editor's visit. The main loop then draws the page of screen_mode afresh.
inline bool screen_active;

// Chosen once at start: the frequency text takes the place of Accessory-B in the pager.
inline bool freq_data_mode;

// Sequential writing. Never both.
inline bool cd1_mode;
inline bool cd8_mode;
