// Files and bytes for tests.
#pragma once

#include "simulator/interface_box.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

// A new directory that goes, with all in it, when this does.
class ScratchDirectory {
public:
    ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ~ScratchDirectory();

    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Creates the directories above the file too.
void write_file(const std::filesystem::path& path, const Bytes& content = {});
Bytes read_file(const std::filesystem::path& path);

Bytes bytes_of(std::string_view text);
Bytes operator+(Bytes left, std::span<const std::uint8_t> right);

// As in "FF 0D".
std::string hex(std::span<const std::uint8_t> bytes);
Bytes from_hex(const std::string& text);
