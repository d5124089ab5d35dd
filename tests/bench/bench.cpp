// Measures RZ-7K4RE.EXE against a simulated box at the true pace of the wire.
#include "platform/linux/tick_schedule.h"
#include "simulator/real_time.h"
#include "tests/system/linux_station.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include <poll.h>

using namespace std::chrono_literals;

namespace {

using Seconds = std::chrono::duration<double>;

// Two ticks for each letter and clock byte, one for each data byte, and the two images' wire time.
constexpr int FLOOR_TICKS = 138;

// Reads the processor clock of another process, which counts the time of all its threads and
// stands still while they sleep.
SimTime processor_time(pid_t pid)
{
    clockid_t clock{};
    timespec time{};
    clock_getcpuclockid(pid, &clock);
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + SimTime(time.tv_nsec);
}

// Compares processor time with real time over the same call: 0.05 s of work in 5 s gives 1 %.
double percent_of_a_core(pid_t pid, const std::function<void()>& during)
{
    const SimTime used = processor_time(pid);
    const SimTime start = real_time_now();
    during();
    return 100 * Seconds(processor_time(pid) - used) / Seconds(real_time_now() - start);
}

// Skips word by word to the kernel's peak figure, which is in kB. If the label is not found, the
// result is 0.
double peak_resident_mib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kib = 0;
    status >> kib;
    return kib / 1024;
}

// In milliseconds, sorted.
std::vector<double> echo_times(LinuxStation& station)
{
    station.type("ENTER CHANGE No. : ", "4");
    station.press("\r", "ENTER DATA :");
    std::vector<double> times;
    for (int i = 0; i < 200; ++i) {
        // Made anew for each key, before the clock starts, so that only the key's way there and
        // back is timed.
        pollfd echo{station.terminal.master.get(), POLLIN, 0};
        const SimTime pressed = real_time_now();
        station.send_bytes("7");
        // Returns at the first output of the terminal, so the time does not include the rest of
        // the redrawing.
        poll(&echo, 1, -1);
        times.push_back(1000 * Seconds(real_time_now() - pressed).count());
        station.await("ENTER DATA : 7");
        // Takes the digit away again, so that the next round also starts from an empty field.
        station.press("\b", "ENTER DATA :\n");
    }
    std::ranges::sort(times);
    return times;
}

// Measures from the first byte in the transcript to the last one that the PC sent; the box's
// answer to that last byte is not counted. The pager has a clock only once a "T" transfer has
// succeeded, hence the check.
Seconds length_of_write(const Cable& cable)
{
    if (!cable.box.pager.clock)
        throw std::runtime_error("the write did not get to the clock");
    const auto last = std::ranges::find(cable.transcript.rbegin(), cable.transcript.rend(), true,
                                        &Cable::Crossing::to_box);
    return last->sent_at - cable.transcript.front().sent_at;
}

} // namespace

int main()
{
    LinuxStation station(CHARACTER_TIME);
    station.start_model_alone("RZ-7K4RE");
    const pid_t pid = station.program->pid();

    // Measured before the write, while the program has nothing to do but wait.
    const double idle = percent_of_a_core(pid, [] { std::this_thread::sleep_for(5s); });
    station.press("{F5}", "(Y or N) :");
    const double writing =
        percent_of_a_core(pid, [&] { station.press("y", "ENTER CHANGE No. :"); });
    const Seconds write = length_of_write(station.box->cable());
    const Seconds floor = FLOOR_TICKS * TICK_PERIOD;
    const std::vector<double> echoes = echo_times(station);

    // The ratio of two durations is a plain number, so 1.02 prints as +2.00 %.
    std::printf("\"L\" to the last clock byte  %.3f s, %+.2f %% over the floor of %.3f s\n",
                write.count(), 100 * (write / floor - 1), floor.count());
    std::printf("processor, idle             %.2f %% of a core\n", idle);
    std::printf("processor, writing          %.2f %% of a core\n", writing);
    // The peak covers the whole life of the process, so it is read after the write and the typing.
    std::printf("resident memory, peak       %.1f MiB\n", peak_resident_mib(pid));
    std::printf("digit key to its echo       %.2f ms median, %.2f ms worst of %zu\n",
                echoes[echoes.size() / 2], echoes.back(), echoes.size());
}
