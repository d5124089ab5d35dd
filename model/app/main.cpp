/*
 * Program entry: runs app_main through platform_run and returns its result.
 */
#include "model/app/app.h"
#include "platform/process.h"

int main()
{
    return platform_run(app_main);
}
