#pragma once

#include "engine/scene/behaviour.h"

namespace karn {

/// The base of behaviours that take part in loading a level. `Init` runs once, when every object of the new
/// level exists, so it may look the others up. Overrides of the hooks and of `Init` call their base.
class BaseBehavior : public Behaviour {
public:
    void OnStarted() override;
    void OnEnabled() override;

    virtual void Init();
    virtual void SetDefaultParent(Ref<Object> parent) { _defaultParent = parent; }

    /// Goes back under the parent it had at `Init`, staying where it is in the world.
    void ResetParent() { object().SetParent(_defaultParent); }

protected:
    void CallInit();

    Ref<Object> _defaultParent;
    bool _initCalled = false;
};

}  // namespace karn
