// Images and files that several tests expect, worked out by hand.
#pragma once

#include "tests/support/scratch.h"

// Band E's working image at start.
inline const Bytes START_IMAGE = from_hex("FF FF FF FF FD CB AC CF BF FA "
                                          "1F F3 0F D5 55 7F FF FF 00 60 "
                                          "03 01 9C 81 00 00 00 00 00 00 "
                                          "00 00 00 00 00 00 00 00 00 00 "
                                          "00 00 FF FF FF FF FF FF FF FF "
                                          "13 98 10 4C CC C0 20 97 14 4C "
                                          "CC C0 25 51 51 51 51 51 49 F2");

// What a save of it writes.
inline const Bytes START_FILE =
    bytes_of("RZ7K4R") + from_hex("00 00 46 06 1C 25 00 00 00 00") + START_IMAGE + Bytes(6 + 28, 0);

inline const Bytes SETTINGS_FOR_COM1 = from_hex("01 03") + bytes_of("C:\\");

// What the PC sends for a write of the image, up to the clock bytes.
inline Bytes write_on_the_wire(std::span<const std::uint8_t> image)
{
    return bytes_of("LFRGP") + image + bytes_of("GWT");
}
