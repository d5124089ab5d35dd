/*
 * Starts child programs for the tests, watches them and clears them away. Arguments and
 * environment are laid out before the fork, and the child then sets up its session and its
 * standard streams before it turns into the program. Its exit status is collected once and kept,
 * so that waiting, polling and destruction can follow in any order.
 */
#include "tests/system/process.h"

#include <array>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

std::vector<char*> pointers_to(const std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    // The pointers borrow from the strings, which must outlive them; execvpe wants a null at the
    // end.
    for (const std::string& text : texts)
        pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> environment_with(std::vector<std::string> settings)
{
    // These come after the caller's settings, so a PATH given there is found first.
    for (const std::string name : {"PATH", "HOME"})
        if (const char* value = std::getenv(name.c_str()))
            settings.push_back(name + '=' + value);
    return settings;
}

[[noreturn]] void become(const Process::Setup& setup, char* const* argv, char* const* envp)
{
    const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
    const rlimit no_core{0, 0};
    // The child is killed if the thread that started it ends first.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setrlimit(RLIMIT_CORE, &no_core);
    // A new session makes the child leader of its own group, and only a session leader can take a
    // controlling terminal below.
    setsid();
    // The copies made by dup2 stay open across the exec, while the originals marked close-on-exec
    // do not.
    dup2(setup.input < 0 ? nothing : setup.input, STDIN_FILENO);
    dup2(setup.output < 0 ? nothing : setup.output, STDOUT_FILENO);
    dup2(STDOUT_FILENO, STDERR_FILENO);
    if (setup.controlled_by_input)
        ioctl(STDIN_FILENO, TIOCSCTTY, 0);
    execvpe(argv[0], argv, envp);
    // _exit skips the exit handlers and buffers copied from the parent.
    _exit(127);
}

} // namespace

void wait_until(const std::function<bool()>& done, const std::function<std::string()>& complaint)
{
    const auto deadline = std::chrono::steady_clock::now() + 40s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(complaint());
        std::this_thread::sleep_for(2ms);
    }
}

Process::Process(const Setup& setup)
{
    // Other threads may hold the allocator's lock at the fork, so the child should not have to
    // allocate.
    const std::vector<std::string> environment = environment_with(setup.settings);
    const std::vector<char*> argv = pointers_to(setup.command);
    const std::vector<char*> envp = pointers_to(environment);
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("cannot start " + setup.command[0]);
    if (pid_ == 0)
        become(setup, argv.data(), envp.data());
}

Process::~Process()
{
    // A moment's grace lets an X server remove its socket.
    kill(-pid_, SIGTERM);
    for (int i = 0; i < 100 && !ended(); ++i)
        std::this_thread::sleep_for(2ms);
    // The group may outlive its leader, so it is killed even if the leader has ended.
    kill(-pid_, SIGKILL);
    // The direct kill also reaches a child that has not yet made its own group, and waitpid leaves
    // no zombie.
    if (!ended()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool Process::ended()
{
    // A reaped child cannot be waited for again, so the first status is kept.
    if (int status = 0; !status_ && waitpid(pid_, &status, WNOHANG) == pid_)
        status_ = status;
    return status_.has_value();
}

int Process::wait()
{
    wait_until([&] { return ended(); }, [] { return "the program does not end"; });
    return *status_;
}

Pipe::Pipe()
{
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");
    read_end = Descriptor(ends[0]);
    write_end = Descriptor(ends[1]);
}

std::string read_line(int fd)
{
    std::string line;
    // Reading single bytes leaves whatever follows the line in the pipe for the next reader.
    for (char c = 0; read(fd, &c, 1) == 1 && c != '\n';)
        line += c;
    return line;
}
