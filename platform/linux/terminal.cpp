#include "platform/linux/terminal.h"

#include "platform/linux/terminal_mode.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include <linux/tiocl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Shift as such, the left one and the right one; the keymap decides which of them it uses.
constexpr int CONSOLE_SHIFT_BITS = 1 << 0 | 1 << 4 | 1 << 5;

// A terminal on a serial line does not know its size.
constexpr WindowSize USUAL_SIZE{80, 24};

// Steady typing would keep a sequence that never ends alive. Input that is already waiting is read
// first, so a long report that comes in one piece is still dropped whole.
constexpr std::chrono::seconds LONGEST_SEQUENCE(2);

WindowSize window_size()
{
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0)
        return USUAL_SIZE;
    return {.cols = size.ws_col, .rows = size.ws_row};
}

bool linux_console_shift_held()
{
    char request_and_answer = TIOCL_GETSHIFTSTATE;
    return ioctl(STDIN_FILENO, TIOCLINUX, &request_and_answer) == 0 &&
           (request_and_answer & CONSOLE_SHIFT_BITS) != 0;
}

} // namespace

Terminal::Terminal(std::string term) : term_(std::move(term)), decoder_(term_)
{
    terminal_take();
}

void Terminal::show(const ConsoleGrid& screen)
{
    if (terminal_needs_repaint())
        painter_.resize(window_size());
    terminal_write(painter_.paint(screen));
}

std::optional<Keystroke> Terminal::read_key()
{
    char byte = 0;
    const ssize_t count = read(STDIN_FILENO, &byte, 1);
    if (count < 0 && (errno == EINTR || errno == EAGAIN))
        return std::nullopt;
    if (count <= 0)
        std::exit(EXIT_FAILURE);

    last_input_ = Clock::now();
    if (byte == '\x1b')
        sequence_start_ = last_input_;
    const auto key = decoder_.feed(byte);
    if (decoder_.speaks_kitty())
        terminal_report_all_keys();
    return key;
}

Terminal::Clock::time_point Terminal::key_deadline() const
{
    const auto patience = decoder_.patience();
    if (!patience)
        return Clock::time_point::max();
    return std::min(last_input_ + *patience, sequence_start_ + LONGEST_SEQUENCE);
}

std::optional<Keystroke> Terminal::finish_key()
{
    return Clock::now() >= key_deadline() ? decoder_.give_up() : std::nullopt;
}

bool Terminal::shift_held() const
{
    return decoder_.shift_held() || linux_console_shift_held();
}

void Terminal::lend(const std::function<pid_t()>& start_child)
{
    terminal_lend(start_child);
    decoder_ = KeyDecoder(term_);
}
