/*
 * Colours and animates the title card between chapters, and separately the rays that turn behind
 * it. The card is restyled from scratch at each TurnOn, with its elements told apart by object
 * name. The rays start by themselves a moment after they are enabled, and keep their tweens in a
 * list so that disabling can kill them.
 */
#include "game/ui/overlays/ui_chapter_title.h"

#include <algorithm>

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/graphics/picture.h"
#include "engine/math/random.h"
#include "engine/system/application.h"
#include "engine/system/text.h"
#include "engine/tween/object_tweens.h"
#include "game/ui/ui_anim.h"

namespace karn {
namespace {

constexpr Color kDark{0.067f, 0.067f, 0.067f, 1};
constexpr Color kLight{0.99f, 0.99f, 0.9f, 1};

}  // namespace

void UIChapterTitle::TitleSprite::Describe(Fields& fields) {
    fields("Id", Id);
    fields("Sprite", Sprite);
}

void UIChapterTitle::Describe(Fields& fields) {
    fields("elements", elements);
    fields("titleSprites", titleSprites);
}

void UIChapterTitle::TurnOn(int chapterId, bool isWhiteTrans) {
    const Color background = isWhiteTrans ? kWhite : kDark;
    const Color foreground = isWhiteTrans ? kDark : kLight;
    for (const Ref<Image>& element : elements) {
        const std::string name = ToLower(element->object().name);
        element->color = name == "bg" ? background : foreground;
        if (name == "icon") {
            PopIcon(*element, chapterId);
        } else if (Contains(name, "image")) {
            // Starts invisible, waits 0.4 seconds, then rises to an alpha of 0.2 over one second.
            element->color.a = 0;
            TweenAlpha(*element, 0.2f, 1).Delay(0.4f).RealTime();
        }
    }
    // Activated last, so the card appears with its colours and starting poses already set.
    object().SetActive(true);
}

void UIChapterTitle::PopIcon(Image& icon, int chapterId) const {
    const auto title = std::find_if(titleSprites.begin(), titleSprites.end(),
                                    [&](const TitleSprite& entry) { return entry.Id == chapterId; });
    // A chapter without an entry keeps the picture that the icon already has.
    if (title != titleSprites.end()) icon.picture = title->Sprite;
    icon.object().SetLocalScale(Vec3::All(1.6f));
    TweenScale(icon.object(), kOne, 1).RealTime();
}

void UIChapterTitleRays::Describe(Fields& fields) {
    fields("elements", elements);
}

void UIChapterTitleRays::OnEnabled() {
    // Assigning replaces the dead tweens of the last showing. The delayed call is in the list too,
    // so disabling within 0.1 seconds cancels the start.
    _tweens = {DelayedCall(0.1f, {this, &UIChapterTitleRays::TurnOn})};
}

void UIChapterTitleRays::OnDisabled() {
    for (const Tween& tween : _tweens) tween.Kill();
}

void UIChapterTitleRays::TurnOn() {
    // The pivot is the grandparent of the first ray, so there must be at least one.
    _tweens.push_back(UIAnim::SpinForever(*elements.at(0)->object().parent()->parent()));
    for (const Ref<Rect>& ray : elements) {
        Object& shape = ray->object();
        ray->SetSize({0.17f * kScreenHeight, ray->size().y});
        // Size and scale are set outright, not multiplied, so repeated showings don't compound. A
        // length of 1 swings for ever between 1 and some value from 0.7 to 1.3.
        const float length = RandomFloat(0.6f, 1.1f);
        shape.SetLocalScale({length, RandomFloat(0.06f, 0.2f), shape.localScale().z});
        _tweens.push_back(
            TweenScaleX(shape, length * RandomFloat(0.7f, 1.3f), 1).Loops(-1, LoopType::Yoyo).RealTime());
    }
}

}  // namespace karn
