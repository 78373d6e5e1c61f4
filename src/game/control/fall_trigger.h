#pragma once

#include "engine/scene/behaviour.h"

namespace karn {

class AnimatedTexture;
class Projector;

/// Ends the mine. Once the player stands in it with the last paper of the album's first page, a hand's shadow
/// passes, the roof comes down, and the next chapter loads. The scene must hold a "PrinceHand", with an
/// animated texture and a projector, and a "FallingRock" sprite.
class FallTrigger : public Behaviour {
    void OnStarted() override;
    void OnVolumeStay(Collider& col) override;
    void OnDestroyed() override;

    Routine FallingAction();
    void SetFallingRock(bool enabled);
    void ToNext();

    Ref<AnimatedTexture> _princeShadow;
    Ref<Projector> _PrinceShadowProjector;
    Ref<Object> _paper;
    Ref<Object> _rock;
    bool _fallStarted = false;
};

}  // namespace karn
