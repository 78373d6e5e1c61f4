/*
 * Moves a group's parts outward and back when the messages Split and Reset arrive. Init measures
 * the parts once, and that measurement supplies both the outward offsets and the places to return
 * to, so it has to run before either move. The _splitted flag makes a repeated request do nothing,
 * and each accepted request kills the earlier tweens before it starts its own.
 */
#include "game/machines/platforms/platform_splitter.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "engine/tween/object_tweens.h"
#include "game/machines/platforms/base_platform.h"

namespace karn {

void PlatformSplitter::Describe(Fields& fields) {
    fields("localXMultRange", localXMultRange);
    fields("localZMultRange", localZMultRange);
    fields("partsGroup", partsGroup);
    fields("_preDur", _preDur);
    fields("_splitDur", _splitDur);
    fields("_activatingPSs", _activatingPSs);
    fields("_highLightColor", _highLightColor);
    fields("_meshGroup", _meshGroup);
    fields("_defaultColors", _defaultColors);
    fields("_coloredMeshes", _coloredMeshes);
    fields("_defaultColoredMeshes", _defaultColoredMeshes);
}

void PlatformSplitter::Init() {
    BaseBehavior::Init();
    _spread = PartSpread::Measure(*partsGroup, object().position());
}

bool PlatformSplitter::Receive(const Message& message) {
    // Any other message is reported as not handled, and a handled one is always blended.
    if (message.name != "Split" && message.name != "Reset") return false;
    SetSplit(message.name == "Split", true);
    return true;
}

void PlatformSplitter::SetSplit(bool state, bool blend) {
    if (state) {
        Split(blend);
    } else {
        // The blend argument matters only for splitting; gathering is always animated.
        Reset();
    }
}

void PlatformSplitter::Split(bool blend) {
    if (std::exchange(_splitted, true)) return;
    KillTweens(_meshGroup);
    if (blend) Flinch(0.85f);

    // Drawn once for each split, so the parts share the same multipliers. With x 0.3 and z 0.4, an
    // offset of (0.6, 0, 0.8) moves a part by (0.18, 0, 0.32).
    const float x = BasePlatform::GetRandomMult(localXMultRange);
    const float z = BasePlatform::GetRandomMult(localZMultRange);
    for (const PartSpread::Part& part : _spread.parts) {
        KillTweens(part.object);
        const Vec3 target = part.object->localPosition() + part.Offset(x, z);
        if (blend) {
            TweenLocalPosition(part.object, target, _splitDur).Ease(Ease::InOutBack);
        } else {
            part.object->SetLocalPosition(target);
        }
    }
    if (blend) Invoke(&PlatformSplitter::EnableActivatingParticles, _preDur);
}

void PlatformSplitter::Reset() {
    if (!std::exchange(_splitted, false)) return;
    KillTweens(_meshGroup);
    Flinch(1.1f);
    for (const PartSpread::Part& part : _spread.parts) {
        KillTweens(part.object);
        // Returns to the measured start, so shifts do not add up over many splits. The delay lets
        // the flinch go first: by default the parts wait 0.3 seconds and then travel for 0.3.
        TweenLocalPosition(part.object, part.start, _splitDur).Delay(_preDur).Ease(Ease::OutBack);
    }
}

void PlatformSplitter::Flinch(float scale) {
    if (!_meshGroup) return;
    TweenScale(_meshGroup, Vec3::All(scale), _preDur);
    // The delay equals the length of the first tween, so the two scales run one after the other
    // and end at normal size.
    TweenScale(_meshGroup, kOne, _splitDur).Delay(_preDur).Ease(Ease::OutBack);
}

void PlatformSplitter::EnableActivatingParticles() {
    for (const Ref<ParticleSystem>& particles : _activatingPSs) particles->Play();
}

}  // namespace karn
