#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/single.h"

namespace karn {

class ParticleSystem;

/// The pivot that the main camera hangs from, so that the view can shake without disturbing the rig. It makes
/// tremors, which come at random with falling rocks, and mass shakes, which repeat themselves.
class CameraShake : public Behaviour, public Single<CameraShake> {
public:
    void Describe(Fields& fields) override;

    /// Stops all shaking and forgets every setting. Each level load does this.
    void Reset();
    /// Switches the tremors, and with them the permission for mass shakes.
    void SetEnabled(bool state);
    void SetMassEnabled(bool state) { _massEnabled = state; }

    void SetDurRange(Vec2 range) { _durRange = range; }
    void SetStrength(Vec3 s) { _strength = s.xy(); }
    /// The seconds between tremors; with `startNow` the next frame has one.
    void SetRandomTimeRange(Vec2 range, bool startNow);

    /// What each repetition of a mass shake adds to its strength; a negative step fades it out.
    void SetMassShakeStep(float val) { _massShakeStrengthStep = val; }
    /// Ends the tremors and shakes until switched off or faded out.
    /// `sp` takes a step for the first shake too.
    void MassShake(Vec3 strength, float dur, bool sp = false);

    /// Flashes the screen and leaves it covered.
    void FadeOut();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Tick() override;

    std::vector<Ref<ParticleSystem>> _rocks;

    bool _enabled = false;
    bool _massEnabled = false;
    Vec2 _strength;
    Vec2 _durRange;
    Vec2 _randomTimeRange;
    float _randomTime = 0;   // the present interval
    float _timeCounter = 0;  // since the last tremor
    float _massShakeStrengthStep = 0;
};

}  // namespace karn
