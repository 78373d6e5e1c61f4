/*
 * Keeps a list of the canvases and walks their active objects in drawing order. Hit testing and
 * layout share that walk, `VisitShown`, so what is touched agrees with what is seen. `Canvas::All`
 * filters and sorts the list anew on each call, so a changed `sortOrder` counts from the next call
 * on.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_area.h"
#include "engine/canvas/text.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/system/application.h"

namespace karn {
namespace {

// Holds canvases that are switched off or destroyed too; readers go through `Canvas::All`, which
// leaves those out.
struct Canvases {
    std::vector<Ref<Canvas>> created;
};

// Null both when the object has no such component and when the component is not live, so callers
// need a single test.
template <class T>
Ref<T> Live(const Object& object) {
    const Ref<T> component = object.Get<T>();
    return component && component->IsLive() ? component : nullptr;
}

// One catching component is enough: a button still catches touches when its graphic has
// `catchesTouches` off.
bool CatchesTouches(const Object& object) {
    const Ref<Graphic> graphic = Live<Graphic>(object);
    return (graphic && graphic->catchesTouches) || Live<Button>(object) || Live<ScrollArea>(object);
}

/// Visits the active objects of the live canvases, in the order in which they are drawn.
template <class Visitor>
void VisitShown(Visitor visit) {
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        canvas->object().Walk([&](Object& object) {
            if (object.activeByItself()) visit(object);
            return object.activeByItself();
        });
    }
}

}  // namespace

void Canvas::Describe(Fields& fields) {
    fields("sortOrder", sortOrder);
}

void Canvas::OnCreated() {
    Rect::Of(object()).SetSize(ScreenSize());
    // Clears out canvases destroyed since the last one was created, so that the list does not keep
    // growing.
    std::erase(Service<Canvases>().created, nullptr);
    Service<Canvases>().created.emplace_back(this);
}

std::vector<Ref<Canvas>> Canvas::All() {
    std::vector<Ref<Canvas>> all = Service<Canvases>().created;
    std::erase_if(all, [](const Ref<Canvas>& canvas) { return !canvas || !canvas->IsLive(); });
    // Stable, so canvases with equal `sortOrder` stay in order of creation and the later one lies
    // on top.
    std::stable_sort(all.begin(), all.end(),
                     [](const Ref<Canvas>& a, const Ref<Canvas>& b) { return a->sortOrder < b->sortOrder; });
    return all;
}

Ref<Object> HitTest(Vec2 screenPoint) {
    Ref<Object> front;
    if (!Area{{}, ScreenSize()}.Contains(screenPoint)) return front;
    VisitShown([&](Object& object) {
        // Each match replaces the one before, because later objects are drawn over earlier ones.
        // The walk must therefore run to its end.
        if (CatchesTouches(object) && Rect::Of(object).Covers(screenPoint)) front = object;
    });
    return front;
}

void ArrangeCanvases() {
    VisitShown([](Object& object) {
        if (const Ref<LayoutGroup> group = Live<LayoutGroup>(object)) group->Arrange();
    });
}

void RegisterCanvas(Registry& registry) {
    registry.Add<Button>("Button");
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<Image>("Image");
    registry.Add<ImageOutline>("ImageOutline");
    registry.Add<LayoutElement>("LayoutElement");
    registry.Add<LayoutGroup>("LayoutGroup");
    registry.Add<Rect>("Rect");
    registry.Add<ScrollArea>("ScrollArea");
    registry.Add<Text>("Text");
}

}  // namespace karn
