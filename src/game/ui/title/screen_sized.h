#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace karn {

/// Undoes the scale of what it hangs from, so that whatever is anchored to it keeps the screen's own corners
/// and size. The menus shrink on narrow screens; the version label in their corner must not move in with
/// them.
class ScreenSized : public Behaviour {
    void LateTick() override {
        const Ref<Object> above = object().parent();
        const float scale = above ? above->worldScale().x : 1;
        if (scale > 0) object().SetLocalScale(Vec3::All(1 / scale));
    }
};

}  // namespace karn
