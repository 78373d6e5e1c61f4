/*
 * Holds what machines share: their settings, the attachment of their parts, and the sound and ease
 * of their moves.
 */
#include "game/machines/base_machine.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/tween/tween.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/effects.h"

namespace karn {

void MachineSettings::Describe(Fields& fields) {
    fields("moveSpeed", moveSpeed);
    fields("moveSelf", moveSelf);
    fields("useEaseCurve", useEaseCurve);
    fields("easeType", easeType);
}

void BaseMachine::Describe(Fields& fields) {
    MachineSettings::Describe(fields);
    fields("easeCurve", easeCurve);
    fields("audioSource", audioSource);
    fields("moveXform", moveXform);
}

void BaseMachine::Init() {
    BaseBehavior::Init();
    if (moveSelf) {
        for (const Ref<Object>& child : object().children()) {
            // `moveXform` may be one of these children itself, and it cannot become its own
            // parent.
            if (child != moveXform) child->SetParent(moveXform);
        }
    }
    if (useEaseCurve) Utils::ClampCurve(easeCurve);
}

void BaseMachine::PlaySound(std::string_view name, bool stopFirst) {
    SoundManager::Instance().PlayMachineSound(name, audioSource, {.stop = stopFirst});
}

Tween BaseMachine::Eased(Tween tween) const {
    return Eased(tween, easeCurve);
}

// `useEaseCurve` alone decides: when it is false, a curve passed in is ignored and `easeType`
// applies.
Tween BaseMachine::Eased(Tween tween, const Curve& curve) const {
    return useEaseCurve ? tween.Ease(curve) : tween.Ease(easeType);
}

// A level record carries just the plain settings; the curve, audio source and moving part are
// described by the machine itself.
void BaseMachineData::DescribeSettings(Fields& fields) {
    MachineSettings::Describe(fields);
}

}  // namespace karn
