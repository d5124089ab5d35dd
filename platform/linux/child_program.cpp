/*
 * Starts a command as a host process in the directory that stands for the current DOS one.
 * child_start() tries the candidates of command_interpreters() in turn until spawn() gives a
 * process id, and then falls back to the command itself as a program. Nobody checks beforehand
 * whether a candidate exists: a failed spawn simply leads to the next.
 */
#include "platform/linux/child_program.h"

#include "platform/linux/environment.h"
#include "platform/linux/fields.h"

#include <vector>

#include <spawn.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view COMMAND_COM = "command.com";

// Unlike execvp, posix_spawn never hands a file that is no program to the shell.
pid_t spawn(const fs::path& program, std::vector<std::string> arguments, const fs::path& directory)
{
    arguments.insert(arguments.begin(), program);
    // The extra null pointer marks the end of the list. The others point into the strings of
    // `arguments`, which must therefore stay unchanged until the spawn.
    std::vector<char*> argv(arguments.size() + 1, nullptr);
    for (std::size_t i = 0; i < arguments.size(); ++i)
        argv[i] = arguments[i].data();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Changes the directory in the child only. A relative program path is then looked up from
    // there.
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    pid_t pid = -1;
    // The error comes back as the return value, and `pid` is unspecified after a failure, hence
    // the explicit -1.
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

// In the order in which they are tried.
std::vector<fs::path> command_interpreters(const FileSystem& files)
{
    std::vector<fs::path> candidates;
    // A COMSPEC that has no host path is tried just as it is written.
    if (const std::string comspec = environment_value("COMSPEC"); !comspec.empty())
        candidates.push_back(files.host_path(comspec).value_or(comspec));
    if (const auto here = files.host_path(COMMAND_COM))
        candidates.push_back(*here);

    const std::string search_path = environment_value("PATH");
    for (const std::string_view directory : fields(search_path, ':'))
        candidates.push_back(fs::path(directory) / COMMAND_COM);
    return candidates;
}

} // namespace

pid_t child_start(const FileSystem& files, std::string_view command)
{
    // A child gets `environ` as it is at the spawn, so this has to come first.
    environment_pass_on(files);
    const fs::path directory = files.host_path(".").value_or("/");
    // The command stays one argument: "dir a:" gives the program's path, "/c" and "dir a:".
    for (const fs::path& interpreter : command_interpreters(files))
        if (const pid_t pid = spawn(interpreter, {"/c", std::string(command)}, directory); pid > 0)
            return pid;

    // The whole command is taken as the program's path here, and no arguments are split off.
    const auto program = files.host_path(command);
    return program ? spawn(*program, {}, directory) : -1;
}
