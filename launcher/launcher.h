#pragma once

// The launcher, from its title to the exit.
void launch_main();
