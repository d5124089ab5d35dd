#include "platform/linux/terminal_mode.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr std::string_view ENTER_ALTERNATE_SCREEN = "\x1b[?1049h";
constexpr std::string_view LEAVE_ALTERNATE_SCREEN = "\x1b[?1049l";
constexpr std::string_view CLEAR_SCREEN = "\x1b[0m\x1b[H\x1b[2J";
constexpr std::string_view KITTY_QUERY = "\x1b[?u";
constexpr std::string_view KITTY_PUSH = "\x1b[>27u";
constexpr std::string_view KITTY_POP = "\x1b[<u";

constexpr std::array FATAL_SIGNALS{SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT,
                                   SIGBUS,  SIGFPE,  SIGUSR1, SIGSEGV, SIGUSR2, SIGPIPE,
                                   SIGALRM, SIGTERM, SIGXCPU, SIGSYS};

termios found_mode;
std::atomic<bool> lent;
std::atomic<bool> kitty_pushed;
std::atomic<bool> repaint_due;
std::atomic<pid_t> child;
std::atomic<void (*)()> other_give_back;

// A crash may be a stack that has run out.
std::array<char, 65536> signal_stack;

void set_raw_mode()
{
    termios mode = found_mode;
    cfmakeraw(&mode);
    tcsetattr(STDIN_FILENO, TCSANOW, &mode);
    repaint_due = true;
}

void take_keyboard_and_screen()
{
    set_raw_mode();
    terminal_write(ENTER_ALTERNATE_SCREEN);
    terminal_write(KITTY_QUERY);
}

void give_back_keyboard()
{
    if (kitty_pushed.exchange(false))
        terminal_write(KITTY_POP);
    tcsetattr(STDIN_FILENO, TCSANOW, &found_mode);
}

void give_back()
{
    if (const auto action = other_give_back.load())
        action();
    give_back_keyboard();
    // For a terminal with only one screen. After a child, though, the user's own may be showing.
    if (!lent)
        terminal_write(CLEAR_SCREEN);
    terminal_write(LEAVE_ALTERNATE_SCREEN);
}

// While the program was stopped, the shell has had the terminal.
void resume(int /*signal*/)
{
    if (!lent && tcgetpgrp(STDIN_FILENO) == getpgrp())
        set_raw_mode();
}

void wait_for_child()
{
    while (child > 0 && waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    child = 0;
}

// The child goes first, so that nothing paints after the terminal has been given back.
void die_of(int signal)
{
    if (const pid_t pid = child; pid > 0) {
        kill(pid, SIGTERM);
        kill(pid, SIGCONT); // A child that is stopped would never get to it.
    }
    wait_for_child();
    give_back();
    raise(signal);
}

void handle(int signal, void (*handler)(int), unsigned flags)
{
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = static_cast<int>(flags);
    sigfillset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

void install_handlers()
{
    const stack_t stack{
        .ss_sp = signal_stack.data(), .ss_flags = 0, .ss_size = signal_stack.size()};
    sigaltstack(&stack, nullptr);
    for (const int signal : FATAL_SIGNALS)
        handle(signal, die_of, SA_ONSTACK | SA_RESETHAND);

    // A file-size limit then fails the write, and the edits live on.
    const auto carry_on = [](int) {};
    handle(SIGXFSZ, carry_on, SA_RESTART);

    const auto note_repaint = [](int) { repaint_due = true; };
    handle(SIGWINCH, note_repaint, SA_RESTART);
    handle(SIGCONT, resume, SA_RESTART);
    std::atexit(give_back);
}

} // namespace

void terminal_take()
{
    if (isatty(STDOUT_FILENO) == 0 || tcgetattr(STDIN_FILENO, &found_mode) != 0)
        throw std::runtime_error("this program needs a terminal for its input and output");
    install_handlers();
    take_keyboard_and_screen();
}

void terminal_also_give_back(void (*action)())
{
    other_give_back = action;
}

void terminal_report_all_keys()
{
    if (!kitty_pushed.exchange(true))
        terminal_write(KITTY_PUSH);
}

void terminal_lend(const std::function<pid_t()>& start_child)
{
    give_back_keyboard();
    lent = true;
    child = start_child();
    wait_for_child();

    // The child may have left the alternate screen, or not. Leaving it makes the two cases one.
    terminal_write(LEAVE_ALTERNATE_SCREEN);
    take_keyboard_and_screen();
    lent = false;
}

void terminal_write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
        pollfd output{.fd = STDOUT_FILENO, .events = POLLOUT, .revents = 0};
        if (written > 0)
            bytes.remove_prefix(written);
        else if (errno == EAGAIN)
            poll(&output, 1, -1);
        else if (errno != EINTR)
            return; // The terminal is gone; the next read finds that out.
    }
}

bool terminal_needs_repaint()
{
    return repaint_due.exchange(false);
}
