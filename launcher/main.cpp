/*
 * Program entry: runs launch_main through platform_run and returns its result.
 */
#include "launcher/launcher.h"
#include "platform/process.h"

int main()
{
    return platform_run(launch_main);
}
