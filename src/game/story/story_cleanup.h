#pragma once

#include "engine/scene/behaviour.h"

namespace karn {

/// Strikes the set at the start of every level load. A scene dies with its level, perhaps halfway through,
/// but the god, the girl, the camera and the speech bubble live on; this takes off them whatever their own
/// resets do not, so that no scene of the last level still works on them in the next. The god keeps his
/// looks and stays shown or hidden: only the scenes decide those.
class StoryCleanup : public Behaviour {
private:
    void OnEnabled() override;
    void Strike();
};

}  // namespace karn
