#pragma once

#include "engine/scene/behaviour.h"
#include "engine/system/application.h"

namespace karn {

/// Marks the part of a hint or help page that tells which mouse button to use. A touch screen hides it.
class MouseOnly : public Behaviour {
    void OnStarted() override { object().SetActive(App().host.usesMouse); }
};

}  // namespace karn
