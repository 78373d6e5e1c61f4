#pragma once

#include "game/core/base_behavior.h"
#include "game/core/level/object_data.h"

namespace karn {

class Animator;

/// A ghost of the power walls, whose eyes follow the player. The animator on `ghost` has the flags
/// "enabled", "activate" and "fly", and a clip "pwGhost_activate" for the blink.
class PowerwallGhost : public BaseBehavior {
public:
    Ref<Object> ghost;
    Ref<Object> eyes;  // they rest at their parent's origin
    Vec2 _eyesRange{0.12f, 0.17f};
    float _eyesFollowLerp = 0.1f;  // per frame

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDisabled() override;

    bool GetEnabled() const;
    /// It comes on up to 0.8 s late, so that a wall wakes ghost by ghost.
    void SetEnabled(bool state, bool blend);
    /// With `clear`, an earlier request that is still waiting is dropped.
    void SetEyesFollow(bool state, float delay, bool clear);

    // These do nothing while the ghost is off.
    void StartFly();
    void StopFly();
    void Blink();

private:
    void Tick() override;
    Routine EnableRoutine(bool state, bool blend);
    Routine EyesFollowRoutine(bool state, float delay);

    Ref<Animator> _anim;
    bool _eyesFollow = false;
    RoutineId _enableRoutine;
    RoutineId _eyesFollowRoutine;
};

/// Also poses the ghost's body, which is the first child of the object's first child.
class PWGhostData : public ObjectData {
public:
    Vec3 localPosition;
    Vec3 localEulerAngles;
    Vec3 localScale = kOne;

    void SetData(Object& go) override;
    void GetData(Object& go) override;

protected:
    void DescribeSettings(Fields& fields) override;
};

}  // namespace karn
