#include "platform/linux/serial_device.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <map>

#include <fcntl.h>
#include <grp.h>
#include <linux/serial.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>

namespace {

// Not blocking, or the open would wait for a carrier that the box never gives.
Descriptor open_device(const std::filesystem::path& path)
{
    return Descriptor(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
}

// The shortest reply window has 18 ms to spare, and a common USB adapter holds bytes back for 16.
void ask_for_low_latency(int fd)
{
    serial_struct settings{};
    if (ioctl(fd, TIOCGSERIAL, &settings) != 0)
        return;
    settings.flags |= static_cast<int>(ASYNC_LOW_LATENCY);
    ioctl(fd, TIOCSSERIAL, &settings);
}

std::string who_has_access(const std::filesystem::path& path)
{
    constexpr mode_t GROUP_ACCESS = S_IRGRP | S_IWGRP;
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || (status.st_mode & GROUP_ACCESS) != GROUP_ACCESS)
        return "no group has access";
    const group* entry = getgrgid(status.st_gid);
    const std::string name = entry != nullptr ? entry->gr_name : std::to_string(status.st_gid);
    return "the group " + name + " has access";
}

speed_t speed_of(int baud)
{
    const std::map<int, speed_t> speeds{
        {300, B300}, {600, B600}, {1200, B1200}, {2400, B2400}, {4800, B4800}, {9600, B9600},
    };
    return speeds.at(baud);
}

tcflag_t framing_of(LineFormat format)
{
    constexpr std::array<tcflag_t, 4> SIZES{CS5, CS6, CS7, CS8};
    return SIZES.at(format.data_bits - 5) | (format.stop_bits == 2 ? CSTOPB : 0) |
           (format.parity != Parity::NONE ? PARENB : 0) |
           (format.parity == Parity::ODD ? PARODD : 0);
}

} // namespace

std::unique_ptr<SerialDevice> SerialDevice::open(const std::filesystem::path& path)
{
    Descriptor device = open_device(path);
    if (!device || isatty(device.get()) == 0 || flock(device.get(), LOCK_EX | LOCK_NB) != 0)
        return nullptr;
    ask_for_low_latency(device.get());
    return std::make_unique<SerialDevice>(std::move(device));
}

std::optional<std::string> SerialDevice::objection_to(const std::filesystem::path& path)
{
    const Descriptor device = open_device(path);
    const int error = errno;
    if (device ? isatty(device.get()) != 0 : error == EBUSY)
        return std::nullopt;
    if (device || error == EISDIR)
        return "not a terminal device";
    if (error == EACCES)
        return "permission denied; " + who_has_access(path);
    return std::strerror(error);
}

void SerialDevice::set_format(LineFormat format)
{
    termios mode{};
    // The kernel drops a byte that has a line error, as the receive interrupt would.
    mode.c_iflag = IGNBRK | INPCK | IGNPAR;
    mode.c_cflag = CREAD | CLOCAL | HUPCL | framing_of(format);
    mode.c_cc[VMIN] = 1;
    cfsetspeed(&mode, speed_of(format.baud));

    // Bytes at some other speed, or echoed and translated, must never reach a pager.
    if (tcsetattr(fd(), TCSANOW, &mode) != 0)
        device_ = {};
    tcflush(fd(), TCIOFLUSH);
}

void SerialDevice::set_modem_lines(bool dtr, bool rts)
{
    for (const auto& [line, on] : {std::pair{TIOCM_DTR, dtr}, std::pair{TIOCM_RTS, rts}})
        ioctl(fd(), on ? TIOCMBIS : TIOCMBIC, &line);
}

bool SerialDevice::cts()
{
    int lines = 0;
    return ioctl(fd(), TIOCMGET, &lines) == 0 && (lines & TIOCM_CTS) != 0;
}

void SerialDevice::send(std::uint8_t byte)
{
    // A byte that is lost here shows as the reply that does not come.
    std::ignore = write(fd(), &byte, 1);
}

std::optional<std::uint8_t> SerialDevice::receive()
{
    std::uint8_t byte = 0;
    const ssize_t count = read(fd(), &byte, 1);
    if (count == 1)
        return byte;
    if (count == 0 || (errno != EAGAIN && errno != EINTR))
        device_ = {};
    return std::nullopt;
}
