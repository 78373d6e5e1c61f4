#pragma once

#include "engine/scene/behaviour.h"
#include "engine/system/application.h"

namespace karn {

/// Marks the part of a hint or help page that tells which mouse button to use; on a touch screen it is
/// hidden.
class MouseOnly : public Behaviour {
    void OnStarted() override { object().SetActive(App().host.usesMouse); }
};

}  // namespace karn
