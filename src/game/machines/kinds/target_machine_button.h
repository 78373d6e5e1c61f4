// The small parts that serve a button machine.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace karn {

class Renderer;
class TargetMachine;

/// The volume that presses the button: the player hops on first, a weight presses at once.
class TargetMachineButtonPressCollider : public Behaviour {
public:
    Ref<TargetMachine> machine;

    void Describe(Fields& fields) override;
    void Move();

private:
    void OnVolumeEntered(Collider& col) override;
};

/// The volume that releases the button when it is left, though never in the middle of a turn.
class TargetMachineButtonReleaseCollider : public Behaviour {
public:
    Ref<TargetMachine> machine;

    void Describe(Fields& fields) override;
    void DoTrigger();

private:
    void OnEnabled() override;
    void OnVolumeExited(Collider& col) override;
    void TriggerAfterCameraStopped();

    Ref<Collider> _triggerCol;  // the last to leave
};

/// On a follow object: the meshes that take the colour of the machine's glows.
class TargetMachineParticleEffect : public Behaviour {
public:
    std::vector<Ref<Renderer>> meshes;

    void Describe(Fields& fields) override;
    const std::vector<Ref<Renderer>>& Meshes() const { return meshes; }
    void SetColor(Color color, float dur);
};

}  // namespace karn
