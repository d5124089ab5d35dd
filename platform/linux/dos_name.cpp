/*
 * Makes DOS names of up to 8 and 3 capitals and matches them against patterns. Everything goes
 * through halves_of(), which splits at the first dot, refuses bad characters and cuts what is too
 * long. A typed name may be cut that way, but a host name counts only if nothing except its case
 * changes.
 */
#include "platform/linux/dos_name.h"

#include "platform/text.h"

#include <algorithm>

namespace {

constexpr std::size_t BASE_CHARS = 8;
constexpr std::size_t EXTENSION_CHARS = 3;

struct NameHalves {
    std::string base;
    std::string extension;
};

bool is_name_character(char c)
{
    // "*" and "?" pass, because patterns are split by the same code. dos_name_of_typed() refuses
    // them itself.
    return c > ' ' && c <= '~' && std::string_view("\"+,./:;<=>[\\]|").find(c) == std::string::npos;
}

std::string capitals(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), to_upper);
    return result;
}

std::optional<NameHalves> halves_of(std::string_view name)
{
    const std::string_view base = text_before(name, '.');
    // Without a dot the minimum keeps the start within the name: "README" starts at 6, not 7, and
    // has no extension. In "A.B.C" the extension is "B.C", whose dot makes the name invalid.
    const std::string_view extension = name.substr(std::min(base.size() + 1, name.size()));
    if (base.empty() || !std::ranges::all_of(base, is_name_character) ||
        !std::ranges::all_of(extension, is_name_character))
        return std::nullopt;
    // The cut comes after the check: "longfilename.text" becomes LONGFILE and TEX, but a bad
    // character in the part cut off still refuses the name.
    return NameHalves{capitals(base.substr(0, BASE_CHARS)),
                      capitals(extension.substr(0, EXTENSION_CHARS))};
}

// A "*" stands for the rest of its half, and a "?" also for a character that is not there.
bool half_matches(std::string half, std::string pattern)
{
    half.resize(BASE_CHARS, ' ');
    pattern.resize(BASE_CHARS, ' ');
    for (std::size_t i = 0; i < BASE_CHARS && pattern[i] != '*'; ++i)
        if (pattern[i] != '?' && pattern[i] != half[i])
            return false;
    return true;
}

} // namespace

std::optional<std::string> dos_name_of_typed(std::string_view typed)
{
    const auto halves = halves_of(typed);
    if (!halves || typed.find_first_of("*?") != std::string_view::npos)
        return std::nullopt;
    return halves->extension.empty() ? halves->base : halves->base + '.' + halves->extension;
}

std::optional<std::string> dos_name_of_host(std::string_view host_name)
{
    const auto name = dos_name_of_typed(host_name);
    // "longfilename.txt" would become LONGFILE.TXT, which differs from its capitals, so it has no
    // DOS name. "A." fails too, because its dot is dropped.
    return name == capitals(host_name) ? name : std::nullopt;
}

bool dos_name_matches(std::string_view name, std::string_view pattern)
{
    const auto have = halves_of(name);
    const auto want = halves_of(pattern);
    // A pattern without a dot has an empty extension, so "*" finds only names without one, while
    // "*.*" finds those with and without.
    return have && want && half_matches(have->base, want->base) &&
           half_matches(have->extension, want->extension);
}
