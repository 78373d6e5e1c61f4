#pragma once

#include "engine/scene/behaviour.h"

namespace karn {

class Template;

/// Hands out copies of short-lived effects and takes them back for reuse. A copy's subtree is sent
/// "OnPoolCreate" when it is handed out and "OnPoolRelease" when it comes back.
class ObjectPool : public Behaviour {
public:
    bool _parentInstances = true;

    void Describe(Fields& fields) override;

    /// With a `releaseDelay` above -1, the pool takes the copy back after that much game time.
    Object& GetInstance(const Template& source, Vec3 position, Vec3 angles, float releaseDelay);
    void ReleaseInstance(Object& instance);

private:
    Routine ReleaseRoutine(Ref<Object> instance, float delay);

    std::vector<Ref<Object>> _instances;  // waiting for reuse, in the order they came back
};

}  // namespace karn
