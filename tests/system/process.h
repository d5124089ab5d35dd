#pragma once

#include "platform/linux/descriptor.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

inline const std::filesystem::path SOURCE_DIRECTORY = PAGECRAFT_SOURCE_DIR;

// Polls; throws with `complaint` when it has waited far longer than anything should take.
void wait_until(const std::function<bool()>& done, const std::function<std::string()>& complaint);

// A child in a session of its own. Its whole process group is ended when this goes.
class Process {
public:
    struct Setup {
        std::vector<std::string> command;
        std::vector<std::string> settings = {}; // each "NAME=value"; none of ours is inherited
        int input = -1;                         // -1: nothing
        int output = -1;                        // also for errors
        bool controlled_by_input = false;       // the input is a terminal that may send signals
    };

    explicit Process(const Setup& setup);
    Process(const Process&) = delete;
    ~Process();

    pid_t pid() const { return pid_; }
    bool ended();

    // Gives the wait status.
    int wait();

private:
    pid_t pid_;
    std::optional<int> status_;
};

struct Pipe {
    Pipe();
    Descriptor read_end;
    Descriptor write_end;
};

// Without its line feed.
std::string read_line(int fd);
