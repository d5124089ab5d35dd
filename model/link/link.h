// The exchanges with the interface box. The PC leads with a letter and waits a fixed time for the
// reply. A failure is shown where it happens, waits for ESC, and ends the exchange; nothing is
// retried.
#pragma once

#include "model/tables/messages.h"

// Replaces the working image, its texts and its option values with the pager's.
void link_read_flow();

// Reads the pager first, to check that it is the right kind and to keep its own bytes.
Status link_write_flow();
