#pragma once

#include "engine/scene/behaviour.h"
#include "game/core/level/object_data.h"

namespace karn {

/// Starts or changes the music when the player walks in.
class MusicTrigger : public Behaviour {
public:
    std::string musicName;
    int layerId = 0;
    bool oneShot = false;
    float fadeDuration = 1;  // seconds
    bool clearLast = true;   // mix to this layer alone
    bool useOnce = false;

    void Describe(Fields& fields) override;

private:
    void OnVolumeEntered(Collider& col) override;

    bool _used = false;
};

class MusicTriggerData : public ObjectData {
public:
    bool useOnce = false;
    std::string musicName;
    int layerId = 0;
    bool oneShot = false;
    bool clearLast = true;
    float fadeDuration = 1;

protected:
    void DescribeSettings(Fields& fields) override;
    Ref<Component> GetScript(Object& go) override { return RequireScript<MusicTrigger>(go, "MusicTrigger"); }
};

}  // namespace karn
