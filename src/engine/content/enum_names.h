#pragma once

#include <span>
#include <string_view>

namespace karn {

/// Declares how content spells an enumeration's values, which must count up from zero:
/// `KARN_ENUM_NAMES(Door::State, "Shut", "Open")`, at namespace scope.
#define KARN_ENUM_NAMES(Enum, ...)                               \
    inline std::span<const std::string_view> EnumNames(Enum) {   \
        static constexpr std::string_view kNames[]{__VA_ARGS__}; \
        return kNames;                                           \
    }

template <class Enum>
std::string_view EnumName(Enum value) {
    return EnumNames(value)[static_cast<size_t>(value)];
}

}  // namespace karn
