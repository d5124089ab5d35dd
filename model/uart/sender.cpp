#include "model/uart/sender.h"

#include "console/beep.h"
#include "model/uart/uart.h"

std::atomic<TxState> tx_state;
std::atomic<std::uint8_t> tx_byte;
TickCounter link_ticks;

void tx_queue(std::uint8_t byte)
{
    // In this order a tick between the two stores sends nothing, and the next one the new byte.
    tx_state = TX_QUEUED;
    tx_byte = byte;
}

void tick_isr()
{
    if (tx_state == TX_QUEUED) {
        tx_state = TX_DUE;
    } else if (tx_state == TX_DUE) {
        com_transmit(tx_byte);
        tx_state = TX_IDLE;
    }
    tick_advance(link_ticks);
    tick_advance(beep_ticks);
}
