#pragma once

#include "game/core/progress/player_progress.h"

/// The progress in memory, and its file in the data folder.
namespace karn::ProgressIO {

PlayerProgress& data();
std::string FilePath();

/// False, after an error line, when the file could not be written; the old one then stands.
bool Save();

/// Reads the file, if there is one. A file that cannot be read is kept aside, and the progress is empty.
void Load();

}  // namespace karn::ProgressIO
