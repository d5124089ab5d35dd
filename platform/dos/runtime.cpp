// The few C library functions that the compiler and the standard headers call by themselves.
#include <cstddef>

extern "C" {

// The ranges may overlap, so the direction of the copy matters: no source byte may be overwritten
// before it is read.
void* memmove(void* to, const void* from, std::size_t count)
{
    auto* target = static_cast<unsigned char*>(to);
    const auto* source = static_cast<const unsigned char*>(from);
    if (target < source) {
        for (std::size_t i = 0; i < count; ++i)
            target[i] = source[i];
    } else {
        // Moving 4 bytes up by 2 copies index 3 first and 0 last. Upwards, bytes 2 and 3 would be
        // lost before their turn. The test comes before the decrement, so a count of 0 copies
        // nothing.
        while (count-- > 0)
            target[count] = source[count];
    }
    return to;
}

void* memcpy(void* to, const void* from, std::size_t count)
{
    return memmove(to, from, count);
}

void* memset(void* to, int value, std::size_t count)
{
    // Only the low byte of `value` counts: 0x1FF fills with 0xFF.
    while (count-- > 0)
        static_cast<unsigned char*>(to)[count] = static_cast<unsigned char>(value);
    return to;
}

int memcmp(const void* left, const void* right, std::size_t count)
{
    // Bytes compare as unsigned, so 0x80 ranks above 0x7F.
    const auto* a = static_cast<const unsigned char*>(left);
    const auto* b = static_cast<const unsigned char*>(right);
    for (std::size_t i = 0; i < count; ++i)
        if (a[i] != b[i])
            return a[i] - b[i];
    return 0;
}

const void* memchr(const void* bytes, int wanted, std::size_t count)
{
    // The count is tested before the byte is read, so nothing beyond the range is touched.
    for (const auto* byte = static_cast<const unsigned char*>(bytes); count-- > 0; ++byte)
        if (*byte == static_cast<unsigned char>(wanted))
            return byte;
    return nullptr;
}

std::size_t strlen(const char* text)
{
    std::size_t length = 0;
    while (text[length] != '\0')
        ++length;
    return length;
}
}
