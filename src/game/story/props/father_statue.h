#pragma once

#include "engine/scene/behaviour.h"

namespace karn {

class Animator;
class Material;
class Renderer;

/// Her father, frozen in a clouded crystal. Each camera turn made within the volume takes 0.5 off the
/// crystal's "_distAmt"; once it is clear he starts to struggle.
class FatherStatue : public Behaviour {
public:
    Ref<Animator> _fatherAnim;  // "struggleB"
    Ref<Renderer> cyrstalMesh;  // "_distAmt", "_refractionAmt"
    bool isCompleted = false;

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnVolumeEntered(Collider& col) override;
    void OnVolumeExited(Collider& col) override;
    void InitAnim();
    void StopListening();
    void CameraStoppedEvent();
};

/// Eases one step off a crystal's "_distAmt"; true when that leaves none.
bool ClearCrystalAStep(Material& crystal);

}  // namespace karn
