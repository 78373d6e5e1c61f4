#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/single.h"

namespace karn {

class Animator;

/// The animated rig on which the ending hangs the camera, the girl and her platform. A level load puts it
/// back. The camera looks along `attacher`'s backward axis.
class GameCameraAnim : public Behaviour, public Single<GameCameraAnim> {
public:
    Ref<Animator> _anim;  // "igc_ending"
    Ref<Object> _mesh;    // a marker for authoring
    Ref<Object> attacher;
    Ref<Object> attacher_offset;  // the mount of what rides along
    Ref<Object> camera;           // once attached

    void Describe(Fields& fields) override;

    bool igcEnding() const;
    void SetIgcEnding(bool state);
    void AttachCamera();
    void AttachObject(Object& obj) { obj.SetParent(attacher_offset); }
    void StopAnim();

    void Reset() { SetIgcEnding(false); }
    /// Goes home, and destroys whatever still rides along, except the girl.
    void Reset2();

private:
    void OnCreated() override;
    void OnEnabled() override;

    Ref<Object> _parent;
};

}  // namespace karn
