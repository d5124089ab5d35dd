// pagecraft-simulator BAND FILE
//
// Serves an interface box on a pseudo-terminal, whose name it prints. Any input, or the end of the
// input, stops it. The pager is kept in FILE; without that file it is a new one of BAND.
#include "simulator/pseudo_terminal.h"
#include "simulator/real_time.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include <termios.h>

namespace {

Pager load_pager(char band, const std::filesystem::path& path)
{
    Pager pager = pager_of_band(band);
    if (!exists(path))
        return pager;

    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(pager.image.data()), std::ssize(pager.image));
    if (!file || file.peek() != EOF)
        throw std::runtime_error(path.string() + " is no pager image; remove it for a new pager");
    return pager;
}

// By way of another file, so that there is always a whole pager.
void store_pager(const Pager& pager, const std::filesystem::path& path)
{
    const std::filesystem::path draft = path.string() + ".new";
    std::ofstream file(draft, std::ios::binary);
    file.write(reinterpret_cast<const char*>(pager.image.data()), std::ssize(pager.image));
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + draft.string());
    rename(draft, path);
}

// We hold the port open between programs, and in its usual mode it would echo the rest of an answer
// to the box as commands.
void make_raw(int fd)
{
    termios mode{};
    tcgetattr(fd, &mode);
    cfmakeraw(&mode);
    tcsetattr(fd, TCSANOW, &mode);
}

void serve(char band, const std::filesystem::path& pager_file)
{
    Cable cable(load_pager(band, pager_file));
    const PseudoTerminal port;
    make_raw(port.slave.get());
    std::cout << port.device << '\n' << std::flush;

    const int fd = port.master.get();
    while (const auto from_pc = real_time_wait(fd, STDIN_FILENO, cable.next_arrival())) {
        const Pager::Image before = cable.box.pager.image;
        const Bytes to_pc = real_time_exchange(cable, *from_pc);
        // Before the answer goes out: a write that the PC sees succeed must have been kept.
        if (cable.box.pager.image != before)
            store_pager(cable.box.pager, pager_file);
        std::ignore = write(fd, to_pc.data(), to_pc.size());
        cable.transcript.clear();
    }
}

} // namespace

int main(int argc, char** argv)
{
    try {
        if (argc != 3 || std::string_view(argv[1]).size() != 1)
            throw std::invalid_argument("usage: pagecraft-simulator BAND FILE");
        serve(argv[1][0], argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "pagecraft-simulator: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
