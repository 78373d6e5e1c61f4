// Helpers for scenes that are made for a showing, outside the game's own flow.
#pragma once

#include "engine/scene/behaviour.h"

namespace karn {

/// On a small display, keeps the camera's follow point on the level's axis.
class TempUiController : public Behaviour {
public:
    bool _smallerDisplay = false;
    Ref<Object> _cameraSpin;

    void Describe(Fields& fields) override;

private:
    void LateTick() override;
};

/// Goes on to the next scene shortly after the player walks in.
class ToNext : public Behaviour {
private:
    void OnVolumeEntered(Collider& col) override;

    void ToNextScene();
};

}  // namespace karn
