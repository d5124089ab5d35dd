// The host that the built programs run on: a terminal, serial devices and real time.
#include "platform/linux/child_program.h"
#include "platform/linux/environment.h"
#include "platform/linux/pc.h"
#include "platform/linux/serial_device.h"
#include "platform/linux/terminal.h"
#include "platform/linux/terminal_mode.h"
#include "platform/linux/tick_schedule.h"
#include "platform/process.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>

#include <poll.h>
#include <sys/prctl.h>

namespace {

using Clock = Terminal::Clock;

constexpr long NANOSECONDS_PER_SECOND = 1'000'000'000;

timespec time_until(Clock::time_point deadline)
{
    const auto left = std::max(std::chrono::nanoseconds(0), deadline - Clock::now()).count();
    return {.tv_sec = static_cast<time_t>(left / NANOSECONDS_PER_SECOND),
            .tv_nsec = static_cast<long>(left % NANOSECONDS_PER_SECOND)};
}

class LinuxHost final : public Host {
public:
    explicit LinuxHost(const FileSystem& files) : files_(files) {}

    Event wait(const ConsoleGrid& screen, Waiting /*waiting*/) override
    {
        terminal_.show(screen);

        pollfd port{.fd = port_ ? port_->fd() : -1, .events = POLLIN, .revents = 0};
        pollfd keyboard{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
        std::array sources{port, keyboard};
        const timespec timeout = time_until(std::min(next_tick_, terminal_.key_deadline()));
        if (ppoll(sources.data(), sources.size(), &timeout, nullptr) < 0)
            return {};
        return next_event(sources[0].revents != 0, sources[1].revents != 0);
    }

    TimeOfDay local_time() override
    {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        tm local{};
        localtime_r(&now.tv_sec, &local);
        return {.hour = static_cast<std::uint8_t>(local.tm_hour),
                .minute = static_cast<std::uint8_t>(local.tm_min),
                .second = static_cast<std::uint8_t>(local.tm_sec),
                .hundredths =
                    static_cast<std::uint8_t>(now.tv_nsec / (NANOSECONDS_PER_SECOND / 100))};
    }

    bool shift_held() override { return terminal_.shift_held(); }

    void set_speaker(bool on) override
    {
        if (on)
            terminal_write("\a");
    }

    SerialLine* open_port(int com_port) override
    {
        terminal_also_give_back(SerialDevice::give_back_device_in_use);
        port_ = SerialDevice::open(environment_com_device(com_port));
        return port_.get();
    }

    void run_command(const ConsoleGrid& screen, std::string_view command) override
    {
        terminal_.show(screen);
        terminal_.lend([&] { return child_start(files_, command); });
    }

    [[noreturn]] void abort_program() override
    {
        constexpr int EXIT_BY_SIGNAL = 128;
        std::exit(EXIT_BY_SIGNAL + SIGINT);
    }

private:
    // A waiting byte goes before a tick that is due: it came in time, even if we look late.
    Event next_event(bool port_ready, bool keyboard_ready)
    {
        if (const auto byte = port_ready ? port_->receive() : std::nullopt)
            return ReceivedByte{*byte};
        if (const auto now = Clock::now(); now >= next_tick_) {
            next_tick_ = tick_after(next_tick_, now);
            return TimerTick{};
        }
        if (const auto key = keyboard_ready ? terminal_.read_key() : terminal_.finish_key())
            return *key;
        return {};
    }

    const FileSystem& files_;
    Terminal terminal_{environment_value("TERM")};
    std::unique_ptr<SerialDevice> port_;
    Clock::time_point next_tick_ = Clock::now() + TICK_PERIOD;
};

// Nothing is thrown once the screen is taken, so the complaint is always readable.
void run_on_linux(void (*program)())
{
    // The launcher has checked the settings, and would paint over a complaint: a device that has
    // gone since then is simply no port. If the launcher is killed, its child must not stay behind.
    if (environment_is_inherited())
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    else
        environment_settle();

    FileSystem files = environment_drives();
    LinuxHost host(files);
    Pc pc(host, files);
    program();
}

} // namespace

int platform_run(void (*program)())
{
    try {
        run_on_linux(program);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, error.what());
        return EXIT_FAILURE;
    }
}
