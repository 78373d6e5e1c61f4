#pragma once

#include "engine/scene/behaviour.h"

namespace karn {

class GodShadowTrigger;

/// Passes the player's first entry on to a god shadow trigger, half a second late.
class TreeGodStartTrigger : public Behaviour {
public:
    Ref<GodShadowTrigger> godShadowTrigger;

    void Describe(Fields& fields) override;

private:
    void OnVolumeEntered(Collider& col) override;
    Routine Forward(Ref<Collider> col);

    bool _used = false;
};

/// From the player's first entry on, the god follows her up the tree.
class ShadowFollowTrigger : public Behaviour {
public:
    float followOffset = 0;
    bool checkFollowAnimation = false;  // he moves only while he climbs

    void Describe(Fields& fields) override;

private:
    void OnVolumeEntered(Collider& col) override;
    void StartFollowing();
};

}  // namespace karn
