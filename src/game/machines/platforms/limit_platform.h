#pragma once

#include "game/machines/platforms/base_platform.h"

namespace karn {

class LimitMachine;
class MeshRenderer;
class ParticleSystem;

/// One platform of a limit machine's row: either expanded and walkable, or contracted to a speck.
class LimitPlatform : public BasePlatform {
public:
    Ref<Object> meshGroup;
    Ref<Object> edgeGroup;
    Ref<Object> glow;
    Ref<Object> center;
    Ref<MeshRenderer> boundBox;  // the room that it needs, clear of the player, to expand
    Ref<ParticleSystem> CenterParticleSystem;

    bool Expanded = false;

    void Describe(Fields& fields) override;
    void Init() override;
    void SetHasPlayer(bool state) override;
    void OnParented(Object& machineObject) override;
    void OnMachineEnabled(bool blend) override { Contract(blend); }
    void OnMachineDisabled(bool blend) override { Expand(blend, false); }

    /// Both return the seconds they take; 0 when there is nothing to do.
    float Expand(bool blend, bool doGlow);
    float Contract(bool blend);

    Ref<Object> Center() const { return center; }
    /// The preview of being next.
    void OnCameraTurningFx(bool willMove);
    void OnPostCameraTurnedFx();

private:
    void RecurseUpdateFloor(Object& go, bool state);
    void KillGroupTweens();
    void TurnBody(bool blend, float delay);
    void NextRot();

    static constexpr float _preDur = 0.2f;

    Vec3 _rot;  // the body's next angles
    Ref<LimitMachine> _machine;
};

}  // namespace karn
