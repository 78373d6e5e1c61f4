#pragma once

#include "engine/canvas/scroll_area.h"
#include "game/ui/screens/base_scroll_screen.h"

namespace karn {

/// The scroll area of a paged screen: it tells the screen on its object when a drag begins and ends.
class ScreenScrollRect : public ScrollArea {
public:
    void OnBeginDrag(Vec2 screenPoint) override {
        object().Get<BaseScrollScreen>()->StartScreenTouch();
        ScrollArea::OnBeginDrag(screenPoint);
    }

    void OnEndDrag(Vec2 screenPoint) override {
        ScrollArea::OnEndDrag(screenPoint);
        object().Get<BaseScrollScreen>()->EndScreenTouch();
    }
};

}  // namespace karn
