/*
 * Answers the PC's bytes one at a time, and the state kept between calls says whether a byte is a
 * command or part of the data that "P" or "T" announced. An image that arrives whole with a
 * fitting checksum waits in uncommitted_ until "W" copies it to the pager. A clock needs no such
 * second step.
 */
#include "simulator/interface_box.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::uint8_t OK = 'O';
constexpr std::uint8_t LOW_CELL = 'E';
constexpr std::uint8_t REFUSED = 'N';

constexpr std::size_t CLOCK_BYTES = 4;

// Shorter than the PC's pause before "L", so a broken-off transfer never swallows the next one.
constexpr std::chrono::milliseconds TRANSFER_ABANDONED_AFTER(500);

} // namespace

Bytes InterfaceBox::receive(std::uint8_t byte, SimTime now)
{
    // The exchange stores the new time and gives the old one, so the pause is measured from byte
    // to byte, not from the start of the transfer.
    if (now - std::exchange(last_byte_at_, now) > TRANSFER_ABANDONED_AFTER)
        expecting_ = Expecting::COMMAND;
    if (expecting_ == Expecting::COMMAND) {
        collected_.clear();
        return run_command(byte);
    }

    collected_.push_back(byte);
    const bool image = expecting_ == Expecting::IMAGE;
    if (collected_.size() < (image ? pager.image.size() : CLOCK_BYTES))
        return {};
    expecting_ = Expecting::COMMAND;
    return image ? take_image() : take_clock();
}

Bytes InterfaceBox::run_command(std::uint8_t command)
{
    switch (command) {
    case 'L':
    case 'F':
    case 'R':
        uncommitted_.reset();
        return {OK};
    case 'G': {
        // An image that waits for "W" is read back in place of the pager's own.
        const Pager::Image image = uncommitted_.value_or(pager.image);
        return {image.begin(), image.end()};
    }
    case 'P':
        if (pager.low_cell)
            return {LOW_CELL};
        expecting_ = Expecting::IMAGE;
        return {OK};
    case 'W':
        if (!uncommitted_)
            return {REFUSED};
        pager.image = *uncommitted_;
        uncommitted_.reset();
        return {OK};
    case 'T':
        expecting_ = Expecting::CLOCK;
        return {OK};
    default:
        return {};
    }
}

Bytes InterfaceBox::take_image()
{
    Pager::Image image{};
    std::ranges::copy(collected_, image.begin());
    // An image is good if sealing changes nothing in it. A bad one also drops an earlier image
    // that was still waiting.
    uncommitted_ = image == sealed(image) ? std::optional(image) : std::nullopt;
    return {uncommitted_ ? OK : REFUSED};
}

Bytes InterfaceBox::take_clock()
{
    const Pager::Clock clock{collected_[0], collected_[1], collected_[2]};
    // For 23:59:58 the fourth byte has to be 140.
    if ((clock.hour + clock.minute + clock.second) % 256 != collected_[3])
        return {REFUSED};
    pager.clock = clock;
    return {OK};
}
