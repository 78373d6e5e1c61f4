#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/system/service.h"

namespace karn {

/// A component whose live instances can be listed without searching the scene. `T` is the deriving class.
template <class T>
class Tracked : public Component {
public:
    /// In the order in which they became live. Nothing may be switched on while the list is walked.
    static const std::vector<Ref<T>>& AllLive() {
        std::vector<Ref<T>>& all = Service<List>().all;
        std::erase_if(all, [](const Ref<T>& one) {
            Tracked* tracked = one.get();
            if (tracked) tracked->_listed = tracked->IsLive();
            return !tracked || !tracked->_listed;
        });
        return all;
    }

private:
    struct List {
        std::vector<Ref<T>> all;
    };

    void OnLiveChanged() final {
        if (!IsLive()) return;
        std::vector<Ref<T>>& all = Service<List>().all;
        const Ref<T> self = static_cast<T*>(this);
        if (_listed) std::erase(all, self);
        // With no backend nobody asks for most lists, and only asking drops the dead.
        if (all.size() == all.capacity()) AllLive();
        all.push_back(self);
        _listed = true;
    }

    bool _listed = false;
};

}  // namespace karn
