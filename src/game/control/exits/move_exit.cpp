/*
 * Drives a lift that takes the player down and loads the next level while it is still sinking. The
 * inherited volume checks lead to GoToDestination, which runs TripRoutine as the player's wait
 * routine. The trip switches off her control and the camera, and CompleteMove gives them back if
 * the lift's level is still showing. RefreshAllowPass keeps the lift's look in step with the lock.
 */
#include "game/control/exits/move_exit.h"

#include "engine/content/fields.h"
#include "engine/tween/object_tweens.h"
#include "game/control/camera/game_camera.h"
#include "game/control/player/char_player.h"
#include "game/core/level/level_manager.h"
#include "game/core/progress/progress_manager.h"
#include "game/core/utils/search.h"

namespace karn {
namespace {

constexpr float kTripDepth = 30;
constexpr float kTripSeconds = 20;     // at speed 1
constexpr float kLoadAtShare = 0.75f;  // of the trip

}  // namespace

void MoveExit::Describe(Fields& fields) {
    CollectableExit::Describe(fields);
    fields("disabledMesh", disabledMesh);
    fields("upperMesh", upperMesh);
    fields("lowerMesh", lowerMesh);
    fields("enableObjects", enableObjects);
    fields("enableObjectNames", enableObjectNames);
}

void MoveExit::Init() {
    CollectableExit::Init();
    enableObjects = Utils::FindNamedObjects(enableObjectNames, *object().parent());
}

// Shows one of three meshes: the disabled one while locked, otherwise the upper or the lower one
// depending on _atDestination.
void MoveExit::RefreshAllowPass() {
    CollectableExit::RefreshAllowPass();
    disabledMesh->SetActive(!allowPass);
    upperMesh->SetActive(allowPass && !_atDestination);
    lowerMesh->SetActive(allowPass && _atDestination);
    const auto found = static_cast<size_t>(ProgressManager::Instance().BonusCollecetableCount());
    // The smaller count is the limit, so extra papers do no harm: 5 objects and 3 papers switch on
    // the first 3. Objects are never switched off here.
    for (size_t i = 0; i < std::min(enableObjects.size(), found); ++i) enableObjects[i]->SetActive(true);
}

void MoveExit::OnVolumeEntered(Collider& col) {
    // Stepping back on during the two seconds that GoBack waits calls the return trip off.
    if (IsPlayer(col)) _goBackRoutine.Stop();
    CollectableExit::OnVolumeEntered(col);
}

void MoveExit::OnVolumeExited(Collider& col) {
    if (!IsPlayer(col)) return;
    CollectableExit::OnVolumeExited(col);
    _goBackRoutine.Stop();
    if (!_atDestination) return;
    exitEnabled = false;
    RestartRoutine(_goBackRoutine, GoBack());
}

Routine MoveExit::GoBack() {
    co_await Seconds(2);
    CharPlayer& player = CharPlayer::Instance();
    if (player.object().parent() == Ref<Object>(object())) player.ResetParent();
    GoToDestination();
}

void MoveExit::GoToDestination() {
    CharPlayer::Instance().NewPlayerWaitRoutine(TripRoutine());
}

Routine MoveExit::TripRoutine() {
    // Without a destination the chapter change begins at once and the lift sinks during it; the
    // co_return below then skips the ordinary load.
    if (!destination) {
        LevelManager::Instance().FadeOutAndLoadNextChapter();
        co_await NextFrame();
    }
    CharPlayer::Instance().object().SetParent(object());
    CharPlayer::Instance().SetEnabled(false);
    GameCamera::Instance().SetEnabled(false);
    GameCamera::Instance().followEnabled = false;

    // A larger speed makes a longer trip. At 1 it takes 20 seconds and loading begins at 15; at 2
    // it takes 40 and loading begins at 30.
    const float trip = speed * kTripSeconds;
    TweenPosition(object(), object().position() - kUp * kTripDepth, trip)
        .Ease(Ease::InQuad)
        .OnComplete(this, &MoveExit::CompleteMove);
    if (!destination) co_return;

    co_await Seconds(trip * kLoadAtShare);
    LevelManager::Instance().SetDestination(destination);
    LevelManager::Instance().FadeOutAndLoadLevel(Action{}, true, kClear);
}

void MoveExit::CompleteMove() {
    // The trip runs on after its level is left, and must not hand out control in the middle of the next one.
    if (!object().activeInScene()) return;
    CharPlayer::Instance().SetEnabled(true);
    GameCamera::Instance().SetEnabled(true);
    GameCamera::Instance().followEnabled = true;
}

void MoveExitData::DescribeSettings(Fields& fields) {
    ExitData::DescribeSettings(fields);
    fields("collectablesNeeded", collectablesNeeded);
    fields("enableObjectNames", enableObjectNames);
}

void MoveExitData::GetData(Object& go) {
    ExitData::GetData(go);
    // Names are kept rather than references because Init looks the objects up again by name. The
    // object must carry a MoveExit, as the result is used unchecked.
    enableObjectNames = Utils::NamesOf(go.Get<MoveExit>()->enableObjects);
}

}  // namespace karn
