#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace karn {

/// Throws rigid bodies upward when it starts.
class ForceDirectional : public Behaviour {
public:
    float radius = 5;
    Vec3 dir = kUp;  // only its height counts
    float power = 10;
    std::vector<Ref<Object>> targets;

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
};

/// Blows the rigid bodies around it apart when it starts.
class radialExplosion : public Behaviour {
public:
    float radius = 5;
    float power = 10;

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
};

}  // namespace karn
