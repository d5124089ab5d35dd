// The DOS programs in DOSBox, on an X server without a display: real keystrokes go in, the screen
// is read from the server's pixels, and COM1 is a null modem.
#pragma once

#include "tests/system/process.h"
#include "tests/system/station.h"

#include <array>
#include <map>

class DosStation final : public Station {
public:
    DosStation() : Station("dos") {}

    void start_launcher() override;
    Picture screen() override;
    void hold_shift(bool held) override;

    std::vector<std::string> commands_before_launcher;

private:
    using Glyph = std::array<std::uint8_t, 16>;
    using Glyphs = std::array<std::array<Glyph, ConsoleGrid::COLS>, ConsoleGrid::ROWS>;

    void send(Keystroke key) override;
    void start_x_server();
    void start_dosbox(int null_modem_port);
    void xdotool(const std::string& action, const std::string& key) const;
    Glyphs glyphs_on_screen();
    bool learn_font();

    std::string display_;
    std::vector<char> pixels_;
    std::map<Glyph, ConsoleGrid::Cell> font_;
    std::optional<Process> x_server_;
    std::optional<Process> dosbox_;
};
