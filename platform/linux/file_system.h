// DOS drives on host directories. No typed path climbs above a drive's root by itself, but symbolic
// links are followed wherever they lead: scripts/run puts the model programs on C: as links.
#pragma once

#include "platform/files.h"

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

using DriveRoots = std::map<char, std::filesystem::path>;

class FileSystem {
public:
    explicit FileSystem(DriveRoots roots) : roots_(std::move(roots)) {}
    virtual ~FileSystem() = default;

    bool has_drive(char drive) const { return roots_.contains(drive); }
    bool is_ready(char drive) const;
    char current_drive() const { return current_drive_; }
    bool select_drive(char drive);

    // In full form.
    std::string directory_of(char drive) const;
    bool change_directory(std::string_view path);

    // Every drive's directory and which drive is current, as one text for a child program.
    std::string position() const;
    void resume_at(std::string_view position);

    // Empty unless the file or directory exists.
    std::optional<std::filesystem::path> host_path(std::string_view path) const;

    OpenedFile create_new(std::string_view path);
    OpenedFile open(std::string_view path, FileAccess access);
    static std::size_t read(FileHandle file, std::span<std::uint8_t> bytes);
    static void cut(FileHandle file);

    // Virtual, so that a test can make the device fail.
    virtual FileError write(FileHandle file, std::span<const std::uint8_t> bytes);
    virtual FileError close(FileHandle file);

    std::optional<FileName> find_first(std::string_view pattern);
    std::optional<FileName> find_next();

private:
    using Names = std::vector<std::string>;

    struct Place {
        char drive;
        Names names; // from the root down
    };

    Names directory_names(char drive) const;
    std::optional<Place> place_of(std::string_view path) const;
    std::optional<std::filesystem::path> host_path(const Place& place) const;
    OpenedFile open_host_file(const std::filesystem::path& path, int flags);

    DriveRoots roots_;
    std::map<char, Names> directories_;
    char current_drive_ = 'C';
    std::deque<std::string> found_;
    std::map<FileHandle, std::filesystem::path> being_written_;
};
