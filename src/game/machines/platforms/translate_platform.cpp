/*
 * Pops a platform's parts outward as it is switched, and slides a marker between two ends. Init
 * stores each part's rest position and push. When the machine completes an action, the marker's
 * end is chosen and remembered in _sliderTargetPosZ, which the enable hook uses again; the
 * marker's actual position then decides which way the movement particles face.
 */
#include "game/machines/platforms/translate_platform.h"

#include "engine/content/fields.h"
#include "engine/graphics/renderer.h"
#include "engine/tween/object_tweens.h"
#include "game/core/utils/search.h"
#include "game/machines/kinds/translate_machine.h"

namespace karn {
namespace {

constexpr float kSliderReach = 1.4f;

Bounds FirstMeshBounds(Object& go) {
    // The at call throws if the object has no mesh renderer, so the slider and each part need one.
    return Utils::GetMeshRenderers(go, true).at(0)->bounds();
}

}  // namespace

void TranslatePlatform::Describe(Fields& fields) {
    BasePlatform::Describe(fields);
    fields("parts", parts);
    fields("scaleParts", scaleParts);
    fields("partSlider", partSlider);
    fields("enableParticleGroup", enableParticleGroup);
    fields("moveParticleGroup", moveParticleGroup);
}

void TranslatePlatform::Init() {
    BasePlatform::Init();
    _enableDur = 0.3f;
    // The push is half the marker's width along x. If that is 0.5, a part pops by 0.2 when
    // switched on and by 0.1 when switched off.
    const float popLength = FirstMeshBounds(*partSlider).extents.x;
    for (const Ref<Object>& part : parts) {
        const Vec3 outward = Normalized(FirstMeshBounds(*part).center - object().position());
        _defaultPos.push_back(part->localPosition());
        _moveVec.push_back(part->rotation().inverse() * outward * popLength);
    }
}

void TranslatePlatform::OnParented(Object& machineObject) {
    BasePlatform::OnParented(machineObject);
    // Stops once a translate machine is known, so the completion handler is added only once; a
    // parent without one leaves the search open for the next parenting.
    if (_machine) return;
    _machine = machineObject.Get<TranslateMachine>();
    if (_machine) _machine->OnCompletedAction.Add(this, &TranslatePlatform::OnMachineCompletedAction);
}

void TranslatePlatform::OnMachineCompletedAction() {
    // True when exactly one of the two indices is above zero. Start 0 with target 2 sends the
    // marker to 1.4, and back at target 0 to -1.4; start 2 with target 1 also gives -1.4.
    const bool away = (_machine->TargetIndex() > 0) != (_machine->stardId > 0);
    _sliderTargetPosZ = away ? kSliderReach : -kSliderReach;
    KillTweens(partSlider);
    TweenLocalPositionZ(partSlider, _sliderTargetPosZ, _machineMoveDur * 0.3f).Ease(Ease::OutBack);
}

void TranslatePlatform::OnMachineEnabled(bool blend) {
    BasePlatform::OnMachineEnabled(blend);
    KillTweens(partSlider);
    // Zero means that no action has completed yet, so the marker stays where it is.
    if (_sliderTargetPosZ != 0) {
        if (blend) {
            TweenLocalPositionZ(partSlider, _sliderTargetPosZ, _enableDur * 0.6f);
        } else {
            partSlider->SetLocalPosition(partSlider->localPosition().WithZ(_sliderTargetPosZ));
        }
    }
    if (blend) SetParticleState(enableParticleGroup, true);
    PopParts(true, blend);
}

void TranslatePlatform::OnMachineDisabled(bool blend) {
    BasePlatform::OnMachineDisabled(blend);
    PopParts(false, blend);
}

void TranslatePlatform::PopParts(bool state, bool blend) {
    const float beat = _enableDur / 2;
    // With a beat of 0.15, this is 0.35 seconds. Switching on pushes the parts from 0.1 to 0.25,
    // switching off from 0 to 0.15; both then hold until 0.35 and settle by 0.5.
    const float settleAt = beat + 2 * _splitAirDur;
    for (size_t i = 0; i < parts.size(); ++i) {
        Object& part = *parts[i];
        // Shutters are paired with parts by index, and at throws if there are fewer shutters than
        // parts.
        Object& shutter = *scaleParts.at(i);
        KillTweens(part);
        if (!blend) {
            // Without blending only the shutter is set; the part stays where it stands.
            shutter.SetLocalScale(kOne.WithX(state ? 0 : 1));
            continue;
        }
        TweenLocalPosition(part, part.localPosition() + _moveVec[i] * (state ? 0.4f : 0.2f), beat)
            .Delay(state ? _splitAirDur : 0);
        TweenLocalPosition(part, _defaultPos[i], beat).Ease(Ease::OutBack).Delay(settleAt);
        TweenScaleX(shutter, state ? 0 : 0.6f, beat).Delay(settleAt);
    }
}

void TranslatePlatform::OnMachineMoveStarted() {
    if (!moveParticleGroup) return;
    // Turns the particles by the side the marker is on at this moment, which may be partway
    // through its slide. Exactly zero counts as the negative side.
    moveParticleGroup->SetLocalEuler({0, partSlider->localPosition().z > 0 ? 0.0f : 180.0f, 0});
    SetParticleState(moveParticleGroup, true);
}

}  // namespace karn
