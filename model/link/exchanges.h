// The three exchanges that the flows of link.h are made of, and their checks.
#pragma once

#include "model/tables/messages.h"

Status link_check_box();

// Into xfer_image, through all checks.
Status link_read_image();

// From xfer_image, which afterwards holds the read-back.
Status link_write_image();

// These look at xfer_image and show nothing.
Status link_check_signature();
Status link_verify_checksum();

// The byte is in rx_byte. One that came before the call does not count.
Status link_wait_reply(int ticks);

// Shows the error box, waits for ESC and fails.
Status link_report(ErrorCode error);
