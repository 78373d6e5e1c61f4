#pragma once

#include "engine/math/curve.h"
#include "engine/tween/ease.h"
#include "game/core/base_behavior.h"
#include "game/core/level/object_data.h"

namespace karn {

class AudioSource;
class Tween;

/// What a level says about any machine or lift.
struct MachineSettings {
    float moveSpeed = 1;    // each kind turns it into a duration
    bool moveSelf = false;  // the machine's own parts ride on `moveXform`
    bool useEaseCurve = false;
    Ease easeType = Ease::InOutBack;

    void Describe(Fields& fields);
};

/// What every machine and lift has: a part that moves, the pace of its moves, a sound source, and the
/// knowledge of whether the player stands on it.
class BaseMachine : public BaseBehavior, public MachineSettings {
public:
    Curve easeCurve;
    Ref<AudioSource> audioSource;
    Ref<Object> moveXform;

    void Describe(Fields& fields) override;
    void Init() override;

    bool HasPlayer() const { return _hasPlayer; }
    /// Called by the floor tile that she enters or leaves, and only for a change.
    virtual void SetHasPlayer(bool state) { _hasPlayer = state; }

    /// Plays one of the machine clips once, on this machine's source.
    void PlaySound(std::string_view name, bool stopFirst = false);

protected:
    /// Gives a tween the machine's ease: its curve when it uses one.
    Tween Eased(Tween tween) const;
    Tween Eased(Tween tween, const Curve& curve) const;

    bool _hasPlayer = false;
};

class BaseMachineData : public ObjectData, public MachineSettings {
public:
    using ObjectData::Describe;

protected:
    void DescribeSettings(Fields& fields) override;
    Ref<Component> GetScript(Object& go) override { return RequireScript<BaseMachine>(go, "BaseMachine"); }
};

}  // namespace karn
