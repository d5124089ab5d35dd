// The Linux programs on a pseudo-terminal, of which this is the terminal: one that speaks the kitty
// keyboard protocol when it is asked to.
#pragma once

#include "simulator/pseudo_terminal.h"
#include "tests/system/process.h"
#include "tests/system/station.h"

#include <termios.h>

class LinuxStation final : public Station {
public:
    explicit LinuxStation(SimTime character_time = {});

    void start_launcher() override { start(drive_c() / "Pagecraftmaster"); }
    void start(const std::filesystem::path& program);
    void start_model_alone(const std::string& name);

    // Row n of the window is row n of the picture.
    Picture screen() override;
    void hold_shift(bool held) override;

    void send_bytes(std::string_view bytes) const;
    void resize(unsigned short cols, unsigned short rows);

    // Whether the terminal's modes, its screen and its keyboard protocol are as they were at first.
    bool terminal_is_sound();

    bool com1_is_as_found() const;

    PseudoTerminal terminal;
    bool sends_signals = true;
    std::string com1;
    std::vector<std::string> settings; // of two with one name, the first counts
    std::string output;                // all that the terminal has received
    std::optional<Process> program;

private:
    void send(Keystroke key) override;
    void take_output();
    void run_sequence(const std::string& sequence);

    Descriptor com1_slave_;
    termios first_mode_{};
    termios first_com1_mode_{};
    std::size_t interpreted_ = 0;
    Picture picture_;
    bool reverse_ = false;
    bool alternate_screen_ = false;
    bool own_screen_wiped_ = false;
    int kitty_depth_ = 0;
};
