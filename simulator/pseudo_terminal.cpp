/*
 * Opens both ends of a pseudo-terminal; the slave can be opened only after the grant and the
 * unlocking, and one check at the end catches a failure of any step.
 */
#include "simulator/pseudo_terminal.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>

PseudoTerminal::PseudoTerminal() : master(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC))
{
    if (master && grantpt(master.get()) == 0 && unlockpt(master.get()) == 0) {
        device = ptsname(master.get());
        slave = Descriptor(open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    }
    if (!slave)
        throw std::system_error(errno, std::generic_category(), "no pseudo-terminal");
}
