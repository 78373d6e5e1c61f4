#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace karn {

class MeshRenderer;

/// Clears scenery out of the view as the camera comes close to it.
class CameraFade : public Behaviour {
public:
    bool hardClip = false;  // hide it outright instead of fading
    float clipDist = 30;    // nearer than this it is gone
    float clipTol = 10;     // the width of the band beyond, in which it fades

    void Describe(Fields& fields) override;
    void UpdateColor();

private:
    void OnStarted() override;
    void OnEnabled() override;

    std::vector<Ref<MeshRenderer>> renderers;
    std::vector<Color> colors;  // of each renderer, at the start
};

}  // namespace karn
