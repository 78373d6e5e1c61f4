/*
 * Shows dialog lines in one shared bubble. Show resets the bubble if the line pops up, lets
 * UpdateLine choose the picture and the place, turns the tail, and then starts the growth. Scale
 * is what opens and closes it: PopUp tweens it up from the zero that Reset leaves, and Close
 * tweens it back. _curImgId remembers the picture on view, so that the next line can hide it.
 */
#include "game/story/dialogs/ghost_dialog_window.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/rect.h"
#include "engine/content/fields.h"
#include "engine/graphics/renderer.h"
#include "engine/system/log.h"
#include "engine/tween/object_tweens.h"
#include "game/core/utils/canvas.h"
#include "game/story/stagecraft.h"
#include "game/ui/hints/tutorial_manager.h"
#include "game/ui/ui_manager.h"

namespace karn {

namespace {

constexpr Vec2 kCentre{50, 50};  // percent of the canvas
constexpr float kOutward = 6;    // how far a bubble stands off its speaker, in percent of the width

/// The point from which a line is spoken, and the sound of that voice.
Vec3 Speak(bool byGhost, Ref<Object> ghost) {
    TheSound().PlayPlayerSound(byGhost ? "ghost_dia_bubble" : "girl_dia_bubble");
    const Bounds body = byGhost ? ghost->Get<Renderer>()->bounds() : TheGirl().refCollider->bounds();
    // Measured from the middle of the body in half heights: with a half height of 2, the ghost
    // speaks from 1.4 below its centre and the girl from 0.4 above hers.
    return body.center + kUp * body.extents.y * (byGhost ? -0.7f : 0.2f);
}

}  // namespace

void DialogImage::Describe(Fields& fields) {
    fields("name", name);
    fields("image", image);
    fields("usedCount", usedCount);
}

void GhostDialogWindow::Describe(Fields& fields) {
    fields("popUpDuration", popUpDuration);
    fields("images", images);
    fields("_bg_l", _bg_l);
    fields("_bg_l_pivot", _bg_l_pivot);
    fields("_bg_r", _bg_r);
    fields("_bg_r_pivot", _bg_r_pivot);
}

void GhostDialogWindow::OnStarted() {
    Reset();
    for (const DialogImage& entry : images) {
        for (const Ref<Object>& child : entry.image->children()) {
            // Leaves just the child named "bg" visible in each picture.
            if (child->name != "bg") child->SetActive(false);
        }
    }
}

float GhostDialogWindow::Show(const DialogLine& line, bool popUp, Ref<Object> obj) {
    const bool pops = popUp || line.popUp;
    // Has to come before UpdateLine, since it hides all pictures and moves the bubble back to its
    // anchor.
    if (pops) Reset();
    SetFlip(UpdateLine(line, false, obj));
    // The size is applied by PopUp alone, so a line that does not pop up keeps the scale of the
    // one before.
    _popUpSize = std::abs(line.size);
    if (pops) PopUp();
    UIManager::Instance().DisableEntireUI(false);
    TutorialManager::Instance().SetCovered(true);
    return pops ? popUpDuration : 0;
}

bool GhostDialogWindow::UpdateLine(const DialogLine& line, bool doSize, Ref<Object> obj) {
    SelectImage(line.imageName);

    Vec2 placement = kCentre;
    bool flip = false;
    // A ghost's line without a ghost object falls back to the centre of the canvas.
    const bool byGhost = line.position == DialogPosition::This && obj;
    if (byGhost || line.position == DialogPosition::Player) {
        // Whoever stands on the left speaks toward the left, with the tail on the right.
        const bool ghostOnLeft = !obj || StandsLeftOf(obj->position(), TheGirl().object().position());
        // True when the speaker is the one on the left: the ghost speaks and stands left, or the
        // girl speaks and the ghost stands right. A speaker at 40 percent then gets the bubble at
        // 34, otherwise at 46.
        flip = byGhost == ghostOnLeft;
        placement = Utils::WorldToCanvasPercent(Speak(byGhost, obj)) + Vec2{flip ? -kOutward : kOutward, 0};
    }
    Utils::SetCanvasPos(Rect::Of(object()), placement + line.posPercentOffset);
    if (doSize) SetSize(line.size);
    return flip;
}

int GhostDialogWindow::FindImage(std::string_view imageName) const {
    const int count = static_cast<int>(images.size());
    for (int step = 0; step < count; ++step) {
        // Starts at the current picture and wraps round, so among equal names the one on view
        // wins. With four pictures and the third current, the order is 2, 3, 0, 1. An empty list
        // skips the loop and gives -1.
        const int id = (std::max(_curImgId, 0) + step) % count;
        if (images[static_cast<size_t>(id)].name == imageName) return id;
    }
    return -1;
}

void GhostDialogWindow::SelectImage(const std::string& imageName) {
    const int found = FindImage(imageName);
    if (found >= 0) {
        LogInfo("{} | {}", found, imageName);
    } else {
        LogWarning("Dialog image not found: {}. Used default image instead", imageName);
    }
    // Hiding comes before showing, because both may be the same picture, which would otherwise end
    // up hidden.
    if (_curImgId >= 0) images.at(static_cast<size_t>(_curImgId)).image->SetActive(false);
    // A failed search gives -1, which becomes 0, the first picture; the list must therefore hold
    // at least one.
    _curImgId = std::max(found, 0);
    images.at(static_cast<size_t>(_curImgId)).image->SetActive(true);
}

void GhostDialogWindow::SetFlip(bool flip) {
    _bg_l->SetActive(!flip);
    _bg_r->SetActive(flip);
    // The pivot moves to the tip of the visible tail, so the bubble is placed and scaled from the
    // point where it meets its speaker.
    Rect::Of(object()).SetPivot(flip ? _bg_r_pivot : _bg_l_pivot);
}

void GhostDialogWindow::SetSize(float size) {
    object().SetLocalScale(Vec3::All(size * TheCamera().global_scaler()));
}

void GhostDialogWindow::PopUp() {
    TweenScale(object(), Vec3::All(_popUpSize * TheCamera().global_scaler()), popUpDuration)
        .Ease(Ease::OutBack);
}

void GhostDialogWindow::Close(bool enableUI) {
    // The tutorial hints stay covered until the bubble has shrunk to nothing, and play mode waits
    // for that too.
    TweenScale(object(), kZero, popUpDuration).Ease(Ease::InBack).OnComplete(this, [enableUI] {
        TutorialManager::Instance().SetCovered(false);
        if (enableUI) UIManager::Instance().LoadPlayModeInst();
    });
}

void GhostDialogWindow::Reset() {
    // A tween still running would overwrite the zero scale set next.
    KillTweens(object());
    object().SetLocalScale(kZero);
    Rect::Of(object()).SetAnchoredPosition({});
    for (const DialogImage& entry : images) entry.image->SetActive(false);
    SetFlip(false);
}

}  // namespace karn
