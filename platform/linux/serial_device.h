// A serial device of the host: raw, without flow control, and for one program at a time.
#pragma once

#include "platform/linux/descriptor.h"
#include "platform/linux/host.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <termios.h>

class SerialDevice final : public SerialLine {
public:
    // Null when the device cannot be used, or another program has it.
    static std::unique_ptr<SerialDevice> open(const std::filesystem::path& path);

    // Why the device could never be opened, if there is such a reason. Being in use is none.
    static std::optional<std::string> objection_to(const std::filesystem::path& path);

    SerialDevice(Descriptor device, const termios& found_mode);

    // Drops RTS and DTR, and leaves the device's settings as they were found.
    ~SerialDevice() override;

    // The same, for the ends that run no destructor. Safe in a signal handler.
    static void give_back_device_in_use();

    void set_format(LineFormat format) override;
    void set_modem_lines(bool dtr, bool rts) override;
    bool cts() override;
    void send(std::uint8_t byte) override;

    // To poll on; -1 once the device has been unplugged. From then on the line is just silent.
    int fd() const { return device_.get(); }

    // For when poll has reported something.
    std::optional<std::uint8_t> receive();

private:
    void give_back();

    Descriptor device_;
    termios found_mode_;
    bool latency_lowered_ = false;
};
