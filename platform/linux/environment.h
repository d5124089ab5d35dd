// The environment variables that say where the PC's ports and drives are.
#pragma once

#include "platform/linux/file_system.h"

#include <filesystem>
#include <string>

// Empty when it is not set.
std::string environment_value(const std::string& name);

// Whether the launcher started this program.
bool environment_is_inherited();

// Checks the settings and throws a line for the user at the first bad one. Then writes them back
// in a form that a child program, which starts in another directory, understands the same way.
void environment_settle();

std::filesystem::path environment_com_device(int com_port);
FileSystem environment_drives();

// Lets the next child program start on the current drive and in the current directories.
void environment_pass_on(const FileSystem& files);
