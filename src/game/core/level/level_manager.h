#pragma once

#include "engine/math/color.h"
#include "engine/system/clock.h"
#include "game/core/level/level_data.h"

namespace karn {

/// Knows the game's levels and which one is current, and conducts the change from one to the next.
/// A load runs in real time, so it goes at the same pace from the pause menu.
class LevelManager : public Behaviour, public Single<LevelManager> {
public:
    struct ChapterObj {
        std::vector<Ref<LevelData>> levels;  // in play order

        void Describe(Fields& fields);
    };

    struct LevelObj {
        Ref<Object> topNode;
        Ref<Object> entrance;
        std::vector<Ref<Object>> moveExits;
    };

    // The stages of a load, in order.
    using LevelLoadedEvent = Event<>;
    static inline LevelLoadedEvent preLevelFadeInEvent;   // the player is parked; the old level still exists
    static inline LevelLoadedEvent levelInitEvent;        // the new level's objects exist
    static inline LevelLoadedEvent levelLoadedEvent;      // the player stands at the entrance
    static inline LevelLoadedEvent levelInitCompleted;    // the level is recorded and its settings apply
    static inline LevelLoadedEvent postLevelLoadedEvent;  // the fade-in has begun

    bool debugMode = false;
    bool enableAllLevels = true;
    Ref<Object> levelRoot;  // its children are the levels' top objects
    std::vector<ChapterObj> levelEntries;

    bool levelLoading = false;
    Ref<LevelData> curLevelData;  // none while no level exists
    LevelObj curLevelObj;         // of the last build

    void Describe(Fields& fields) override;

    Ref<LevelData> CurLevelData() const { return curLevelData; }
    /// While no level exists: the last one played.
    std::string CurLevelName() const;
    /// -1 while no level exists.
    int CurChapterId() const { return curLevelData ? curLevelData->chapterId : -1; }
    /// "chapter_5"; empty while no level exists.
    std::string CurChapterName() const;
    /// The place in `levelEntries` of the current level's chapter, or -1.
    int CurChapterPhysicalId() const;
    EnvType CurEnvType() const { return curLevelData ? curLevelData->envType : EnvType::None; }
    Ref<Object> CurLevelTop() const { return curLevelObj.topNode; }
    Ref<Object> CurEntrance() const { return curLevelObj.entrance; }
    Vec3 CurLevelPosition() const { return curLevelObj.topNode->position(); }
    /// How many papers the last build made.
    int CurCollectableCount() const { return _currentCollectableCount; }
    std::string FirstLevelName() const;

    /// Every level, in play order.
    std::vector<Ref<LevelData>> AllLevels() const;
    Ref<LevelData> FindLevel(std::string_view levelName) const;

    /// Destroys every level, or with `disable` hides them for a later return.
    void DeleteAllLevels(bool disable);
    void ResetCurLevelData() { curLevelData = nullptr; }
    void SetDestination(Ref<LevelData> dst) { _destination = dst; }

    /// Fades to `color` (clear stands for the backdrop's), then loads. An unknown name does nothing.
    void FadeOutAndLoadLevel(std::string_view levelName, Action postFunc, Color color);
    /// The same, toward the level given to `SetDestination`.
    void FadeOutAndLoadLevel(Action postFunc, bool disable, Color color);
    /// Fades out, shows the next chapter's title card, and loads its first level.
    void FadeOutAndLoadNextChapter();
    /// Without a fade-out of its own. After the last chapter, ends the game.
    void LoadNextChapter(float fadeDur, float fadeDelay);
    void LoadPrevChapter();
    /// Abandons a load that is under way.
    void LoadLevelAndFadeIn(Ref<LevelData> data, float fadeDur, float fadeDelay, Action postFunc,
                            bool disable);

private:
    void OnCreated() override;

    int CurChapterEntry() const;
    LevelObj CreateLevelObjects(LevelData& data, Object& parent);
    Routine FadeOutRoutine(Action postFunc, bool disable, Color color);
    Routine ChapterFadeRoutine();
    Routine LoadLevelRoutine(Ref<LevelData> data, float fadeDur, float fadeDelay, Action postFunc,
                             bool disable);

    int _currentCollectableCount = 0;
    Stopwatch timer;  // adds up over all the loads of a run
    Ref<LevelData> _destination;
    RoutineId _loadLevelRoutine;
};

}  // namespace karn
