/*
 * Ends a close-up by laying a still picture over the screen and fading it out above the other
 * camera. CrossFade only raises a flag, and the work is done after the next render; Restart lowers
 * the flag and switches the close-up camera on again.
 */
#include "game/control/camera/camera_cross_fader.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/system/application.h"

namespace karn {

void CameraCrossFader::Describe(Fields& fields) {
    fields("startCamera", startCamera);
    fields("endCamera", endCamera);
    fields("rawImage", rawImage);
    fields("fadeDur", fadeDur);
}

void CameraCrossFader::Restart() {
    // A fade that a level load cut short would otherwise end this close-up too.
    CompleteTweens(rawImage);
    grab = false;
    startCamera->Switch(true);
}

void CameraCrossFader::CrossFade(float dur) {
    fadeDur = dur;
    grab = true;
}

void CameraCrossFader::OnCameraRendered() {
    if (grab) FadeSequence(*startCamera, *endCamera, fadeDur);
}

void CameraCrossFader::FadeSequence(Camera& startCam, Camera& endCam, float duration) {
    if (!_snapshot || Length(_snapshot->size() - ScreenSize()) >= 1) _snapshot = RTImage(startCam);
    rawImage->object().parent()->SetActive(true);
    rawImage->picture = _snapshot.get();
    // The previous fade left the image transparent.
    rawImage->color = kWhite;

    // Only the camera goes off here; its object stays active until the fade completes.
    startCam.Switch(false);
    endCam.object().SetActive(true);
    TweenColor(*rawImage, kClearWhite, duration)
        .OnComplete(this, [this, closeUp = Ref<Object>(startCam.object())] {
            rawImage->object().parent()->SetActive(false);
            closeUp->SetActive(false);
        });
}

}  // namespace karn
