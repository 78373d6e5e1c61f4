/*
 * Hides and shows a machine's moving part as the camera starts to turn and as the machine moves.
 * The rotation event asks for the `visibleInRotation` state, while the loaded level and
 * `MoveMachine` ask for its opposite, the first at once and the second with a fade. All three go
 * through `ShowPart`, which walks the part's tree. `_blendId` ties the fades together, so a new
 * request can stop those of the last one.
 */
#include "game/machines/kinds/vis_machine.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "game/control/camera/game_camera.h"
#include "game/control/player/char_player.h"
#include "game/core/constants.h"
#include "game/core/level/level_manager.h"
#include "game/core/utils/effects.h"

namespace karn {

void VisMachine::Describe(Fields& fields) {
    CameraDrivenMachine::Describe(fields);
    fields("visibleInRotation", visibleInRotation);
    fields("blendTransparency", blendTransparency);
}

void VisMachine::OnEnabled() {
    CameraDrivenMachine::OnEnabled();
    Listen(GameCamera::preCameraRotatingEvent, &VisMachine::BlendToRotateVis);
    Listen(LevelManager::postLevelLoadedEvent, &VisMachine::InitUpdate);
}

void VisMachine::Init() {
    CameraDrivenMachine::Init();
    _drivePlatform = false;
}

void VisMachine::OnStart() {
    _blendId = Utils::GetObjectTweenID(object(), "ALPHA");
}

void VisMachine::InitUpdate() {
    ParentFollowObjects();
    if (IsMoveable()) ShowPart(!visibleInRotation, false);
}

void VisMachine::BlendToRotateVis() {
    if (GetEnabled()) ShowPart(visibleInRotation, true);
}

float VisMachine::MoveMachine() {
    // The base result is dropped: this move lasts as long as the fade does.
    CameraDrivenMachine::MoveMachine();
    return ShowPart(!visibleInRotation, true);
}

float VisMachine::ShowPart(bool state, bool blend) {
    KillTweens(_blendId);
    bool callCompleteMove = true;
    const float dur = RecurseBlendTrans(*moveXform, state, blend, callCompleteMove);
    // With no fade started, nothing later would end the move, so it ends here. This covers
    // switched renderers, unblended calls and parts already in the wanted state.
    if (callCompleteMove) OnCompleteMove();
    return dur;
}

float VisMachine::RecurseBlendTrans(Object& go, bool state, bool blend, bool& callCompleteMove) {
    // She may be standing on the part, and is not to vanish with it.
    if (!go.activeByItself() || go.Get<CharPlayer>()) return 0;

    float dur = 0;
    const Ref<ModelRenderer> renderer = go.Get<ModelRenderer>();
    if (renderer && blendTransparency) {
        Material& material = renderer->material();
        const float end = state ? 0 : 1;
        // This return leaves out the children and the collider below as well.
        if (!material.Has("_Alpha") || material.GetFloat("_Alpha") == end) return 0;
        if (blend) {
            dur = moveSpeed;
            const Tween fade = Eased(TweenFloat(material, "_Alpha", end, dur)).Id(_blendId);
            // Only the first fade gets the callback, so five fading children still end the move
            // once.
            if (std::exchange(callCompleteMove, false)) fade.OnComplete(this, &VisMachine::OnCompleteMove);
        } else {
            material.SetFloat("_Alpha", end);
        }
    } else if (renderer) {
        renderer->Switch(state);
    }

    // The collider switches as the fade begins, not when it ends.
    if (go.layer == LayerNamed(Constants::LAYER_GROUND)) {
        if (const Ref<BoxCollider> box = go.Get<BoxCollider>()) box->Switch(state);
    }
    for (const Ref<Object>& child : go.children())
        dur = std::max(dur, RecurseBlendTrans(*child, state, blend, callCompleteMove));
    return dur;
}

void VisMachineData::DescribeSettings(Fields& fields) {
    CameraDrivenMachineData::DescribeSettings(fields);
    fields("visibleInRotation", visibleInRotation);
    fields("blendTransparency", blendTransparency);
}

}  // namespace karn
