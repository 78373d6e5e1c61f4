#pragma once

#include <compare>
#include <map>
#include <vector>

#include "engine/physics/collider.h"

namespace karn {

/// The corners of a walk, the goal last.
using Route = std::vector<Vec3>;

/// A shape that is quick to test against many small boxes.
class Solid {
public:
    Solid(const Shape& shape);
    bool Meets(const Bounds& probe) const;

private:
    Shape _shape;
    Vec3 _low, _high;
    bool _fillsBounds = false;
};

/// Where she can walk as the world stands now. Each tile has three spots by three, so that she can pass a
/// button by. Joined spots that lie in the same marked volumes make one area: all of an area is one place to
/// the puzzle.
class FloorPlan {
public:
    struct Mark {
        Solid volume;
        bool byTile = false;  // each tile of it is an area of its own
        bool isLift = false;  // it lets her cross if she does not stop
    };

    struct Survey {
        std::vector<Solid> floors;
        std::vector<Solid> solids;  // the floors too
        std::vector<Mark> marks;
    };

    FloorPlan(Survey survey, Vec3 feet);

    static bool IsMidTile(Vec3 point);

    bool OnNothing() const { return !FloorAt(_feet); }
    bool InsideSomething() const;
    /// The same spot from anywhere in her area.
    Vec3 AreaName() const;
    /// One walk into each area that borders hers, and across each lift.
    std::vector<Route> WaysOut() const;
    /// To a point of her own area; empty if she is there.
    Route WayTo(Vec3 point) const;

private:
    struct Spot {
        int x = 0, z = 0;

        auto operator<=>(const Spot&) const = default;
        Spot operator+(Spot step) const { return {x + step.x, z + step.z}; }
    };
    using Trail = std::map<Spot, Spot>;  // from each spot, back toward her

    Vec3 PointOf(Spot spot) const;
    Spot SpotNear(Vec3 point) const;
    bool FloorAt(Vec3 point) const;
    bool CanStand(Vec3 point) const;
    bool CanStep(Spot from, Spot step) const;
    /// Equal for two spots that lie in the same marks.
    std::vector<int> MarksAt(Spot spot) const;
    /// Extends the trail over the area of `start`, and returns that area's spots, nearest first.
    std::vector<Spot> Spread(Spot start, Trail& trail) const;
    Route RouteTo(Spot goal, const Trail& trail) const;

    Survey _survey;
    Vec3 _feet;
    std::vector<Spot> _area;
    Trail _trail;
};

}  // namespace karn
