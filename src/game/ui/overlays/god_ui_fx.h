#pragma once

#include "engine/scene/behaviour.h"

namespace karn {

class Image;

/// Blinks the screen dark when the player turns toward a forbidden direction and the camera bounces back.
class GodUiFx : public Behaviour {
public:
    Ref<Image> blackScreen;

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;

    void Prepare() { isReady = true; }
    void CameraStop() { isReady = false; }
    void ResetUi();
    void GodScreenBlink();

    bool isReady = false;  // a finger has moved since the camera last stopped
};

}  // namespace karn
