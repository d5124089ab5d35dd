// DOS's rules for the name of one file or directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// What DOS makes of a typed name: capitals, cut to 8.3. Empty when DOS would refuse it.
std::optional<std::string> dos_name_of_typed(std::string_view typed);

// Empty for a host file that DOS could not name, and so does not see.
std::optional<std::string> dos_name_of_host(std::string_view host_name);

// The pattern is as typed and may hold "?" and "*".
bool dos_name_matches(std::string_view name, std::string_view pattern);
