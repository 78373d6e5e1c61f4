#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/single.h"

namespace karn {

/// How far the player has come and which papers she has found. It reads the file when it is first reached,
/// and saves whenever the application is paused, resumed or ended.
class ProgressManager : public Behaviour, public Single<ProgressManager> {
public:
    static ProgressManager& Instance() { return InstanceOrCreate("ProgressManager"); }

    void LoadProgress(bool log = true);
    void SaveProgress();
    void ClearProgress();

    /// Records a loaded level as the one played, and as the one reached if it lies further on.
    void SetLastLevel(std::string_view levelName);
    void SetLastLevelPlayed(std::string_view levelName) { _lastLevelPlayed = levelName; }
    void ResetLastLevelPlayed() { _lastLevelPlayed.clear(); }

    /// Each falls back to the first level when what is recorded is not a level of the game.
    std::string LastLevelReached();
    std::string LastLevelPlayed();
    bool IsFirstTime();

    bool HasBonusCollectable(const std::string& levelName, std::string_view encodeString) const;
    /// In any level.
    bool HasBonusCollectable(std::string_view encodeString) const;
    /// Adds a paper's key to a level, once, and saves.
    void SaveBonusCollectable(const std::string& levelName, std::string_view encodeString);
    /// The keys found in the current level.
    std::vector<std::string> BonusCollecetables() const;
    int BonusCollecetableCount() const { return static_cast<int>(BonusCollecetables().size()); }

private:
    void OnCreated() override;
    void OnAppPause(bool /*paused*/) override { SaveProgress(); }
    void OnAppQuit() override { SaveProgress(); }

    std::string _lastLevelReached;
    std::string _lastLevelPlayed;
};

}  // namespace karn
