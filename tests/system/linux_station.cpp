/*
 * Runs the Linux programs on a pseudo-terminal and plays the terminal itself. A second
 * pseudo-terminal is COM1, with the simulated box at its other end. take_output() gathers what the
 * program writes and interprets it into `picture_` and a few flags, and run_sequence() handles the
 * escape sequences. The checks for soundness compare the terminal modes with those saved before
 * the program started.
 */
#include "tests/system/linux_station.h"

#include "platform/linux/fields.h"

#include <cstring>

#include <fcntl.h>
#include <sys/ioctl.h>

namespace {

bool has_mode(const Descriptor& device, const termios& expected)
{
    termios mode{};
    tcgetattr(device.get(), &mode);
    return std::memcmp(&mode, &expected, sizeof mode) == 0;
}

} // namespace

LinuxStation::LinuxStation(SimTime character_time) : Station("linux")
{
    PseudoTerminal port;
    com1 = port.device;
    // Kept open so that the port's modes can be read before and after the program has used it.
    com1_slave_ = std::move(port.slave);
    box.emplace(std::move(port.master), LiveBox::PLAIN, 'E', character_time);
    settings = {"PAGECRAFT_COM1=" + com1, "PAGECRAFT_DRIVE_C=" + drive_c().string(), "TERM=xterm"};

    // take_output() reads until nothing is left, and would otherwise block there.
    fcntl(terminal.master.get(), F_SETFL, O_NONBLOCK);
    tcgetattr(terminal.slave.get(), &first_mode_);
    tcgetattr(com1_slave_.get(), &first_com1_mode_);
    resize(80, 25);
}

void LinuxStation::start(const std::filesystem::path& path)
{
    const int tty = terminal.slave.get();
    program.emplace(Process::Setup{{path}, settings, tty, tty, sends_signals});
}

void LinuxStation::start_model_alone(const std::string& name)
{
    start(drive_c() / "PAGER" / (name + ".EXE"));
    await("(Y or N) :");
    // The settings file that names COM1 is in C:\PAGER; in C:\ the program asks.
    std::filesystem::remove(drive_c() / "KVSET.DAT");
    press("n", "COM-Port No.");
    press("\r", "ENTER CHANGE No. :");
}

Picture LinuxStation::screen()
{
    take_output();
    return picture_;
}

void LinuxStation::hold_shift(bool held)
{
    // Before the program has asked for them, it has no reason to expect key events for Shift
    // alone.
    wait_until([&] { return take_output(), kitty_depth_ > 0; },
               [] { return "the program has not asked for all key events"; });
    send_bytes(held ? "\x1b[57441;2u" : "\x1b[57441;1:3u");
}

void LinuxStation::send_bytes(std::string_view bytes) const
{
    std::ignore = write(terminal.master.get(), bytes.data(), bytes.size());
}

void LinuxStation::resize(unsigned short cols, unsigned short rows)
{
    // Cleared before the size changes, so that nothing painted for the new size is lost.
    picture_ = {};
    const winsize size{rows, cols, 0, 0};
    ioctl(terminal.master.get(), TIOCSWINSZ, &size);
}

bool LinuxStation::terminal_is_sound()
{
    // The flags are only as recent as the output interpreted so far.
    take_output();
    return has_mode(terminal.slave, first_mode_) && !alternate_screen_ && !reverse_ &&
           kitty_depth_ == 0 && !own_screen_wiped_;
}

bool LinuxStation::com1_is_as_found() const
{
    return has_mode(com1_slave_, first_com1_mode_);
}

void LinuxStation::send(Keystroke key)
{
    // The codes skip 16, hence a table: F6 has scan code 64, index 5, and sends 17; shifted F6 has
    // 89, the same index, and sends "17;2~".
    constexpr std::array NUMBERS{11, 12, 13, 14, 15, 17, 18, 19, 20, 21};
    if (key.scan == 0)
        return send_bytes(std::string(1, static_cast<char>(key.character)));
    const bool shifted = key.scan >= 84;
    send_bytes("\x1b[" + std::to_string(NUMBERS.at(key.scan - (shifted ? 84 : 59))) +
               (shifted ? ";2~" : "~"));
}

void LinuxStation::take_output()
{
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0;
         (count = read(terminal.master.get(), buffer.data(), buffer.size())) > 0;)
        output.append(buffer.data(), count);

    // Goes on where the last call stopped. A sequence cut off at the end of the output stays
    // uninterpreted until the rest arrives.
    for (; interpreted_ < output.size(); ++interpreted_) {
        const char c = output[interpreted_];
        if (output.compare(interpreted_, 2, "\x1b[") == 0) {
            const std::size_t end = output.find_first_of("HJhlmtu", interpreted_);
            if (end == std::string::npos)
                return;
            // Leaves out ESC and the bracket but keeps the final letter: ESC [ 7 m gives "7m".
            run_sequence(output.substr(interpreted_ + 2, end - interpreted_ - 1));
            interpreted_ = end;
        } else if (c == '\x1b' && interpreted_ + 1 == output.size()) {
            return;
        } else if (c >= ' ' && alternate_screen_) {
            // Characters count only on the alternate screen; what is written to the user's own
            // screen stays out of the picture.
            At& cursor = picture_.cursor;
            picture_.cells.at(cursor.row - 1).at(cursor.col++ - 1) = {c, reverse_};
        }
    }
}

void LinuxStation::run_sequence(const std::string& sequence)
{
    // The row comes first in the sequence and the column first in the position: "24;3H" gives
    // column 3, row 24.
    if (sequence.ends_with('H'))
        picture_.cursor = {number_in(field(sequence, ';', 1), 1), number_in(sequence, 1)};
    else if (sequence == "2J" && !alternate_screen_)
        own_screen_wiped_ = true;
    else if (sequence == "2J")
        picture_.cells = {};
    else if (sequence.ends_with('m'))
        reverse_ = sequence == "7m";
    else if (sequence.starts_with("?1049"))
        alternate_screen_ = sequence.ends_with('h');
    else if (sequence == "?u" && !(program && program->ended()))
        send_bytes("\x1b[?0u");
    else if (sequence == ">27u" || sequence == "<u")
        kitty_depth_ += sequence == "<u" ? -1 : 1;
}
