#pragma once

#include "game/machines/fx/animated_object.h"
#include "game/machines/fx/machine_fx.h"

namespace karn {

class TranslateMachine;

/// The look of a screw. During a turn it reaches for the marker that it will go to, or darkens at the end of
/// its track. It finds the markers and poles among the children of its `glows`.
class TempScrewFx : public MachineFX {
public:
    Ref<TranslateMachine> translateMachine;
    Ref<Object> directionPole;  // one unit long, hanging from its origin
    Ref<Object> topGroup;
    Ref<Object> bottomMesh;
    Ref<Object> particleGroup;
    Color glowColor;
    Color glowDarkColor;

    void Describe(Fields& fields) override;
    /// Shows in the ghost world only.
    void SetStateChanged(bool state, bool blend) override;

    // Called by the machine.
    void Init();
    void OnMachineMoving();

private:
    void OnEnabled() override;
    void FindObjects();
    void SetSaturation(bool state, bool blend);
    void CameraRotatingEvent();
    void CheckMove();
    void DoMove(int last, int next);
    void DoReset();
    void SetMeshColor(bool isGlowing);
    void ShowParticles(int particlesDirection);
    AnimatedObject& Marker(int index) { return indicators.at(static_cast<size_t>(index)); }

    std::vector<AnimatedObject> indicators;
    std::vector<AnimatedObject> poles;
    int direction = 0;  // of the turn being previewed
    int nextIndex = 0;
};

}  // namespace karn
