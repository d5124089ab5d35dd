/*
 * Joins a cable to a file descriptor by the steady clock. The caller waits first, then exchanges
 * what came, which may be no bytes at all when the cable's next arrival ended the wait.
 */
#include "simulator/real_time.h"

#include <algorithm>
#include <array>

#include <poll.h>
#include <unistd.h>

SimTime real_time_now()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

std::optional<Bytes> real_time_wait(int fd, int stop_fd, std::optional<SimTime> until)
{
    using std::chrono::seconds;
    // A time already past becomes zero, because ppoll refuses a negative timeout. Without a time,
    // ppoll gets a null pointer below and sleeps without limit.
    const SimTime left = std::max(SimTime(0), until.value_or(SimTime(0)) - real_time_now());
    const timespec timeout{.tv_sec = static_cast<time_t>(left / seconds(1)),
                           .tv_nsec = static_cast<long>((left % seconds(1)).count())};

    std::array<pollfd, 2> sources{{{fd, POLLIN, 0}, {stop_fd, POLLIN, 0}}};
    ppoll(sources.data(), sources.size(), until ? &timeout : nullptr, nullptr);
    if (sources[1].revents != 0)
        return std::nullopt;
    // Empty bytes mean "go on", unlike nullopt, which ends the caller's loop.
    if (sources[0].revents == 0)
        return Bytes();

    Bytes bytes(256);
    const ssize_t count = read(fd, bytes.data(), bytes.size());
    // A failed read counts as the end too.
    if (count <= 0)
        return std::nullopt;
    bytes.resize(count);
    return bytes;
}

Bytes real_time_exchange(Cable& cable, const Bytes& from_pc)
{
    const SimTime now = real_time_now();
    for (const std::uint8_t byte : from_pc)
        cable.send_to_box(byte, now);

    Bytes to_pc;
    while (const auto byte = cable.receive(now))
        to_pc.push_back(*byte);
    return to_pc;
}
