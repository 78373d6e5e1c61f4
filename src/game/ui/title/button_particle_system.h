#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"

namespace karn {

class Image;
class Picture;

/// Streams a fan of small images from its object, out of a pool that is made once. They age in game time,
/// but move by a step each frame.
class ButtonParticleSystem : public Behaviour {
public:
    Ref<Picture> Particle;
    float Duration = 5;  // seconds of emission, unless it loops
    bool Looping = true;
    float Lifetime = 5;
    float Speed = 5;  // pixels a frame
    float Size = 1;   // 1 is 100 pixels across
    bool PlayOnAwake = true;
    float Gravity = -9.81f;  // pixels a frame, for each second of age
    float EmissionsPerSecond = 10;
    Vec2 EmissionDirection{0, 1};
    float EmissionAngle = 90;  // half the fan
    Gradient ColorOverLifetime;
    Curve SizeOverLifetime;
    Curve SpeedOverLifetime;

    void Describe(Fields& fields) override;

    bool IsPlaying() const { return _emission.IsRunning(); }
    void Play();

private:
    void OnCreated() override { Init(); }
    void OnEnabled() override;

    void Init();
    Routine EmissionRoutine();
    Routine FlightRoutine(int slot);

    float Playtime = 0;
    std::vector<Ref<Image>> ParticlePool;
    int ParticlePoolPointer = 0;
    float angleInterval = 0;
    RoutineId _emission;
};

}  // namespace karn
