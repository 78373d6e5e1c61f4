#pragma once

#include "game/core/base_behavior.h"
#include "game/core/level/level_data.h"

namespace karn {

class Text;

/// A volume that ends the level when the player comes to rest inside it. Walking through does nothing.
class BaseExit : public BaseBehavior {
public:
    Ref<LevelData> destination;
    float speed = 1;  // a lift's trip takes 20 seconds times this
    bool exitEnabled = true;

    void Describe(Fields& fields) override;
    void OnVolumeEntered(Collider& col) override;
    void OnVolumeExited(Collider& col) override;
    virtual void GoToDestination() {}

protected:
    bool _atDestination = false;  // a lift that stands at the far end of its trip
};

/// An exit that stays locked until enough of the level's papers are found. It counts them at `Init` and
/// whenever it is enabled again, and once open stays open.
class CollectableExit : public BaseExit {
public:
    Ref<Text> displayText;
    bool allowPass = false;
    int collectablesNeeded = 0;

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void Init() override;
    void OnVolumeEntered(Collider& col) override;
    virtual void RefreshAllowPass();

private:
    Routine DisplayWarning();
};

/// The exit that leads to the next chapter.
class ChapterExit : public CollectableExit {
public:
    void GoToDestination() override;
};

class ExitData : public ObjectData {
public:
    float speed = 1;
    Ref<LevelData> destination;

protected:
    void DescribeSettings(Fields& fields) override;
    Ref<Component> GetScript(Object& go) override { return RequireScript<BaseExit>(go, "BaseExit"); }
};

class ChapterExitData : public ExitData {
public:
    int collectablesNeeded = 0;

protected:
    void DescribeSettings(Fields& fields) override;
    Ref<Component> GetScript(Object& go) override { return RequireScript<ChapterExit>(go, "ChapterExit"); }
};

}  // namespace karn
