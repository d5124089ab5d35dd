// Texts that are lists with a separator: escape sequences, paths and PATH.
#pragma once

#include <charconv>
#include <string_view>
#include <vector>

// Empty fields count, so there is always at least one.
inline std::vector<std::string_view> fields(std::string_view text, char separator)
{
    std::vector<std::string_view> result;
    for (std::size_t end = 0; end != std::string_view::npos; text.remove_prefix(end + 1)) {
        end = text.find(separator);
        result.push_back(text.substr(0, end));
    }
    return result;
}

// Empty when there is no such field.
inline std::string_view field(std::string_view text, char separator, std::size_t index)
{
    const std::vector<std::string_view> all = fields(text, separator);
    return index < all.size() ? all[index] : std::string_view();
}

// The number that the text begins with.
inline int number_in(std::string_view text, int otherwise = 0)
{
    std::from_chars(text.data(), text.data() + text.size(), otherwise);
    return otherwise;
}
