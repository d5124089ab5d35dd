/*
 * Serves a simulated cable in real time: a thread waits for bytes or the next due arrival, passes
 * what came in through the cable and writes the answer back. One mutex guards the cable and the
 * line state, which tests read and change from their own thread. Closing a pipe ends the loop.
 */
#include "tests/system/live_box.h"

#include "simulator/real_time.h"
#include "tests/system/process.h"

namespace {

constexpr std::uint8_t ESCAPE = 0xFF;

} // namespace

LiveBox::LiveBox(Descriptor line, Stream stream, char band, SimTime character_time)
    : line_(std::move(line)), stream_(stream), cable_(pager_of_band(band), character_time)
{
    Pipe stop;
    keep_running_ = std::move(stop.write_end);
    thread_ = std::jthread([this, end = std::move(stop.read_end)] { serve(end.get()); });
}

LiveBox::~LiveBox()
{
    // The thread watches the other end of this pipe. Closing it must come before the members go,
    // because thread_ is destroyed first and joins, which would otherwise wait forever.
    keep_running_ = {};
}

Cable LiveBox::cable() const
{
    const std::lock_guard lock(mutex_);
    return cable_;
}

void LiveBox::insert(const Pager& pager)
{
    const std::lock_guard lock(mutex_);
    cable_.box.pager = pager;
    cable_.transcript.clear();
}

void LiveBox::set_low_voltage(bool low)
{
    const std::lock_guard lock(mutex_);
    // The pair FF 01 or FF 00 goes out under the lock, so it cannot land inside an answer.
    send({ESCAPE, low});
}

bool LiveBox::rts() const
{
    const std::lock_guard lock(mutex_);
    return rts_;
}

void LiveBox::serve(int stop_fd)
{
    std::optional<SimTime> next_arrival;
    while (const auto received = real_time_wait(line_.get(), stop_fd, next_arrival)) {
        const std::lock_guard lock(mutex_);
        Bytes answer;
        // On a null modem a data byte FF is doubled, or it would announce a line state.
        for (const std::uint8_t byte : real_time_exchange(cable_, take_out_modem_lines(*received)))
            answer.insert(answer.end(), stream_ == NULL_MODEM && byte == ESCAPE ? 2 : 1, byte);
        send(answer);
        next_arrival = cable_.next_arrival();
    }
}

Bytes LiveBox::take_out_modem_lines(const Bytes& stream)
{
    Bytes data;
    for (const std::uint8_t byte : stream) {
        // The flag is a member because FF and its follower may come in separate reads. FF 01 sets
        // RTS and yields no data; FF FF yields one FF.
        const bool escaped = std::exchange(after_escape_, false);
        if (!escaped && byte == ESCAPE && stream_ == NULL_MODEM)
            after_escape_ = true;
        else if (escaped && byte != ESCAPE)
            rts_ = (byte & 1) != 0;
        else
            data.push_back(byte);
    }
    return data;
}

void LiveBox::send(const Bytes& bytes) const
{
    if (!bytes.empty())
        std::ignore = write(line_.get(), bytes.data(), bytes.size());
}
