#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "game/story/dialogs/ghost_dialog_trigger.h"

namespace karn {

class Animator;

/// The dialog with her father, whose ghost rises out of the great crystal; afterwards the crystal bursts.
///
/// The template holds what a ghost dialog does, less the statue, and:
///   holder/spinner/`crystalFull`   the holder rises by 5 and the spinner whirls; keep the fractures under it
///   `father`                       his animator on his first child's first child: "struggleC", and a clip
///                                  "struggleEndC"
/// The close-up looks from behind her toward the crystal.
class GhostFatherTrigger : public GhostDialogTrigger {
public:
    Ref<Object> father;
    Ref<Renderer> fatherRenderer;  // "_Limit" dissolves him
    Ref<Object> crystalFull;
    Ref<Renderer> crystalRenderer;  // "_refractionAmt", and "_Color" to "_Color5"
    std::vector<Ref<Object>> crystalFractures;
    Curve crystalRotationCurve;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void Init() override;

protected:
    Routine PreShow() override;
    float Close() override;
    Vec3 CameraZoomIn() override;

private:
    Animator& GetAnim() const;
    float GetAnimDur() const;
    Routine FinaleRoutine();
    void Burst();
    void ShowCrystalBroken(bool broken);
};

}  // namespace karn
