/*
 * Lets a test drive the program step by step on a virtual clock. The test queues keys or received
 * bytes in `script_` and gives the turn to the program's thread; the program comes back through
 * wait(), which passes time, delivers an event or returns the turn. Only the side that has the
 * turn touches the shared state, and `mutex_` guards each handover. An exception from the program
 * crosses to the test through `failure_`.
 */
#include "tests/support/virtual_pc.h"

#include "platform/linux/tick_schedule.h"
#include "tests/support/key_script.h"

using namespace std::chrono_literals;

namespace {

// Far beyond the longest exchange.
constexpr SimTime HANG = 2min;

// Unwinds the program.
struct SwitchedOff {};

DriveRoots roots_in(const ScratchDirectory& disk, std::string_view drives)
{
    std::filesystem::create_directory(disk / "C");
    DriveRoots roots;
    for (const char drive : drives)
        roots[drive] = disk / std::string(1, drive);
    return roots;
}

std::string port_name(std::uint16_t port)
{
    const auto low_byte = static_cast<std::uint8_t>(port);
    // 3FCh gives "3" and "FC".
    return (port > 0xFF ? std::to_string(port >> 8) : "") + hex({&low_byte, 1});
}

} // namespace

FileError FailingFileSystem::write(FileHandle file, std::span<const std::uint8_t> bytes)
{
    // With 2 the first two writes pass and the third fails; the count is then below zero, so later
    // ones pass again.
    return good_writes_left-- == 0 ? write_error : FileSystem::write(file, bytes);
}

FileError FailingFileSystem::close(FileHandle file)
{
    ++closes;
    // The file is really closed even when an error is demanded, and a real error takes precedence.
    const FileError error = FileSystem::close(file);
    return error == FileError::NONE ? close_error : error;
}

std::uint8_t WatchedPc::read_port(std::uint16_t port)
{
    port_log += port_name(port) + "? ";
    return Pc::read_port(port);
}

void WatchedPc::write_port(std::uint16_t port, std::uint8_t value)
{
    port_log += port_name(port) + '=' + hex({&value, 1}) + ' ';
    Pc::write_port(port, value);
}

// The members depend on their order in the class: `files` needs `disk`, and `pc` needs `files`.
VirtualPc::VirtualPc(char band, std::string_view drives, SimTime character_time)
    : files(roots_in(disk, drives)), cable(pager_of_band(band), character_time), pc(*this, files),
      next_tick_(TICK_PERIOD)
{
}

VirtualPc::~VirtualPc()
{
    // Must be set before the turn is given: a program blocked in wait() then throws SwitchedOff,
    // its stack unwinds and the thread can be joined.
    switched_off_ = true;
    give_turn_to(true);
    if (thread_.joinable())
        thread_.join();
}

void VirtualPc::start(void (*program)())
{
    thread_ = std::thread([this, program] {
        await_turn_of(true);
        try {
            program();
        } catch (const SwitchedOff&) {
        } catch (...) {
            // An exception that left the thread's function would terminate the whole process.
            failure_ = std::current_exception();
        }
        // Set before the turn goes back, so that the test sees it at once.
        ended_ = true;
        give_turn_to(false);
    });
    let_program_run();
}

void VirtualPc::press(std::string_view keys)
{
    for (const Keystroke key : keys_of(keys))
        script_.emplace_back(key);
    let_program_run();
}

void VirtualPc::press(Keystroke key)
{
    script_.emplace_back(key);
    let_program_run();
}

void VirtualPc::type_ahead(std::string_view keys)
{
    for (const Keystroke key : keys_of(keys))
        pc.keys.push_back(key);
}

void VirtualPc::hold_shift(bool held)
{
    shift_held_ = held;
    let_program_run();
}

void VirtualPc::receive(ReceivedByte byte)
{
    script_.emplace_back(byte);
    let_program_run();
}

void VirtualPc::pass_ticks(int ticks)
{
    ticks_to_pass_ = ticks;
    let_program_run();
}

int VirtualPc::take_beeps()
{
    return std::exchange(beeps_, 0);
}

Event VirtualPc::wait(const ConsoleGrid& /*screen*/, Waiting waiting)
{
    // The editors do not block for a key, but poll the Shift keys until one comes.
    const bool wants_key = std::exchange(shift_polled_, false) || waiting == Waiting::FOR_KEY;
    // The time allowed before a hang starts anew whenever the program wants a key.
    if (wants_key)
        busy_since_ = now;
    if (!wants_key || ticks_to_pass_ > 0)
        return pass_time();

    // Nothing is queued, so the test gets its turn. Afterwards a default Event is returned, and
    // what the test has queued waits for the next call.
    if (script_.empty()) {
        give_turn_to(false);
        await_turn_of(true);
        if (switched_off_)
            throw SwitchedOff();
        return {};
    }
    const Event event = script_.front();
    script_.pop_front();
    return event;
}

Event VirtualPc::pass_time()
{
    if (now - busy_since_ > HANG)
        throw std::runtime_error("the program hangs at\n" + screen().all());

    // A byte that has arrived goes first, then a tick that is due; otherwise the clock jumps to
    // whichever comes sooner. No real time passes.
    for (;; now = std::min(next_tick_, cable.next_arrival().value_or(next_tick_))) {
        if (const auto byte = cable.receive(now))
            return ReceivedByte{*byte};
        if (now >= next_tick_)
            break;
    }
    // Counted from the planned time and not from `now`, so ticks stay evenly spaced.
    next_tick_ += TICK_PERIOD;
    ticks_to_pass_ = std::max(0, ticks_to_pass_ - 1);
    if (before_tick)
        before_tick();
    return TimerTick{};
}

TimeOfDay VirtualPc::local_time()
{
    // `midnight` starts at minus 12 hours, so the clock begins at 12:00; when `now` is 90.25 s it
    // reads 12:01:30.25.
    const SimTime time = now - midnight;
    return {.hour = static_cast<std::uint8_t>(time / 1h % 24),
            .minute = static_cast<std::uint8_t>(time / 1min % 60),
            .second = static_cast<std::uint8_t>(time / 1s % 60),
            .hundredths = static_cast<std::uint8_t>(time / 10ms % 100)};
}

bool VirtualPc::shift_held()
{
    // Makes the next wait() count as a wait for a key.
    shift_polled_ = true;
    return shift_held_;
}

void VirtualPc::set_speaker(bool on)
{
    if (on) {
        beep_started_ = now;
    } else {
        last_beep_length = now - beep_started_;
        ++beeps_;
    }
}

SerialLine* VirtualPc::open_port(int com_port)
{
    if (!has_ports)
        return nullptr;
    opened_port = com_port;
    return this;
}

void VirtualPc::run_command(const ConsoleGrid& screen, std::string_view command)
{
    commands_run.push_back(files.directory_of(files.current_drive()) + '>' + std::string(command));
    screen_at_last_command = Picture(screen);
}

void VirtualPc::abort_program()
{
    // Ends the program's thread as switching off does, without counting as a failure.
    throw SwitchedOff();
}

void VirtualPc::set_modem_lines(bool dtr_on, bool rts_on)
{
    dtr = dtr_on;
    rts = rts_on;
}

void VirtualPc::let_program_run()
{
    if (ended_)
        throw std::logic_error("the program has already ended");
    give_turn_to(true);
    // Returns when the program needs a new key or has ended, so the test can then inspect
    // everything.
    await_turn_of(false);
    if (failure_)
        std::rethrow_exception(failure_);
}

void VirtualPc::give_turn_to(bool program)
{
    const std::lock_guard lock(mutex_);
    programs_turn_ = program;
    turn_changed_.notify_all();
}

void VirtualPc::await_turn_of(bool program)
{
    std::unique_lock lock(mutex_);
    // The condition also covers a turn that was given before this wait began.
    turn_changed_.wait(lock, [&] { return programs_turn_ == program; });
}
