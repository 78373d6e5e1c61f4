/*
 * Turns the live canvases into a flat list of quads. `OfCanvases` walks each tree from the parent
 * down, passing on the alpha gathered so far; each live graphic draws itself by calling back into
 * `Add`, which drops what cannot be seen.
 */
#include "engine/canvas/draw_list.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/pointer.h"
#include "engine/math/bounds.h"
#include "engine/system/application.h"

namespace karn {
namespace {

constexpr Color kHeldTint{0.78f, 0.78f, 0.78f};

}  // namespace

DrawList DrawList::OfCanvases() {
    const Ref<Button> held = Service<Pointer>().heldButton();
    DrawList list;
    for (const Ref<Canvas>& canvas : Canvas::All())
        list.AddSubtree(canvas->object(), 1, held ? held->targetGraphic.get() : nullptr);
    return list;
}

void DrawList::AddSubtree(Object& object, float alpha, const Component* held) {
    if (!object.activeByItself()) return;
    // Groups multiply: 0.5 inside 0.5 shows at 0.25.
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>(); group && group->IsLive())
        alpha *= Clamp01(group->alpha);
    // Ends the whole subtree, since the clamped factors further down could never raise the alpha
    // again.
    if (alpha <= 0) return;

    // A parent is drawn before its children, so they lie on top of it.
    if (const Ref<Graphic> graphic = object.Get<Graphic>(); graphic && graphic->IsLive())
        graphic->Draw(*this, (graphic.get() == held ? kHeldTint : kWhite).WithAlpha(alpha));
    for (int i = 0; i < object.childCount(); ++i) AddSubtree(object.Child(i), alpha, held);
}

void DrawList::Add(const Object& object, const Area& area, const Fill& fill) {
    if (fill.color.a <= 0) return;
    const Affine& pose = object.localToWorld();
    const Bounds box = Bounds::Between(ToVec3(area.min), ToVec3(area.max)).Transformed(pose);
    const Vec2 screen = ScreenSize();
    // The box serves only this test; a quad that merely touches the screen's edge is dropped as
    // well.
    if (box.max().x <= 0 || box.max().y <= 0 || box.min().x >= screen.x || box.min().y >= screen.y) return;

    // Each corner is transformed by itself, so a turned rectangle stays turned.
    const auto corner = [&](float x, float y) { return pose.Point(ToVec3(area.At({x, y}))).xy(); };
    _quads.push_back({{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, fill});
}

}  // namespace karn
