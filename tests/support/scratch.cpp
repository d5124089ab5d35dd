/*
 * Gives tests a temporary directory, whole-file reads and writes, and conversions between bytes,
 * text and hex. ScratchDirectory makes its directory when constructed and removes it when
 * destroyed.
 */
#include "tests/support/scratch.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

ScratchDirectory::ScratchDirectory()
{
    // mkdtemp() overwrites the X's in place, so the name must be a writable string and is valid
    // only after the call.
    std::string name = fs::temp_directory_path() / "pagecraft-XXXXXX";
    if (mkdtemp(name.data()) == nullptr)
        throw std::runtime_error("cannot create " + name);
    path_ = name;
}

ScratchDirectory::~ScratchDirectory()
{
    // With an error code remove_all() reports a failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void write_file(const fs::path& path, const Bytes& content)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << std::string(content.begin(), content.end());
}

Bytes read_file(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened reads as empty.
    return {std::istreambuf_iterator<char>(file), {}};
}

Bytes bytes_of(std::string_view text)
{
    return {text.begin(), text.end()};
}

Bytes operator+(Bytes left, std::span<const std::uint8_t> right)
{
    std::copy(right.begin(), right.end(), std::back_inserter(left));
    return left;
}

std::string hex(std::span<const std::uint8_t> bytes)
{
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += {' ', DIGITS[byte / 16], DIGITS[byte % 16]};
    // Drops the blank before the first byte; for no bytes the text is empty and stays so.
    return text.erase(0, 1);
}

Bytes from_hex(const std::string& text)
{
    Bytes bytes;
    std::istringstream in(text);
    // Stops at the end of the text or at the first word that is not hex.
    for (unsigned value = 0; in >> std::hex >> value;)
        bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}
