#pragma once

#include "engine/scene/scene.h"

namespace karn {

/// Makes `T` a single instance: `class SoundManager : public Behaviour, public Single<SoundManager>`.
template <class T>
class Single {
public:
    /// Throws while there is none.
    static T& Instance() { return *_instance; }
    static Ref<T> InstanceOrNone() { return _instance; }

protected:
    /// Call from `OnCreated`. The first one wins.
    void RegisterInstance() {
        if (!_instance) _instance = static_cast<T*>(this);
    }

    /// For the `Instance()` of a class that is made at first use. It belongs to no scene, so it outlives
    /// them.
    static T& InstanceOrCreate(std::string objectName) {
        if (!_instance) NewObject(std::move(objectName)).Add<T>();
        return *_instance;
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace karn
