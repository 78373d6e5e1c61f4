/*
 * Takes a component through creation, live spells and its end, setting each flag before its hook
 * so that a nested call finds it set.
 */
#include "engine/scene/component.h"

#include "engine/scene/callback.h"
#include "engine/scene/object.h"

namespace karn {

std::string Component::Label() const {
    return _object->name;
}

void Component::Switch(bool on) {
    _switchedOn = on;
    UpdateLive();
}

void Component::Create() {
    if (_created || _ending || !_object->activeInScene()) return;
    _created = true;
    Guarded(*this, [this] { OnCreated(); });
}

void Component::UpdateLive() {
    const bool live = _created && !_ending && _switchedOn && _object->activeInScene();
    if (live == IsLive()) return;
    // Odd is live: 0 to 1 enables, 1 to 2 disables.
    ++_spell;
    OnLiveChanged();
    Guarded(*this, [&] { live ? OnEnabled() : OnDisabled(); });
}

void Component::End() {
    if (_ending) return;
    _ending = true;
    // `_ending` makes `live` false, so `OnDisabled` comes before `OnDestroyed`.
    UpdateLive();
    if (_created) Guarded(*this, [this] { OnDestroyed(); });
    OnObjectDeactivated();
}

}  // namespace karn
