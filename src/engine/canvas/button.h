#pragma once

#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/scene/callback.h"

namespace karn {

/// Catches touches in its rectangle while it is live, and clicks when a finger lands and lifts there.
class Button : public Component {
public:
    /// When false it still catches touches, but does not click.
    bool interactable = true;
    /// Darkened while the button is held. From `OnCreated` on, the object's own graphic unless one is named.
    Ref<Graphic> targetGraphic;
    /// The authored binding: each click sends `message` to the object `sendTo`.
    Ref<Object> sendTo;
    std::string message;

    /// Added at run time; called in order, after the authored binding.
    std::vector<Action> listeners;

    /// Does what a click does, whatever state the button is in.
    void Click();

    void Describe(Fields& fields) override;
    void OnCreated() override;
};

}  // namespace karn
