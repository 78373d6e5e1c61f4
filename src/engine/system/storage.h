// Whole files, read and written in one go.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace karn {

bool FileExists(const std::string& path);

/// None when the file is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

/// Replaces a file of the data folder so that, whenever the process dies, it holds either the old bytes or
/// the new. On failure it returns false with `errno` set, and the old file stands.
[[nodiscard]] bool ReplaceFile(const std::string& path, std::string_view bytes);

/// Renames a file of the data folder.
[[nodiscard]] bool MoveFile(const std::string& from, const std::string& to);

}  // namespace karn
