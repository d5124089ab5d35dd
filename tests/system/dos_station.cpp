/*
 * Runs the DOS programs in DOSBox on a virtual X server and reads their screen from its pixels.
 * start_launcher() brings up the parts in order: a listener for the null modem, the X server,
 * DOSBox, and then the font. learn_font() fills `font_` from a page of known characters, and
 * screen() looks up each cell's pixels there, so no text can be read before the font is learnt.
 * Keys go in through xdotool, one process for each action.
 */
#include "tests/system/dos_station.h"

#include <fstream>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace {

// 80 x 25 cells of 8 x 16 pixels.
constexpr int WIDTH = 640;
constexpr int HEIGHT = 400;
constexpr int BYTES_PER_PIXEL = 4;
constexpr std::chrono::milliseconds FRAME_TIME(14);

// The page that teaches the font has these twice, each time on two rows.
constexpr char FIRST_CHARACTER = '!';
// Two rows of 47 make 94 characters, from "!" (33) to "~" (126).
constexpr int CHARACTERS_PER_ROW = 47;

// The blinking cursor covers these scan lines of its cell.
constexpr std::array CURSOR_LINES{13, 14};

struct Listener {
    Listener() : socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
    {
        // Port 0 lets the system choose a free port, which getsockname() then reports.
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        auto* general = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(socket.get(), general, size) != 0 || listen(socket.get(), 1) != 0 ||
            getsockname(socket.get(), general, &size) != 0)
            throw std::runtime_error("cannot listen for the null modem");
        port = ntohs(address.sin_port);
    }

    Descriptor accept() const
    {
        int fd = -1;
        // The socket does not block, so accept4() returns at once and the wait can give up with a
        // message.
        wait_until(
            [&] { return (fd = accept4(socket.get(), nullptr, nullptr, SOCK_CLOEXEC)) >= 0; },
            [] { return "DOSBox has not connected its null modem"; });
        const int on = 1;
        // Sends single bytes at once instead of gathering them into larger packets.
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        return Descriptor(fd);
    }

    Descriptor socket;
    int port = 0;
};

Bytes font_page()
{
    std::string page;
    for (int i = 0; i < 2 * CHARACTERS_PER_ROW; ++i) {
        page += static_cast<char>(FIRST_CHARACTER + i);
        if ((i + 1) % CHARACTERS_PER_ROW == 0)
            page += "\r\n";
    }
    return bytes_of(page + page);
}

std::string x_key_name(Keystroke key)
{
    // Scan codes from 84 are the shifted function keys: 84 gives shift+F1, and 59 gives F1.
    if (key.scan >= 84)
        return "shift+F" + std::to_string(key.scan - 83);
    if (key.scan != 0)
        return "F" + std::to_string(key.scan - 58);
    const std::map<int, std::string> names{{'\r', "Return"}, {'\b', "BackSpace"}, {0x1B, "Escape"}};
    // A printable character's key symbol is its own code.
    return names.contains(key.character) ? names.at(key.character)
                                         : "0x" + hex({&key.character, 1});
}

} // namespace

void DosStation::start_launcher()
{
    // Must listen before DOSBox starts, as DOSBox makes the connection. It can go at the end of
    // this function, since the accepted connection is a descriptor of its own.
    const Listener null_modem;
    start_x_server();
    start_dosbox(null_modem.port);
    box.emplace(null_modem.accept(), LiveBox::NULL_MODEM, 'E');

    wait_until([&] { return learn_font(); }, [] { return "DOSBox does not show the font page"; });
    await("Press any key");
    // Ends the "pause" that kept the font page on the screen; the commands after it then run.
    send({.character = 'x'});
}

void DosStation::start_x_server()
{
    Pipe display_number;
    // The shell takes the directory as $0, so a blank in its path does no harm. Xvfb writes its
    // display number to standard output, which is the pipe.
    x_server_.emplace(Process::Setup{
        .command = {"sh", "-c",
                    "exec Xvfb -displayfd 1 -screen 0 640x400x24 -nolisten tcp -noreset -nocursor "
                    "-fbdir \"$0\" 2>/dev/null",
                    disk / ""},
        .output = display_number.write_end.get()});
    // While this process held a write end too, reading could not reach the end of the pipe if the
    // server died.
    display_number.write_end = {};
    display_ = "DISPLAY=:" + read_line(display_number.read_end.get());
}

void DosStation::start_dosbox(int null_modem_port)
{
    write_file(drive_c() / "FONT.TXT", font_page());
    std::ofstream configuration(disk / "dosbox.conf");
    configuration << "[sdl]\noutput=surface\nusescancodes=false\n"
                  << "[cpu]\ncycles=fixed 20000\n"
                  << "[mixer]\nnosound=true\n"
                  << "[midi]\nmididevice=none\n"
                  << "[dos]\nkeyboardlayout=us\n"
                  << "[serial]\nserial1=nullmodem server:127.0.0.1 txdelay:1 port:"
                  << null_modem_port << "\n[autoexec]\n@echo off\nmount c \"" << drive_c().string()
                  << "\"\n"
                  << "c:\ncls\ntype font.txt\npause\n";
    // These run after the font page and before the launcher.
    for (const std::string& command : commands_before_launcher)
        configuration << command << '\n';
    configuration << "pagecraf\n";
    // Flushes the file, which DOSBox reads as it starts.
    configuration.close();

    // The window position puts DOSBox's top left pixel at that of the X screen, where
    // glyphs_on_screen() expects it.
    dosbox_.emplace(Process::Setup{{"dosbox", "-conf", disk / "dosbox.conf"},
                                   {display_, "SDL_AUDIODRIVER=dummy", "SDL_VIDEO_WINDOW_POS=0,0",
                                    "HOME=" + (disk / "").string()}});
}

void DosStation::hold_shift(bool held)
{
    xdotool(held ? "keydown" : "keyup", "Shift_L");
}

void DosStation::send(Keystroke key)
{
    xdotool("key", x_key_name(key));
}

void DosStation::xdotool(const std::string& action, const std::string& key) const
{
    if (Process({{"xdotool", action, key}, {display_}}).wait() != 0)
        throw std::runtime_error("xdotool cannot press " + key);
}

DosStation::Glyphs DosStation::glyphs_on_screen()
{
    // More often than the card draws a frame would only take the processor from DOSBox.
    std::this_thread::sleep_for(FRAME_TIME);

    // The pixels are the end of the server's file.
    pixels_.resize(WIDTH * HEIGHT * BYTES_PER_PIXEL);
    std::ifstream file(disk / "Xvfb_screen0", std::ios::binary);
    file.seekg(-std::ssize(pixels_), std::ios::end).read(pixels_.data(), std::ssize(pixels_));

    Glyphs glyphs{};
    const char* green = pixels_.data() + 1;
    for (int y = 0; y < HEIGHT; ++y) {
        for (auto& glyph : glyphs[y / 16]) {
            unsigned line = 0;
            // The leftmost pixel becomes the highest bit.
            for (int x = 0; x < 8; ++x, green += BYTES_PER_PIXEL)
                line = line * 2 + (*green != 0 ? 1 : 0);
            glyph[y % 16] = static_cast<std::uint8_t>(line);
        }
    }
    return glyphs;
}

// False until the whole page is there: every character different, and the same in both places.
bool DosStation::learn_font()
{
    const Glyphs glyphs = glyphs_on_screen();
    // The blank is entered first, so a cell that is still empty counts as a duplicate and the page
    // as unfinished.
    std::map<Glyph, char> characters{{Glyph{}, ' '}};
    for (int i = 0; i < 2 * CHARACTERS_PER_ROW; ++i) {
        const int row = i / CHARACTERS_PER_ROW;
        const Glyph& glyph = glyphs[row][i % CHARACTERS_PER_ROW];
        // The second copy of the page is two rows down. A character caught half drawn differs from
        // its copy there.
        if (glyph != glyphs[row + 2][i % CHARACTERS_PER_ROW] ||
            !characters.emplace(glyph, FIRST_CHARACTER + i).second)
            return false;
    }

    for (const auto& [glyph, character] : characters) {
        // Reverse video is the same shape with all its bits inverted, so one page teaches both.
        Glyph shape = glyph;
        font_[shape] = {character, false};
        for (std::uint8_t& line : shape)
            line = static_cast<std::uint8_t>(~line);
        font_[shape] = {character, true};
    }
    // Without this entry a blank under the cursor would be an unknown glyph whenever the cursor is
    // lit.
    Glyph cursor_on_blank{};
    for (const int line : CURSOR_LINES)
        cursor_on_blank[line] = 0xFF;
    font_[cursor_on_blank] = {};
    return true;
}

Picture DosStation::screen()
{
    const Glyphs glyphs = glyphs_on_screen();
    Picture picture;
    for (int row = 0; row < ConsoleGrid::ROWS; ++row) {
        for (int col = 0; col < ConsoleGrid::COLS; ++col) {
            const auto known = font_.find(glyphs[row][col]);
            // An unknown shape shows as "~" and so does not pass for a blank. The cursor's
            // position is not read.
            picture.cells[row][col] = known != font_.end() ? known->second : ConsoleGrid::Cell{'~'};
        }
    }
    return picture;
}
