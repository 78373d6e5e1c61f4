/*
 * Spreads and gathers groups of parts in a staggered sequence while the body rocks. The machine's
 * PreMachineEnabledChanged call sorts the groups by distance; the enable hooks then go through
 * Show, which kills running tweens and plays the groups in that order. Targets are computed from
 * positions and a rotation stored in Init, so an interrupted sequence does not shift the next one.
 */
#include "game/machines/platforms/rotate_platform.h"

#include <algorithm>
#include <numeric>

#include "engine/content/fields.h"
#include "engine/tween/object_tweens.h"

namespace karn {

void RotatePlatform::Describe(Fields& fields) {
    BasePlatform::Describe(fields);
    fields("partGroups", partGroups);
    fields("meshTransform", meshTransform);
    fields("localX", localX);
    fields("localZ", localZ);
    fields("scaleX", scaleX);
    fields("scaleZ", scaleZ);
    fields("offMult", offMult);
}

void RotatePlatform::Init() {
    BasePlatform::Init();
    _moveEndDurOff = 0.3f;
    _enableDur = 0.15f;
    _defaultRot = meshTransform->localEuler();
    for (const PartGroup& group : partGroups)
        _spreads.push_back(PartSpread::Measure(*group.meshGroup, object().position()));
    // Starts in content order, which holds until the first sort. The ids index both partGroups and
    // _spreads, so only _order may be rearranged.
    _order.resize(partGroups.size());
    std::iota(_order.begin(), _order.end(), 0);
}

void RotatePlatform::PreMachineEnabledChanged(Object& machineObject) {
    const auto distance = [&](size_t id) {
        return Distance(partGroups[id].meshGroup->position(), machineObject.position());
    };
    // Groups at equal distance keep the order they had before this call.
    std::stable_sort(_order.begin(), _order.end(),
                     [&](size_t a, size_t b) { return distance(a) < distance(b); });
}

void RotatePlatform::OnMachineEnabled(bool blend) {
    BasePlatform::OnMachineEnabled(blend);
    Show(true, blend);
}

void RotatePlatform::OnMachineDisabled(bool blend) {
    BasePlatform::OnMachineDisabled(true);
    Show(false, blend);
}

void RotatePlatform::Show(bool state, bool blend) {
    KillAllTweens();
    if (!blend) {
        for (const size_t id : _order) ShowGroup(id, state, false);
        return;
    }

    const auto rock = [this, state](size_t id, float tilt) {
        ShowGroup(id, state, true);
        Tilt(tilt);
    };
    // The nearest group moves at 0 seconds with a tilt of 8, the farthest at 0.15 with -5, and the
    // second nearest at 0.3 with 0, which levels the body by 0.45. Fewer than two groups would
    // make at(1) throw.
    rock(_order.front(), 8);
    // The lambdas read _order when they fire, not when they are scheduled.
    DelayedCall(_enableDur, {this, [this, rock] { rock(_order.back(), -5); }});
    DelayedCall(2 * _enableDur, {this, [this, rock] { rock(_order.at(1), 0); }});
}

void RotatePlatform::ShowGroup(size_t groupId, bool state, bool blend) {
    const float dur = blend ? _enableDur : 0;
    // The nearest and farthest groups spread a tenth further than the rest: 0.3 becomes 0.33.
    const bool side = groupId == _order.front() || groupId == _order.back();
    if (state) {
        Split(groupId, blend, side ? 1.1f : 1, dur);
    } else {
        Reset(groupId, dur);
    }
}

void RotatePlatform::Split(size_t groupId, bool playParticles, float mult, float dur) {
    for (const PartSpread::Part& part : _spreads.at(groupId).parts) {
        TweenLocalPosition(part.object, part.start + part.Offset(localX * mult, localZ * mult), dur)
            .Ease(Ease::InOutBack);
        TweenScale(part.object, {scaleX, 1, scaleZ}, dur);
    }
    // An unblended split has zero duration and so starts no particles.
    if (dur > 0 && playParticles) SetParticleState(partGroups[groupId], true);
}

void RotatePlatform::Reset(size_t groupId, float dur) {
    for (const PartSpread::Part& part : _spreads.at(groupId).parts) {
        // Gathered parts do not return fully to their start; they keep offMult of their offset,
        // which leaves a small gap.
        TweenLocalPosition(part.object, part.start + part.Offset(offMult, offMult), dur).Ease(Ease::OutBack);
        TweenScale(part.object, {0.93f, 1, 0.93f}, dur);
    }
}

void RotatePlatform::Tilt(float angle) {
    // The angle is absolute, counted from the rest rotation, so 0 restores the body whatever tilt
    // came before.
    TweenLocalRotation(meshTransform, _defaultRot + kRight * angle, _enableDur);
}

void RotatePlatform::KillAllTweens() {
    KillTweens(meshTransform);
    for (const PartSpread& spread : _spreads) {
        for (const PartSpread::Part& part : spread.parts) KillTweens(part.object);
    }
}

}  // namespace karn
