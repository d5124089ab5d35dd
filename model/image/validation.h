#pragma once

#include "model/tables/messages.h"

#include <string_view>

// Whether the fields of xfer_image make sense for this build. Changes nothing and shows nothing.
Status img_validate_read();

// Fails for a forbidden channel. The text must have its full eight characters.
Status img_freq_is_forbidden(std::string_view text);
