#include "platform/linux/serial_device.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>

#include <fcntl.h>
#include <grp.h>
#include <linux/serial.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

namespace {

// Global, because signal handlers must reach it.
std::atomic<SerialDevice*> device_in_use;

// Not blocking, or the open would wait for a carrier that the box never gives.
Descriptor open_device(const std::filesystem::path& path)
{
    return Descriptor(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
}

// True when that was a change.
bool set_low_latency(int fd, bool on)
{
    constexpr int FLAG = ASYNC_LOW_LATENCY;
    serial_struct settings{};
    if (ioctl(fd, TIOCGSERIAL, &settings) != 0 || ((settings.flags & FLAG) != 0) == on)
        return false;
    settings.flags ^= FLAG;
    return ioctl(fd, TIOCSSERIAL, &settings) == 0;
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
    termios mode{};
    if (!device || flock(device.get(), LOCK_EX | LOCK_NB) != 0 ||
        tcgetattr(device.get(), &mode) != 0)
        return nullptr;
    return std::make_unique<SerialDevice>(std::move(device), mode);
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

SerialDevice::SerialDevice(Descriptor device, const termios& found_mode)
    : device_(std::move(device)), found_mode_(found_mode)
{
    device_in_use = this;
    // The shortest reply window has 18 ms to spare, and a common USB adapter holds bytes for 16.
    latency_lowered_ = set_low_latency(fd(), true);
}

SerialDevice::~SerialDevice()
{
    give_back();
    device_in_use = nullptr;
}

void SerialDevice::give_back_device_in_use()
{
    if (SerialDevice* device = device_in_use)
        device->give_back();
}

void SerialDevice::give_back()
{
    // The mode that was found may not drop the lines at the close, and no byte may go out in it.
    set_modem_lines(false, false);
    tcflush(fd(), TCIOFLUSH);
    tcsetattr(fd(), TCSANOW, &found_mode_);
    if (latency_lowered_)
        set_low_latency(fd(), false);
    device_ = {};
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
        give_back();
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
