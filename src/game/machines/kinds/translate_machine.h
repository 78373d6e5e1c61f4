#pragma once

#include "game/machines/kinds/offset_machine.h"

namespace karn {

class TempScrewFx;

/// Slides its moving part from marker to marker. Given a top and a bottom mesh it is a screw, whose two
/// halves travel one after the other, spinning.
class TranslateMachine : public OffsetMachine {
public:
    Ref<Object> targetIndicator;  // marks the first target, and is copied for the others
    Ref<Object> targetPole;       // optional; two units tall, stretched from marker to marker
    Ref<Object> topMesh;
    Ref<Object> bottomMesh;
    Ref<Object> particleGroup;  // shown while the screw travels
    Ref<TempScrewFx> tempScrewFx;

    /// Raised whenever a move ends.
    Event<> OnCompletedAction;

    void Describe(Fields& fields) override;

    void PlayMachineMoveSound() override;
    void PlayMachineBlockSound() override { PlaySound("machine_blocked_translate"); }
    void PlayEnableChangedSound(bool state) override;
    void PlayScrewSound() { PlaySound("machine_move_screw"); }

    void KillAll();
    void SetParticleEnabled(bool state);

protected:
    void UpdateTargets() override;
    void SetDefaultStates() override;
    void IdleMove() override;
    void StopIdleMove() override;
    float MoveMachine() override;
    void MoveMachineInst() override;
    void MoveBackMachince() override;
    void OnCompleteMove() override;

private:
    Object& CopyBeside(Object& original);
    void PlacePoles(const std::vector<Ref<Object>>& markers);
    Tween Slide(Object& part, Vec3 goal, float dur);
    float MoveScrew(float dur);
    void Swing(float side);

    // Where the running move began.
    Vec3 _lastPos;
    Vec3 _lastBottomPos;
};

}  // namespace karn
