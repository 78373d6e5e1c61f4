#pragma once

#include <vector>

#include "game/core/state_machine.h"

namespace karn {

class Material;
class Renderer;

/// A dimmed backdrop of ghosts, whose texture an animation scrolls by the events "LoopMove" and "Move".
class TempGhostBg : public Behaviour {
public:
    std::vector<Ref<Renderer>> renderers;

    void Describe(Fields& fields) override;
    bool Receive(const Message& message) override;

    void LoopMove();
    /// The ghosts leave, and come back part of the way.
    void Move();

private:
    void OnStarted() override;

    std::vector<Ref<Material>> materials;
};

/// Floats to and fro along its local x and y.
class TempWorldbGhost : public Behaviour {
public:
    float multiplier = 1;

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
};

enum class GhostState { Idle, Move };
KARN_ENUM_NAMES(GhostState, "Idle", "Move")

/// Ghosts on a strip of texture that streams past or comes to rest. It answers the animation events
/// "UpdateStateEnum" and "UpdateStateView".
class TempWorldbGhostAnimation : public Behaviour {
public:
    std::vector<Ref<Renderer>> renderers;
    int myTestIndex = 0;
    GhostState state = GhostState::Idle;

    void Describe(Fields& fields) override;
    bool Receive(const Message& message) override;

    /// It moves when `target` is its own index. Returns whether the state changed.
    bool UpdateStateEnum(int target);
    void UpdateStateView();
    void SetMove();
    void SetIdle();

private:
    void OnEnabled() override { SetMove(); }
};

/// A secret that lasts while the camera stops only in `cameraDir`; the first look from elsewhere ends it.
class TempWorldbSecret : public Behaviour {
public:
    std::vector<Ref<Renderer>> renderers;  // "_refractionAmt" clouds them over
    std::vector<CameraDirection> cameraDir;
    std::vector<Ref<Object>> disableObjects;

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnCameraStopped();
    void ShowObjects(bool show);

    bool hasUsed = false;
};

}  // namespace karn
