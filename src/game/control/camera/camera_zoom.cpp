/*
 * Changes the game camera's framing when the player enters a volume, to the volume's own settings
 * or the level's default, and may restore the previous framing when she leaves.
 */
#include "game/control/camera/camera_zoom.h"

#include "engine/content/fields.h"
#include "game/control/camera/game_camera.h"
#include "game/control/player/player_contact.h"

namespace karn {
namespace {

/// The volume and its record have the same settings.
template <class Zoom>
void DescribeZoom(Zoom& zoom, Fields& fields) {
    // CameraZoom and CamZoomTriggerData both go through here, so a setting added to this list must
    // be a member of both.
    fields("useOnce", zoom.useOnce);
    fields("useLevelDefault", zoom.useLevelDefault);
    fields("fieldOfView", zoom.fieldOfView);
    fields("localPosition", zoom.localPosition);
    fields("usePos", zoom.usePos);
    fields("asOffset", zoom.asOffset);
    fields("zoomType", zoom.zoomType);
    fields("duration", zoom.duration);
    fields("delay", zoom.delay);
    fields("easeType", zoom.easeType);
}

}  // namespace

void CameraZoom::Describe(Fields& fields) {
    DescribeZoom(*this, fields);
}

void CamZoomTriggerData::DescribeSettings(Fields& fields) {
    DescribeZoom(*this, fields);
}

void CameraZoom::OnVolumeEntered(Collider& col) {
    if (!IsPlayer(col) || _used) return;
    GameCamera& camera = GameCamera::Instance();
    if (useLevelDefault) {
        camera.RestoreLevelDefaultPersp(duration, easeType, delay);
    } else {
        camera.SetPersp(Persp{.fov = fieldOfView,
                              .pos = localPosition,
                              .dur = duration,
                              .easeType = easeType,
                              .delay = delay,
                              .asOffset = asOffset,
                              .usePos = usePos});
    }
}

void CameraZoom::OnVolumeExited(Collider& col) {
    if (!IsPlayer(col) || _used) return;
    // Set on leaving rather than on entering, so that a volume for single use still gets past the
    // check above and can restore the view the first time.
    _used = useOnce;
    // `In` keeps the new framing. The way back takes the same duration, ease and delay as the way
    // in.
    if (zoomType == ZoomType::InOut) GameCamera::Instance().RestorePreviousPersp(duration, easeType, delay);
}

}  // namespace karn
