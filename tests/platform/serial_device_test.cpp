/*
 * Checks the serial device against a pseudo-terminal, which takes real line settings but lacks
 * modem lines and driver flags. Those two are held in variables here, which a replacement for
 * ioctl reads and writes, so a test can set what the device finds and see what it leaves behind.
 * The last test needs no terminal, just a file with restricted permissions.
 */
#include "platform/linux/serial_device.h"
#include "simulator/pseudo_terminal.h"
#include "tests/support/scratch.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

int modem_lines;
serial_struct driver_settings;

} // namespace

// A pseudo-terminal has no modem lines, so the linker sends these tests' ioctl calls here.
extern "C" int __wrap_ioctl(int /*fd*/, unsigned long request, void* argument)
{
    int* lines = static_cast<int*>(argument);
    // Sets the named lines and leaves the others alone; TIOCMBIC clears in the same way.
    if (request == TIOCMBIS)
        modem_lines |= *lines;
    else if (request == TIOCMBIC)
        modem_lines &= ~*lines;
    else if (request == TIOCMGET)
        *lines = modem_lines;
    else if (request == TIOCGSERIAL)
        *static_cast<serial_struct*>(argument) = driver_settings;
    else if (request == TIOCSSERIAL)
        driver_settings = *static_cast<serial_struct*>(argument);
    else
        return -1;
    return 0;
}

namespace {

TEST(SerialDevice, SetsTheLineUpAndReachesTheModemLines)
{
    const PseudoTerminal port;
    const auto device = SerialDevice::open(port.device);
    device->set_format({600, 8, Parity::NONE, 2});
    termios mode{};
    // Settings belong to the terminal, not to a descriptor, so the slave side shows what the
    // device set.
    tcgetattr(port.slave.get(), &mode);
    EXPECT_EQ(cfgetospeed(&mode), speed_t{B600});
    // The mask includes bits that must be off: no parity and no hardware flow control.
    EXPECT_EQ(mode.c_cflag & (CSIZE | CSTOPB | PARENB | CRTSCTS | CLOCAL),
              tcflag_t{CS8 | CSTOPB | CLOCAL});

    device->set_modem_lines(true, true);
    EXPECT_EQ(modem_lines, TIOCM_DTR | TIOCM_RTS);
    // RTS was on, so this shows that false clears a line and does not merely skip it.
    device->set_modem_lines(true, false);
    EXPECT_EQ(modem_lines, TIOCM_DTR);
    EXPECT_FALSE(device->cts());
    modem_lines |= TIOCM_CTS;
    EXPECT_TRUE(device->cts());
}

TEST(SerialDevice, DropsTheLinesAndPutsTheLatencyBackAtItsEnd)
{
    constexpr int LOW_LATENCY = ASYNC_LOW_LATENCY;
    const PseudoTerminal port;
    // Both starting values are needed: a device that simply cleared the flag at its end would pass
    // with 0 but fail where low latency was already on.
    for (const int found_flags : {0, LOW_LATENCY}) {
        modem_lines = 0;
        driver_settings.flags = found_flags;
        auto device = SerialDevice::open(port.device);
        device->set_modem_lines(true, true);
        EXPECT_EQ(driver_settings.flags, LOW_LATENCY);
        // Destroying the device is what restores the flags and drops the lines.
        device.reset();
        EXPECT_EQ(driver_settings.flags, found_flags);
        EXPECT_EQ(modem_lines, 0);
    }
}

TEST(SerialDevice, ARefusedPermissionNamesTheGroupThatHasAccess)
{
    // Root may open anything, so it tries as another user; any other user is refused as the owner.
    constexpr uid_t NOBODY = 65534;
    const ScratchDirectory disk;
    write_file(disk / "tty");
    // Lets the other user reach the file, so that a refusal comes from the file's own permissions.
    fs::permissions(disk / ".", fs::perms::all);
    // The owner gets no rights. Linux checks the owner's bits first, so an owner is refused even
    // as a member of the group.
    fs::permissions(disk / "tty", fs::perms::group_read | fs::perms::group_write);
    const bool root = geteuid() == 0;
    ASSERT_TRUE(!root ||
                (chown((disk / "tty").c_str(), NOBODY, getegid()) == 0 && seteuid(NOBODY) == 0));
    const auto objection = SerialDevice::objection_to(disk / "tty");
    // Root is taken back before the result is checked; just the effective user was changed, which
    // is why this can succeed.
    ASSERT_TRUE(!root || seteuid(0) == 0);

    const std::string group = getgrgid(getegid())->gr_name;
    EXPECT_EQ(objection, "permission denied; the group " + group + " has access");
}

} // namespace
