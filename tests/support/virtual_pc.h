// Runs a program in this process, on a virtual clock, with a simulated box on its serial port.
//
// The program has a thread only to have a stack of its own: it and the test take turns, and the
// test's turn comes whenever the program waits for a key that has not been pressed.
#pragma once

#include "platform/linux/pc.h"
#include "simulator/cable.h"
#include "tests/support/picture.h"
#include "tests/support/scratch.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

// Drives whose writes and closes fail on demand.
class FailingFileSystem final : public FileSystem {
public:
    using FileSystem::FileSystem;

    FileError write(FileHandle file, std::span<const std::uint8_t> bytes) override;
    FileError close(FileHandle file) override;

    int good_writes_left = -1; // below zero: all of them
    FileError write_error = FileError::OTHER;
    FileError close_error = FileError::NONE;
    int closes = 0;
};

class WatchedPc final : public Pc {
public:
    using Pc::Pc;

    std::uint8_t read_port(std::uint16_t port) override;
    void write_port(std::uint16_t port, std::uint8_t value) override;

    // A read as "3FC? ", a write as "3FC=0B ".
    std::string port_log;
};

class VirtualPc : private Host, private SerialLine {
public:
    // Each drive is the scratch directory's subdirectory of that letter. Only C's exists at first.
    explicit VirtualPc(char band = 'E', std::string_view drives = "ABC",
                       SimTime character_time = CHARACTER_TIME);
    ~VirtualPc() override;

    void start(void (*program)());

    // Each key comes when the program is waiting for one. Throws when the program hangs.
    void press(std::string_view keys);
    void press(Keystroke key);

    // Puts the keys into the keyboard buffer all at once, and does not run the program.
    void type_ahead(std::string_view keys);

    void hold_shift(bool held);
    void receive(ReceivedByte byte);
    void pass_ticks(int ticks);

    Picture screen() const { return Picture(pc.screen); }
    bool ended() const { return ended_; }

    // The beeps since the last call.
    int take_beeps();

    ScratchDirectory disk;
    FailingFileSystem files;
    Cable cable;

    SimTime now{};
    SimTime midnight = -std::chrono::hours(12);
    std::function<void()> before_tick;

    bool has_ports = true;
    int opened_port = 0;
    std::optional<LineFormat> line_format;
    bool dtr = false;
    bool rts = false;

    SimTime last_beep_length{};
    std::vector<std::string> commands_run; // each as "C:\DIRECTORY>command"
    Picture screen_at_last_command;

    WatchedPc pc;

private:
    Event wait(const ConsoleGrid& screen, Waiting waiting) override;
    TimeOfDay local_time() override;
    bool shift_held() override;
    void set_speaker(bool on) override;
    SerialLine* open_port(int com_port) override;
    void run_command(const ConsoleGrid& screen, std::string_view command) override;
    [[noreturn]] void abort_program() override;

    void set_format(LineFormat format) override { line_format = format; }
    void set_modem_lines(bool dtr_on, bool rts_on) override;
    bool cts() override { return cable.box.low_voltage; }
    void send(std::uint8_t byte) override { cable.send_to_box(byte, now); }

    Event pass_time();
    void let_program_run();
    void give_turn_to(bool program);
    void await_turn_of(bool program);

    std::deque<Event> script_;
    SimTime next_tick_;
    SimTime busy_since_{};
    SimTime beep_started_{};
    int ticks_to_pass_ = 0;
    int beeps_ = 0;
    bool shift_held_ = false;
    bool shift_polled_ = false;

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable turn_changed_;
    bool programs_turn_ = false;
    bool switched_off_ = false;
    bool ended_ = false;
    std::exception_ptr failure_;
};
