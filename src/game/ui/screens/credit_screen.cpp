/*
 * Lays out the credits entries and scrolls the list with one tween on its anchored y. Enabling the
 * screen hides and rewinds the list, then a routine sizes fonts, spacing and list height a frame
 * later and raises the alpha. Lengths are counted in screen heights and turned into pixels with
 * kScreenHeight where they are applied. Both the distance and the time of a scroll come from
 * GetAnchorDifference, which keeps the speed steady when a scroll resumes from a saved position.
 */
#include "game/ui/screens/credit_screen.h"

#include <cmath>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text.h"
#include "engine/content/fields.h"
#include "engine/system/application.h"
#include "game/control/camera/game_camera.h"

namespace karn {
namespace {

// The cast drops the fraction: a reference size of 45 with factor 1.5 gives 67.
int ScaledFont(const Text& reference, float factor) {
    return static_cast<int>(static_cast<float>(reference.fontSize) * factor);
}

/// Stretches an object across its parent, between two fractions of the parent's height.
void FillBand(Object& object, float from, float to) {
    Rect& rect = Rect::Of(object);
    const float left = rect.lowerOffset().x;
    const float right = rect.upperOffset().x;
    // Zero vertical offsets put the edges exactly on the two fractions, while the horizontal
    // insets stay as they were.
    rect.SetAnchors({0, from}, {1, to});
    rect.SetOffsets({left, 0}, {right, 0});
}

}  // namespace

void CreditScreen::Describe(Fields& fields) {
    fields("target", target);
    fields("personTitle", personTitle);
    fields("canvasGroup", canvasGroup);
    fields("creditsLable", creditsLable);
    fields("durationPerUnit", durationPerUnit);
}

void CreditScreen::OnEnabled() {
    // Smaller on a narrow screen, as the menus are, so that the column leaves room beside it for her ride.
    target->object().SetLocalScale(Vec3::All(GameCamera::Instance().ui_scaler()));
    Reset();
    StartRoutine(SetupRoutine());
}

Routine CreditScreen::SetupRoutine() {
    co_await NextFrame();
    for (const Ref<UiCreditItem>& item : object().GetAllBelow<UiCreditItem>()) item->Setup(*personTitle);
    target->object().Get<LayoutGroup>()->spacing = SpacingHeight * kScreenHeight;
    target->SetSize({target->size().x, GetAnchorDifference() * kScreenHeight});
    canvasGroup->alpha = 1;
}

float CreditScreen::GetAnchorDifference() const {
    // The sum starts at one whole screen. Two entries of 3 and 5 rows then give 1 + (0.3 + 0.2) +
    // (0.5 + 0.2) = 2.2 screens, or 11 seconds at 5 seconds a unit. Each child needs a
    // UiCreditItem, since the result of Get is used unchecked.
    float length = 1;
    for (const Ref<Object>& entry : target->object().children())
        length += static_cast<float>(entry->Get<UiCreditItem>()->TotalRowCount()) * CreditLineHeight +
                  SpacingHeight;
    return length;
}

void CreditScreen::Reset() {
    SetCreditsLable(false);
    canvasGroup->alpha = 0;
    // The old scroll has to end before the rewind, or it would go on moving the list.
    KillTweens(target->object());
    target->SetAnchoredPosition({target->anchoredPosition().x, 0});
}

// Call this after the screen is enabled, because OnEnabled resets and would kill the scroll. Reset
// also leaves the alpha at 0, and in this class only SetupRoutine raises it again.
void CreditScreen::Play(bool fromMenu) {
    Reset();
    SetCreditsLable(fromMenu);
    ScrollFrom(0);
}

void CreditScreen::SavePosition() {
    // Has to run before the next Reset, which puts y back to 0 but leaves the saved value alone.
    _savedPosY = target->anchoredPosition().y;
}

void CreditScreen::PlayFromSaved() {
    Reset();
    ScrollFrom(_savedPosY);
}

void CreditScreen::ScrollFrom(float y) {
    // Until its far end has left at the top, at whatever size the list is drawn.
    const float way = (GetAnchorDifference() * target->object().localScale().y + 1) * kScreenHeight;
    target->SetAnchoredPosition({target->anchoredPosition().x, y});
    // The saved y is zero or negative, hence the abs. With a length of 2.2 at scale 1 the way is
    // 3.2 screens; resuming at -0.8 leaves 2.4, so the tween takes 2.4 / 3.2 of 11 seconds, 8.25.
    TweenAnchoredPositionY(*target, -way, duration() * (way - std::abs(y)) / way)
        .Ease(Ease::Linear)
        .RealTime();
}

void CreditScreen::SetCreditsLable(bool state) {
    if (state) creditsLable->fontSize = ScaledFont(*personTitle, 1.5f);
    creditsLable->Switch(state);
}

void UiCreditItem::Describe(Fields& fields) {
    fields("titleRowCount", titleRowCount);
    fields("personRowCount", personRowCount);
    fields("title", title);
    fields("person", person);
    fields("personParent", personParent);
}

void UiCreditItem::OnEnabled() {
    const auto rows = static_cast<float>(TotalRowCount());
    Rect& rect = Rect::Of(object());
    rect.SetSize({rect.size().x, CreditScreen::CreditLineHeight * kScreenHeight * rows});

    // The extra tenth gives the title more than its share of rows. With 1 title row and 3 name
    // rows the split is 0.25 + 0.1 = 0.35. The row total divides here, so it must not be zero.
    const float split = static_cast<float>(titleRowCount) / rows + 0.1f;
    FillBand(*title, 0, split);
    // A group of names wins over a single one; with neither, only the title is placed.
    if (const Ref<Object> names = personParent ? personParent : person) FillBand(*names, split, 1);
}

void UiCreditItem::Setup(const Text& target) {
    title->Get<Text>()->fontSize = ScaledFont(target, 0.8f);
    if (person) person->Get<Text>()->fontSize = target.fontSize;
    if (!personParent) return;
    for (const Ref<Text>& name : personParent->GetAllBelow<Text>()) name->fontSize = target.fontSize;
}

}  // namespace karn
