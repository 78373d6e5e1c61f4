/*
 * Paints the centres of a row of platforms from three sources: the machine's switching, a physics
 * check for the player standing in a hidden platform, and the camera's turn events.
 * SetCentersColor does all the painting, and currentColor remembers the shade to go back to once
 * the player has moved away. The turn events leave the centres alone and go to the platforms' own
 * effects.
 */
#include "game/machines/fx/temp_limit_machine_fx.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/tween/tween.h"
#include "game/machines/fx/platform_fx.h"
#include "game/machines/fx/turn_preview.h"
#include "game/machines/kinds/limit_machine.h"
#include "game/machines/platforms/limit_platform.h"

namespace karn {

void TempLimitMachineFx::Describe(Fields& fields) {
    fields("limitMachine", limitMachine);
    fields("startColor", startColor);
    fields("disableColor", disableColor);
}

void TempLimitMachineFx::OnEnabled() {
    Listen(GameCamera::cameraRotatingEvent, &TempLimitMachineFx::CameraRotatingEvent);
    Listen(GameCamera::cameraStoppedEvent, &TempLimitMachineFx::CameraStoppedEvent);
}

int TempLimitMachineFx::PlatformCount() const {
    return static_cast<int>(limitMachine->followObjects.size());
}

Ref<LimitPlatform> TempLimitMachineFx::GetPlatform(int index) const {
    // CheckMove relies on this test: it asks for the platform after the last one out, an index
    // that lies past the end when the whole row is out.
    if (index < 0 || index >= PlatformCount()) return nullptr;
    return limitMachine->followObjects[static_cast<size_t>(index)]->Get<LimitPlatform>();
}

bool TempLimitMachineFx::GetPlatformExpanded(int index) const {
    const Ref<LimitPlatform> platform = GetPlatform(index);
    return platform && platform->Expanded;
}

void TempLimitMachineFx::SetCentersColor(int index, Color color, bool expanded, bool desaturation) {
    // Paints from `index` to the end of the row, not just one platform; 0 means the whole row.
    for (int i = index; i < PlatformCount(); ++i) {
        const Ref<LimitPlatform> platform = GetPlatform(i);
        if (!platform) continue;
        PlatformLimitFx& fx = *platform->object().Get<PlatformLimitFx>();
        if (expanded) {
            fx.SetExpandedCenterColor(color, desaturation);
        } else {
            fx.SetContractedCenterColor(color);
        }
    }
}

void TempLimitMachineFx::CheckExpandedPlatformEffects(bool expandedAll) {
    currentColor = expandedAll ? disableColor : startColor;
    SetCentersColor(0, currentColor, true, expandedAll);
}

void TempLimitMachineFx::ShowAgainstPowerGhost() {
    SetCentersColor(0, startColor, true);
    DelayedCall(0.2f, {this, [this] { SetCentersColor(0, disableColor, true); }});
}

void TempLimitMachineFx::CameraRotatingEvent() {
    if (!limitMachine->GetEnabled()) return;
    if (!std::exchange(inited, true)) Init();
    // Acts only when the preview starts or ends. Yaw going 30, 50, 60, 30 calls CheckMove twice:
    // at 50 with willMove true, and at the second 30 with willMove false.
    if (willMove == (PreviewedTurn() != 0)) return;
    willMove = !willMove;
    CheckMove();
}

void TempLimitMachineFx::CheckMove() {
    const Ref<LimitPlatform> next = GetPlatform(limitMachine->CurrentId() + 1);
    if (next && !next->Expanded) next->OnCameraTurningFx(willMove);
}

void TempLimitMachineFx::CameraStoppedEvent() {
    for (int i = 0; i < PlatformCount(); ++i) {
        if (const Ref<LimitPlatform> platform = GetPlatform(i)) platform->OnPostCameraTurnedFx();
    }
}

bool TempLimitMachineFx::ChecBlockedPlatforms() {
    int blocked = -1;
    for (int i = 0; i < PlatformCount() && blocked < 0; ++i) {
        if (limitMachine->PlatformHiddenAndIntersectPlayer(
                *limitMachine->followObjects[static_cast<size_t>(i)]))
            blocked = i;
    }
    // The new index is stored before the early returns, so one change is handled once and not
    // again at every physics tick.
    const int previous = std::exchange(objectIntersectWithPlayer, blocked);
    if (blocked == previous) return false;

    // With nobody in the way and then platform 2 blocked, previous is -1 and index is 2, so the
    // centres from 2 on turn black. When she leaves, blocked is -1 and index is again 2, so the
    // same stretch gets currentColor back.
    const int index = previous < 0 ? blocked : previous;
    if (GetPlatformExpanded(index)) return false;
    SetCentersColor(index, blocked < 0 ? currentColor : kBlack, false);
    return true;
}

}  // namespace karn
