/*
 * Keeps the player's progress in one file. Save encodes the shared record behind data() and
 * replaces the file, and Load decodes the file into that same record. A file that cannot be
 * decoded is renamed first, so the next Save does not write over it.
 */
#include "game/core/progress/progress_io.h"

#include <cerrno>
#include <cstring>

#include "engine/system/application.h"
#include "engine/system/log.h"
#include "engine/system/storage.h"
#include "game/core/progress/progress_format.h"

namespace karn::ProgressIO {
namespace {

void SetAside(const std::string& path) {
    std::string aside = path + ".unreadable";
    // Earlier files set aside are kept: when ".unreadable" is taken, ".unreadable2" is tried, then
    // ".unreadable3".
    for (int number = 2; FileExists(aside); ++number) aside = Format("{}.unreadable{}", path, number);
    const bool moved = MoveFile(path, aside);
    LogWarning("The progress cannot be read, so the game starts afresh. The file is kept as {}",
               moved ? aside : path);
}

}  // namespace

PlayerProgress& data() {
    return Service<PlayerProgress>();
}

std::string FilePath() {
    return App().host.dataFolder + "/playerProgress.gd";
}

bool Save() {
    const std::string path = FilePath();
    if (ReplaceFile(path, EncodeProgress(data()))) return true;
    LogError("The progress could not be saved to {}: {}", path, std::strerror(errno));
    return false;
}

void Load() {
    const std::string path = FilePath();
    if (!FileExists(path)) return;
    const std::optional<PlayerProgress> progress = DecodeProgress(ReadWholeFile(path).value_or(""));
    if (!progress) SetAside(path);
    // Assigned after a failure too, so nothing from before the load lingers in the record.
    data() = progress.value_or(PlayerProgress{});
}

}  // namespace karn::ProgressIO
