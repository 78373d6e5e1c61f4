// The looks of lifts. None of them changes the game's state.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace karn {

class FloorFx;
class Material;
class Renderer;

/// The look of a lift, on the lift's own object, which calls these hooks.
class ElevatorFx : public Behaviour {
public:
    struct PlayerState {
        bool state = false;  // she has just stepped on
        bool goUp = false;   // the next stop is higher
        bool useOnce = false;
        bool used = false;
        bool changePointers = false;
        bool completedMoving = false;
    };

    virtual void OnMoving() {}
    virtual void OnMoveStopped() {}
    /// The lift has been put at its first stop.
    virtual void LevelInitCompleted() {}
    /// She stepped on or off, or a move ended.
    virtual void SetPlayerState(const PlayerState& /*player*/) {}
};

/// A lift between the parts of a level. Among its meshes it finds, by name in any case: "topPointers", whose
/// children pulse; "sideGroup" with the arrows "sidePointers"; the stripes "glow..."; and the body "outer".
class ElevatorLevelFx : public ElevatorFx {
public:
    Ref<Object> platformMeshGroup;

    void Describe(Fields& fields) override;
    void LevelInitCompleted() override;
    void SetPlayerState(const PlayerState& player) override;

private:
    void FindGlows(Object& go);
    void PointArrows(bool goUp);
    void ShowSpent();

    std::vector<Ref<Material>> _glowMats;
    Ref<Object> _topPointersGroup;
    Ref<Object> _sideGroup;
    Ref<Object> _sidePointers;
    Ref<Object> _body;
};

/// A lift inside a puzzle. Its mesh "top" or "bottom" stretches the way it will go.
class ElevatorPuzzleFx : public ElevatorFx {
public:
    Ref<Object> platformMeshGroup;

    void Describe(Fields& fields) override;
    void LevelInitCompleted() override { FindMesh(*platformMeshGroup); }
    void SetPlayerState(const PlayerState& player) override;

private:
    void FindMesh(Object& go);

    Ref<Object> top;
    Ref<Object> bottom;
};

/// On the body of a lift that runs once: turns it into plain floor after its ride.
class ElevatorOneTimeFx : public Behaviour {
public:
    Ref<Material> floorMaterial;
    Ref<Renderer> center;
    std::vector<Ref<Renderer>> glow;
    Ref<FloorFx> floorFx;  // optional

    void Describe(Fields& fields) override;
    void SetMovedState();

private:
    void OnEnabled() override;
};

}  // namespace karn
