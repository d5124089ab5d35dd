/*
 * Sounds the PC speaker from timer channel 2, gating it on and off through the speaker port while
 * beep_ticks measures the tone.
 */
#include "console/beep.h"

#include "platform/ports.h"

TickCounter beep_ticks;

namespace {

constexpr std::uint16_t TIMER_CHANNEL2 = 0x42;
constexpr std::uint16_t TIMER_CONTROL = 0x43;
constexpr std::uint16_t SPEAKER_CONTROL = 0x61;

constexpr std::uint8_t CHANNEL2_SQUARE_WAVE = 0xB6;
constexpr std::uint8_t SPEAKER_ON = 0x03;

} // namespace

void con_beep(int ticks, int pitch)
{
    port_write(TIMER_CONTROL, CHANNEL2_SQUARE_WAVE);
    // The control byte makes the channel take its divisor low byte first, so pitch 7 gives 0x0700,
    // or 1792.
    port_write(TIMER_CHANNEL2, 0);
    port_write(TIMER_CHANNEL2, static_cast<std::uint8_t>(pitch));
    const std::uint8_t speaker = port_read(SPEAKER_CONTROL);

    // Starting on a tick gives every beep the same length.
    beep_ticks = 0;
    tick_wait_until(beep_ticks, 1);
    port_write(SPEAKER_CONTROL, speaker | SPEAKER_ON);
    // The tone began at count 1, hence the extra tick.
    tick_wait_until(beep_ticks, ticks + 1);
    port_write(SPEAKER_CONTROL, speaker & ~SPEAKER_ON);
}
