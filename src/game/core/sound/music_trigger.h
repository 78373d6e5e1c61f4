#pragma once

#include "engine/scene/behaviour.h"
#include "game/core/level/object_data.h"

namespace karn {

/// What a level says about a music trigger.
struct MusicSettings {
    std::string musicName;
    int layerId = 0;
    bool oneShot = false;
    float fadeDuration = 1;  // seconds
    bool clearLast = true;   // mix to this layer alone
    bool useOnce = false;

    void Describe(Fields& fields);
};

/// Starts or changes the music when the player walks in.
class MusicTrigger : public Behaviour, public MusicSettings {
public:
    void Describe(Fields& fields) override { MusicSettings::Describe(fields); }

private:
    void OnVolumeEntered(Collider& col) override;

    bool _used = false;
};

class MusicTriggerData : public ObjectData, public MusicSettings {
public:
    using ObjectData::Describe;

protected:
    void DescribeSettings(Fields& fields) override { MusicSettings::Describe(fields); }
    Ref<Component> GetScript(Object& go) override { return RequireScript<MusicTrigger>(go, "MusicTrigger"); }
};

}  // namespace karn
