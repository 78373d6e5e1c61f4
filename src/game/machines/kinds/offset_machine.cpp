/*
 * Keeps an index into a list of targets and moves it by the quarter turns that the camera has
 * passed. IndexAfter holds the counting rules; UpdateIndex uses it to change the state, and
 * StepFor to look ahead without changing it. Subclasses must fill _targets with one entry more
 * than there are offsets, because the index runs from 0 to _targetLength.
 */
#include "game/machines/kinds/offset_machine.h"

#include <cstdlib>

#include "engine/content/fields.h"
#include "game/control/camera/game_camera.h"

namespace karn {

void OffsetSettings::Describe(Fields& fields) {
    fields("indexLoop", indexLoop);
    fields("stardId", stardId);
    fields("targetOffsets", targetOffsets);
}

void OffsetMachine::Describe(Fields& fields) {
    CameraDrivenMachine::Describe(fields);
    OffsetSettings::Describe(fields);
}

void OffsetMachine::Init() {
    CameraDrivenMachine::Init();
    _targetLength = static_cast<int>(targetOffsets.size());
    UpdateTargets();
}

void OffsetMachine::SetDefaultStates() {
    CameraDrivenMachine::SetDefaultStates();
    // Makes the next UpdateIndex place the machine at stardId instead of counting turns from an
    // old index.
    _index = kUnplaced;
    MoveMachineInst();
}

float OffsetMachine::MoveMachine() {
    CameraDrivenMachine::MoveMachine();
    UpdateIndex();
    return 0;
}

void OffsetMachine::MoveMachineInst() {
    CameraDrivenMachine::MoveMachineInst();
    UpdateIndex();
}

void OffsetMachine::MoveBackMachince() {
    _index = _lastIndex;
    CameraDrivenMachine::MoveBackMachince();
}

void OffsetMachine::UpdateIndex() {
    if (_index == kUnplaced) {
        _index = stardId;
        return;
    }
    const int next = IndexAfter(GameCamera::Instance().NumPlanePassed(false), _flipped);
    if (next == _index) return;
    _lastIndex = _index;
    _index = next;
}

int OffsetMachine::IndexAfter(int quarterTurns, bool& flipped) const {
    if (_targetLength == 0) return _index;
    const int step = quarterTurns > 0 ? 1 : -1;
    const int count = _targetLength + 1;
    int index = _index;
    for (int turn = 0; turn < std::abs(quarterTurns); ++turn) {
        switch (indexLoop) {
            // Adding count keeps the remainder from going negative: with three offsets, count is 4
            // and a step back from 0 gives 3.
            case IndexLoopMethod::Linear: index = (index + step + count) % count; break;
            case IndexLoopMethod::Screw: index = std::clamp(index + step, 0, _targetLength); break;
            case IndexLoopMethod::Bounce: {
                const int ahead = index + (flipped ? -step : step);
                // With three offsets, a step on from 3 would reach 4, so the direction flips and
                // the index becomes 2; the end target is not repeated. Turning back then steps up
                // to 3 again.
                if (ahead < 0 || ahead > _targetLength) flipped = !flipped;
                index += flipped ? -step : step;
                break;
            }
        }
    }
    return index;
}

Vec3 OffsetMachine::StepFor(int quarterTurns) const {
    // A copy, because IndexAfter may flip it; a mere look ahead must not reverse the real count.
    bool flipped = _flipped;
    return _targets.at(static_cast<size_t>(IndexAfter(quarterTurns, flipped))) - CurrentTarget();
}

void OffsetMachineData::DescribeSettings(Fields& fields) {
    CameraDrivenMachineData::DescribeSettings(fields);
    OffsetSettings::Describe(fields);
}

}  // namespace karn
