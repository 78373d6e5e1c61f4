#pragma once

#include "engine/scene/behaviour.h"

namespace karn {

/// Strikes the set at the start of every level load. A scene dies with its level, perhaps halfway through,
/// but the god, the girl, the camera and the speech bubble live on; this takes off them whatever their own
/// resets do not, so that each level finds them the same however it was reached.
class StoryCleanup : public Behaviour {
private:
    void OnEnabled() override;
    void Strike();
};

}  // namespace karn
