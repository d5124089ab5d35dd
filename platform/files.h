// Binary files, named by DOS paths that are relative to the current drive and directory.
#pragma once

#include "platform/text.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

enum class FileHandle : int {};
enum class FileAccess : std::uint8_t { READ_ONLY, READ_WRITE };
// clang-format off
enum class [[nodiscard]] FileError : std::uint8_t { NONE, EXISTS, DEVICE_FULL, OTHER };
// clang-format on

struct OpenedFile {
    FileError error;
    FileHandle handle{};
};

// Fails with EXISTS rather than touch a file that is already there.
OpenedFile file_create_new(std::string_view path);
OpenedFile file_open(std::string_view path, FileAccess access);

// The number of bytes read: fewer than asked at the end of the file or after an error.
std::size_t file_read(FileHandle file, std::span<std::uint8_t> bytes);

// Fails unless every byte was stored.
FileError file_write(FileHandle file, std::span<const std::uint8_t> bytes);

// Makes the file end at the current position.
void file_cut(FileHandle file);

FileError file_close(FileHandle file);

// In capitals, as in "RZ-7K4RE.EXE".
using FileName = FixedText<12>;

// Normal files only, in the directory's own order. One search at a time.
std::optional<FileName> file_find_first(std::string_view pattern);
std::optional<FileName> file_find_next();

// For a record that is laid out in memory as it is in its file.
template <typename Record>
std::span<std::uint8_t> file_bytes_of(Record& record)
{
    static_assert(alignof(Record) == 1, "a record of single bytes has no padding or byte order");
    return {reinterpret_cast<std::uint8_t*>(&record), sizeof record};
}
