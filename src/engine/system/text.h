/*
 * Formats text through fmt: the template only packs its arguments, and one compiled function does
 * the rest.
 */
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace karn {

std::string FormatArguments(std::string_view pattern, fmt::format_args arguments);

/// `Format("{0} / {1}", found, needed)`.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatArguments(pattern, fmt::make_format_args(arguments...));
}

// Changes only A to Z; other bytes stay as they are.
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// An empty part is found in every text.
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace karn
