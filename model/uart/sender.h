// The deferred one-byte transmitter, which the model program's tick_isr drives.
#pragma once

#include "console/tick.h"

#include <atomic>
#include <cstdint>

enum TxState : std::uint16_t { TX_IDLE, TX_QUEUED, TX_DUE };

extern std::atomic<TxState> tx_state;
extern std::atomic<std::uint8_t> tx_byte;

// Counts for the link's time-outs and for the receive interrupt's EOT window.
extern TickCounter link_ticks;

// The byte leaves on the second tick from now. It replaces one that is still waiting.
void tx_queue(std::uint8_t byte);
