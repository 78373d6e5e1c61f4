#include "game/core/base_behavior.h"

#include "game/core/level/level_manager.h"

namespace karn {

void BaseBehavior::OnStarted() {
    // A scene set up for work on a single level has its level manager switched off, and so raises no events.
    if (!LevelManager::Instance().switchedOn()) Init();
}

void BaseBehavior::OnEnabled() {
    Listen(LevelManager::levelInitEvent, &BaseBehavior::CallInit);
}

void BaseBehavior::Init() {
    if (!_defaultParent) SetDefaultParent(object().parent());
}

void BaseBehavior::CallInit() {
    if (_initCalled) return;
    Init();
    _initCalled = true;
}

}  // namespace karn
