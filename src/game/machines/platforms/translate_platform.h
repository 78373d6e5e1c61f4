#pragma once

#include <vector>

#include "game/machines/platforms/base_platform.h"

namespace karn {

class TranslateMachine;

/// The platform of a slider. Its parts pop when it is switched, and a marker slides to the end that it has
/// come from or gone to.
class TranslatePlatform : public BasePlatform {
public:
    std::vector<Ref<Object>> parts;
    std::vector<Ref<Object>> scaleParts;  // one shutter for each part, open while the platform is on
    Ref<Object> partSlider;
    Ref<Object> enableParticleGroup;
    Ref<Object> moveParticleGroup;

    void Describe(Fields& fields) override;
    void Init() override;
    void OnParented(Object& machineObject) override;
    void OnMachineEnabled(bool blend) override;
    void OnMachineDisabled(bool blend) override;
    void OnMachineMoveStarted() override;

private:
    bool EchoesMachineSounds() const override { return true; }
    void OnMachineCompletedAction();
    void PopParts(bool state, bool blend);

    static constexpr float _splitAirDur = 0.1f;

    std::vector<Vec3> _moveVec;  // the way each part pops
    std::vector<Vec3> _defaultPos;
    float _sliderTargetPosZ = 0;
    Ref<TranslateMachine> _machine;
};

}  // namespace karn
