#pragma once

#include "engine/scene/behaviour.h"

namespace karn {

class GhostDialogTrigger;

/// A scripted scene that runs once in the life of its level. Its timeline is `TriggerRoutine`, written with
/// the steps of stagecraft.h. The classes below are the ways in which one can start.
class StoryScene : public Behaviour {
public:
    void DoTrigger();

protected:
    virtual Routine TriggerRoutine();

    bool _used = false;
    RoutineId _routine;
};

/// Starts when the player walks into its volume.
class IGCBaseTrigger : public StoryScene {
public:
    void OnVolumeEntered(Collider& col) override;
};

/// Starts as its level fades in.
class LevelOpeningScene : public StoryScene {
public:
    void OnEnabled() override;
};

/// Starts when the level's ghost dialog closes, in place of that dialog's own ending.
class IGCGhostTrigger : public StoryScene {
public:
    // The dialog's close-up. With no tilt, the dialog keeps its own.
    float _centerWeight = 1;
    float _tiltAngle = 0;
    float _fov = 20;

    void Describe(Fields& fields) override;
    void OnEnabled() override;

protected:
    Ref<GhostDialogTrigger> _gt;

private:
    void FindGhost();
};

/// A volume that turns `_target` to the camera's direction when the player walks in.
class FaceCameraDirectionTrigger : public Behaviour {
public:
    Ref<Object> _target;

    void Describe(Fields& fields) override;
    void OnVolumeEntered(Collider& col) override;
    void SyncToCameraDirection();
};

}  // namespace karn
