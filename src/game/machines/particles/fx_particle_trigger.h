#pragma once

#include <string>
#include <vector>

#include "game/core/state_machine.h"

namespace karn {

class Template;

struct ParticleTemplate {
    Ref<Template> effect;             // "Template" in content
    EnvType envType = EnvType::Mine;  // "EnvType"

    void Describe(Fields& fields);
};

/// A puff of dust from the effect pool, set off when something on its target layer reaches it. Its owner may
/// hold it back until the right moment.
class FxParticleTrigger : public Behaviour {
public:
    Ref<Object> _particleContainer;                    // where it appears
    std::vector<ParticleTemplate> _particleTemplates;  // the first serves environments without their own
    std::string _targetLayer;                          // empty: no contact sets it off
    float _dur = -1;                                   // seconds until the pool takes it back; -1 is never
    bool defaultWaitForExternalTrigger = true;

    bool waitForExternalTrigger = false;
    bool _triggered = false;  // reached, and not yet played

    void Describe(Fields& fields) override;

    void ForcePlayParticles();
    /// Plays if it has been reached and is not held back; then it is as new.
    void CheckParticles();
    /// Stops holding it back: it plays now if it has been reached, else when it is.
    void Release();
    void ResetTriggers();
    void SetWaitExternalTrigger(bool state) { waitForExternalTrigger = state; }
    /// Contacts no longer reach it.
    void SetDisabled();

private:
    void OnStarted() override { waitForExternalTrigger = defaultWaitForExternalTrigger; }
    void OnVolumeEntered(Collider& other) override;
};

}  // namespace karn
