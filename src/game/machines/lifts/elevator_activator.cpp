/*
 * Sends the lift to this button's stop when the player enters its volume. The stop is the button's
 * place in the lift's `activators`, so that list and `targets` must share one order. Depending on
 * `animType`, the call goes out at once or from the callback of her gesture.
 */
#include "game/machines/lifts/elevator_activator.h"

#include "engine/content/fields.h"
#include "engine/graphics/particle_system.h"
#include "game/control/player/char_player.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/walks.h"
#include "game/machines/lifts/elevator.h"

namespace karn {

void ElevatorActivator::Describe(Fields& fields) {
    fields("elevator", elevator);
    fields("buttonPS", buttonPS);
}

void ElevatorActivator::OnVolumeEntered(Collider& col) {
    if (!IsPlayer(col)) return;
    int index = static_cast<int>(elevator->activators.size()) - 1;
    while (index >= 0 && elevator->activators[static_cast<size_t>(index)].get() != &object()) --index;
    // Refuses a button that the lift does not list (-1), and one whose stop the lift is at or
    // heading for.
    if (index < 0 || index == elevator->CurId()) return;

    if (elevator->animType == Elevator::AnimType::None) {
        elevator->MoveToTarget(index, true, true);
        return;
    }
    Utils::RotatePlayerToObject(object(), 0.5f);
    // `index` is captured by value because the callback may run after this method has returned.
    CharPlayer::Instance().CallElevAnim(object(), {this, [this, index] { PlayPSAndMoveToTarget(index); }}, {},
                                        0.8f);
}

void ElevatorActivator::PlayPSAndMoveToTarget(int i) {
    if (buttonPS) buttonPS->Play();
    SoundManager::Instance().PlayPlayerSound("press_elevator_button");
    elevator->MoveToTarget(i, true, true);
}

}  // namespace karn
