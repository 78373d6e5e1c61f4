#pragma once

#include "engine/scene/behaviour.h"

namespace karn {

class BaseMachine;
class BasePlatform;

/// What a floor tile belongs to.
class FloorColliderBase : public Behaviour {
public:
    Ref<BaseMachine> machine;
    Ref<BasePlatform> machinePlatform;

    void Describe(Fields& fields) override;

    /// Tells the tile's machine and platform whether they carry the player.
    void SetHasPlayer(bool state);
};

/// A walkable tile. When the player enters it, it becomes her floor and carries her, until another tile
/// takes her: merely leaving it changes nothing.
class FloorCollider : public FloorColliderBase {
public:
    Event<> OnPlayerEntered;        // it has become her floor
    Event<> OnPlayerExited;         // she has left its volume
    bool bypassFloorLimit = false;  // stays walkable while the other floors are switched off

    void Describe(Fields& fields) override;

    virtual void OnPlayerEnter();
    virtual void OnPlayerExit() { OnPlayerExited.Raise(); }
    /// What she is put under while this is her floor.
    virtual Ref<Object> PlayerParent() { return object().parent(); }
    virtual void OnNonPlayerEnter(Object& /*go*/) {}
    virtual void OnNonPlayerExit(Object& /*go*/) {}

    void OnVolumeEntered(Collider& col) override;
    void OnVolumeStay(Collider& col) override;
    void OnVolumeExited(Collider& col) override;
};

}  // namespace karn
