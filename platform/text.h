// Text without a heap or a C library, for code that also has to link for DOS.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Whatever does not fit is dropped, so no input can run past the buffer.
template <std::size_t CAPACITY>
class FixedText {
public:
    constexpr FixedText() = default;
    constexpr FixedText(std::string_view text) { append(text); }

    constexpr operator std::string_view() const { return view(); }
    constexpr std::string_view view() const { return {chars_.data(), size_}; }
    constexpr const char* c_str() const { return chars_.data(); }

    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr bool full() const { return size_ == CAPACITY; }

    constexpr void clear() { *this = {}; }

    constexpr void append(char c)
    {
        if (!full())
            chars_[size_++] = c;
    }

    constexpr void append(std::string_view text)
    {
        for (const char c : text)
            append(c);
    }

    constexpr void fill_up(char c)
    {
        while (!full())
            append(c);
    }

    constexpr void drop_last()
    {
        if (!empty())
            chars_[--size_] = '\0';
    }

private:
    std::array<char, CAPACITY + 1> chars_{};
    std::size_t size_ = 0;
};

constexpr bool is_digit(int c)
{
    return c >= '0' && c <= '9';
}

constexpr char to_upper(int c)
{
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

// All of the text when it has no such character.
constexpr std::string_view text_before(std::string_view text, char end)
{
    const std::size_t place = text.find(end);
    return place == std::string_view::npos ? text : std::string_view(text.data(), place);
}

// Only the digits count, so "165.0125" is 1650125 and an empty text is 0.
constexpr std::int32_t decimal_value(std::string_view text)
{
    std::int32_t value = 0;
    for (const char c : text)
        if (is_digit(c))
            value = value * 10 + (c - '0');
    return value;
}

// A value that is not negative, filled on the left to at least `width` characters.
constexpr FixedText<10> decimal_text(std::int32_t value, int width = 1, char fill = ' ')
{
    std::int32_t place = 1;
    for (; value / place >= 10; place *= 10)
        --width;

    FixedText<10> text;
    for (; width > 1; --width)
        text.append(fill);
    for (; place > 0; place /= 10)
        text.append(static_cast<char>('0' + value / place % 10));
    return text;
}
