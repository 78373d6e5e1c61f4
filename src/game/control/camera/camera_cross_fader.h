#pragma once

#include <memory>

#include "engine/graphics/camera.h"

namespace karn {

class Image;

/// On the close-up camera: ends the close-up by freezing its picture and dissolving that over the live scene.
class CameraCrossFader : public CameraBehaviour {
public:
    Ref<Camera> startCamera;
    Ref<Camera> endCamera;
    Ref<Image> rawImage;  // fills the screen; its parent is shown during the fade
    float fadeDur = 2;

    void Describe(Fields& fields) override;

    /// Makes ready for another close-up.
    void Restart();
    /// Fades once the camera has drawn one more frame.
    void CrossFade(float dur);
    void FadeSequence(Camera& startCam, Camera& endCam, float duration);
    static std::unique_ptr<Picture> RTImage(const Camera& camera) { return camera.ReadPixels(); }

private:
    void OnCameraRendered() override;

    bool grab = false;
    std::unique_ptr<Picture> _snapshot;
};

}  // namespace karn
