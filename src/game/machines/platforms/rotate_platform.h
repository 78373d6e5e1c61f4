#pragma once

#include "game/machines/platforms/base_platform.h"
#include "game/machines/platforms/part_spread.h"

namespace karn {

/// The platform of a turner. Switched on, its groups of parts spread apart one after the other, starting
/// nearest the machine, and it rocks a little.
class RotatePlatform : public BasePlatform {
public:
    std::vector<PartGroup> partGroups;  // at least three
    Ref<Object> meshTransform;
    float localX = 0.3f, localZ = 0.3f;    // how far the parts spread
    float scaleX = 0.85f, scaleZ = 0.85f;  // and their size then
    float offMult = 0.1f;                  // how far apart they stay when gathered

    void Describe(Fields& fields) override;
    void Init() override;
    void PreMachineEnabledChanged(Object& machineObject) override;
    void OnMachineEnabled(bool blend) override;
    void OnMachineDisabled(bool blend) override;
    void OnMachineMoveStarted() override { KillAllTweens(); }
    void OnMachineMoveEnded() override { KillAllTweens(); }
    void OnMachineMoveBack(float /*dur*/) override { KillAllTweens(); }

    void Split(size_t groupId, bool playParticles, float mult, float dur);
    void Reset(size_t groupId, float dur);
    void Tilt(float angle);
    void KillAllTweens();
    void Expand() { KillAllTweens(); }

private:
    bool EchoesMachineSounds() const override { return true; }
    void Show(bool state, bool blend);
    void ShowGroup(size_t groupId, bool state, bool blend);

    std::vector<PartSpread> _spreads;  // one for each group
    std::vector<size_t> _order;        // the groups, from the nearest to the machine to the farthest
    Vec3 _defaultRot;
};

}  // namespace karn
