#pragma once

// The model program, from its first question to the exit.
void app_main();
