#pragma once

#include "engine/scene/behaviour.h"

namespace karn {

class Camera;

/// A sketch of the ending's camera move that plays by itself. Each part travels to its `end...` marker.
class TempEnding : public Behaviour {
public:
    Ref<Object> all;
    Ref<Object> endAll;
    Ref<Object> playerWithCam;
    Ref<Object> endPlayerWithCam;
    Ref<Object> player;
    Ref<Object> endPlayer;
    Ref<Camera> cam;

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
};

}  // namespace karn
