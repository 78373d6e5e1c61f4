#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/core/level/object_data.h"

namespace karn {

class AudioSource;
class ParticleSystem;

/// A torch, a fire or another effect that lights when something with one of its tags comes near.
class ParticlesTrigger : public Behaviour {
public:
    std::vector<std::string> _tags;
    Ref<AudioSource> audioSource;
    bool isTorch = false;
    bool oneShot = true;
    Ref<ParticleSystem> _particles;
    std::vector<Ref<Object>> otherObjects;  // hidden until it lights
    float nearRadius = 20;                  // torches this close share one burning sound

    Event<> OnTriggered;

    void Describe(Fields& fields) override;
    bool IsNearbyTorchPlaying() const;

private:
    void OnStarted() override;
    void OnDestroyed() override { PutOut(); }
    void OnVolumeEntered(Collider& other) override;
    void PutOut();
    void PlayTorchSounds();

    std::vector<Ref<AudioSource>> _nearbyTorches;
};

class ParticleTriggerData : public ObjectData {
public:
    Vec3 particlePosition;  // local

    void SetData(Object& go) override;
    void GetData(Object& go) override;

protected:
    void DescribeSettings(Fields& fields) override;
    Ref<Component> GetScript(Object& go) override {
        return RequireScript<ParticlesTrigger>(go, "ParticlesTrigger");
    }
};

}  // namespace karn
