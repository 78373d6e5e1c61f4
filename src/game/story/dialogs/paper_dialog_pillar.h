#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace karn {

/// The pillar under a paper. It sinks while the player is in its volume, and blocks her while it stands.
class PaperDialogPillar : public Behaviour {
public:
    Ref<Object> playerBlocker;
    Ref<Object> pillar;  // scaled about its foot

    void Describe(Fields& fields) override;
    void SetPillar(bool state, float dur);

private:
    void OnVolumeEntered(Collider& col) override;
    void OnVolumeExited(Collider& col) override;

    Tween _blockerCall;
};

}  // namespace karn
