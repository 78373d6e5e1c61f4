#pragma once

#include <optional>
#include <vector>

#include "engine/physics/queries.h"
#include "engine/scene/behaviour.h"

namespace karn {

class PowerwallGhost;
class Template;

/// An authoring tool that turns power-wall ghosts to face into the wall behind them: `FindStartPoints` puts
/// a ray's start in front of each, which may be adjusted by hand, and `UpdateAngle` casts the rays.
/// A line renderer on its own object shows how far its own ray goes.
class WallGhostMesh : public Behaviour {
public:
    Vec3 rayDirection{0, 0, -1};
    Ref<Object> parent;  // the ghosts are looked for below it
    std::vector<Ref<PowerwallGhost>> targets;
    std::vector<Ref<Object>> startPoints;
    Ref<Template> RayStartPointTemplate;
    bool automatic = false;  // "auto" in content: aiming also clears the start points away

    void Describe(Fields& fields) override;

    void CheckTargets();
    void FindStartPoints();
    void UpdateAngle();

private:
    void Tick() override;
    std::optional<RayHit> CastFrom(const Object& start) const;
    void ClearStartPoints();
};

}  // namespace karn
