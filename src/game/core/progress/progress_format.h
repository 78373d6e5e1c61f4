// The progress file's format: one [MS-NRBF] stream whose root is a Karn.PlayerProgress.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/core/progress/player_progress.h"

namespace karn {

std::string EncodeProgress(const PlayerProgress& progress);

/// None for anything but a whole, sound progress record. Time and memory are bounded by the input's size.
std::optional<PlayerProgress> DecodeProgress(std::string_view bytes);

namespace nrbf {

inline constexpr std::string_view kProgressClass = "Karn.PlayerProgress";

/// The records and member types that a progress file can hold, with the format's own numbers.
enum class Record : uint8_t {
    StreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    FewNulls = 13,
    ManyNulls = 14,
    StringArray = 17,
};

enum class Type : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    StringArray = 6
};

inline constexpr uint8_t kInt32 = 8;  // the one primitive type in use

}  // namespace nrbf
}  // namespace karn
