/*
 * Simulates the two directions of a serial cable as queues of bytes with arrival times. Sending
 * records the byte in the transcript and puts it on its wire, unless a fault drops it; receive()
 * lets the box answer what has reached it, then hands the PC one byte at most.
 */
#include "simulator/cable.h"

#include <algorithm>

void Cable::send_to_box(std::uint8_t byte, SimTime now)
{
    send(to_box_, {.to_box = true, .byte = byte, .sent_at = now});
}

void Cable::send_to_pc(std::uint8_t byte, SimTime now)
{
    send(to_pc_, {.to_box = false, .byte = byte, .sent_at = now});
}

void Cable::send(std::deque<Travelling>& wire, Crossing crossing)
{
    const auto arriving = fault ? fault(transcript.size(), crossing.byte) : crossing.byte;
    // The transcript keeps the byte as sent, even when the fault changes or drops it.
    transcript.push_back(crossing);
    if (!arriving)
        return;
    const SimTime wire_free_at = wire.empty() ? crossing.sent_at : wire.back().arrival;
    // Bytes queue behind each other: two sent at time 0 arrive after one and two character times.
    wire.push_back({*arriving, std::max(crossing.sent_at, wire_free_at) + character_time_});
}

std::optional<SimTime> Cable::next_arrival() const
{
    std::optional<SimTime> next;
    for (const auto* wire : {&to_box_, &to_pc_})
        if (!wire->empty())
            next = std::min(next.value_or(SimTime::max()), wire->front().arrival);
    return next;
}

std::optional<std::uint8_t> Cable::receive(SimTime now)
{
    for (; !to_box_.empty() && to_box_.front().arrival <= now; to_box_.pop_front()) {
        const auto [byte, arrival] = to_box_.front();
        // Answers start from the byte's arrival, not from now, so a late call does not delay them.
        for (const std::uint8_t answer : box.receive(byte, arrival))
            send_to_pc(answer, arrival);
    }
    if (to_pc_.empty() || to_pc_.front().arrival > now)
        return std::nullopt;
    const std::uint8_t byte = to_pc_.front().byte;
    to_pc_.pop_front();
    return byte;
}

Bytes Cable::sent_by_pc() const
{
    Bytes bytes;
    for (const Crossing& crossing : transcript)
        if (crossing.to_box)
            bytes.push_back(crossing.byte);
    return bytes;
}
