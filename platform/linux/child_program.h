#pragma once

#include "platform/linux/file_system.h"

#include <string_view>

#include <sys/types.h>

// Starts COMSPEC, or else a command.com, with "/c" and the command. Where there is neither, as is
// usual here, it starts the program that the command names. No shell is ever involved.
// Gives the process id, or -1.
pid_t child_start(const FileSystem& files, std::string_view command);
