#pragma once

#include "engine/scene/behaviour.h"

namespace karn {

class TranslatePlatform;

/// The preview of a slider's platform: a track that stretches out during a turn and is drawn in after it.
class TempTranslatePlatformFx : public Behaviour {
public:
    // Each holds a piece one unit long along z.
    Ref<Object> trackExpandPivot;
    Ref<Object> trackShrinkPivot;
    Ref<Object> trackGroup;
    float distance = 8;
    Ref<TranslatePlatform> translatePlatform;
    Vec3 pivotPositionOffset;

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;

    void Init();
    void PreCameraRotatingEvent();
    void CameraRotatingEvent();
    void CameraStoppedEvent();
    void CheckMove();
    void AimTrack();
    void ResetTrack();

    bool inited = false;
    int direction = 1;  // along the track's z
    bool willMove = false;
};

}  // namespace karn
