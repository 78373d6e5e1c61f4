#pragma once

#include "game/control/player/player_contact.h"
#include "game/core/base_behavior.h"

namespace karn {

/// A volume that reacts when the player walks in; left as it is, by disappearing.
class BasePickable : public BaseBehavior {
public:
    virtual void OnPlayerEnter() { object().SetActive(false); }

private:
    void OnVolumeEntered(Collider& col) override {
        if (IsPlayer(col)) OnPlayerEnter();
    }
};

}  // namespace karn
