#pragma once

#include "engine/content/enum_names.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"
#include "game/core/level/object_data.h"

namespace karn {

/// A volume that reframes the view when the player walks in, and may put it back when she walks out.
class CameraZoom : public Behaviour {
public:
    enum class ZoomType : uint8_t { InOut, In };

    bool useOnce = false;          // works until she first leaves
    bool useLevelDefault = false;  // goes to the level's own framing instead
    float fieldOfView = 0;         // 0 or less keeps it
    Vec3 localPosition;
    bool usePos = true;
    bool asOffset = true;
    ZoomType zoomType = ZoomType::InOut;
    float duration = 1;
    float delay = 0;
    Ease easeType = Ease::OutBack;

    void Describe(Fields& fields) override;

private:
    void OnVolumeEntered(Collider& col) override;
    void OnVolumeExited(Collider& col) override;

    bool _used = false;
};
KARN_ENUM_NAMES(CameraZoom::ZoomType, "InOut", "In")

class CamZoomTriggerData : public ObjectData {
public:
    bool useOnce = false;
    bool useLevelDefault = false;
    float fieldOfView = 0;
    Vec3 localPosition;
    bool usePos = true;
    bool asOffset = true;
    CameraZoom::ZoomType zoomType = CameraZoom::ZoomType::InOut;
    float duration = 1;
    float delay = 0;
    Ease easeType = Ease::OutBack;

protected:
    void DescribeSettings(Fields& fields) override;
    Ref<Component> GetScript(Object& go) override { return RequireScript<CameraZoom>(go, "CameraZoom"); }
};

}  // namespace karn
