/*
 * Lays a grid of spots over the floor around her and works out where she can walk. The constructor
 * drops what lies off her storey, then Spread floods out from the spot nearest her, filling the
 * area and a trail of back links. AreaName and WayTo read these; WaysOut also spreads past each
 * border on a copy of the trail, and RouteTo turns a trail into corners.
 */
#include "floor_plan.h"

#include <algorithm>
#include <array>
#include <set>

namespace karn {
namespace {

constexpr int kSpotsToATile = 3;
constexpr float kTile = 4, kSpacing = kTile / kSpotsToATile;
constexpr float kHalfBody = 0.45f, kFlank = 0.55f, kHeight = 3;
constexpr float kAnkle = 0.1f;  // she feels for floors this far below her feet, and for walls this far above
constexpr float kWholeLevel = 200;
constexpr int kOffCentreCost = 3;

bool MeetsAny(const std::vector<Solid>& solids, const Bounds& probe) {
    return std::any_of(solids.begin(), solids.end(), [&](const Solid& solid) { return solid.Meets(probe); });
}

Bounds Column(Vec3 feet, float halfWidth, float from, float to) {
    return {{feet.x, feet.y + (from + to) / 2, feet.z}, {halfWidth, (to - from) / 2, halfWidth}};
}

}  // namespace

// Bounds no larger than the box itself mean that it sits square to the axes, and Meets can stop at
// them. Round shapes, tilted boxes and those of zero volume still go on to Overlap.
Solid::Solid(const Shape& shape) : _shape(shape), _low(shape.bounds().min()), _high(shape.bounds().max()) {
    const Vec3 box = shape.extents, around = shape.bounds().extents;
    _fillsBounds = !shape.round && around.x * around.y * around.z < 1.001f * box.x * box.y * box.z;
}

bool Solid::Meets(const Bounds& probe) const {
    const Vec3 &at = probe.center, &half = probe.extents;
    return at.x + half.x > _low.x && at.x - half.x < _high.x && at.z + half.z > _low.z &&
           at.z - half.z < _high.z && at.y + half.y > _low.y && at.y - half.y < _high.y &&
           (_fillsBounds || Overlap(_shape, {at, half, {}, false}));
}

FloorPlan::FloorPlan(Survey survey, Vec3 feet) : _survey(std::move(survey)), _feet(feet) {
    const Bounds storey = Column(feet, kWholeLevel, -kAnkle, kHeight);
    const auto onAnotherStorey = [&](const Solid& solid) { return !solid.Meets(storey); };
    std::erase_if(_survey.floors, onAnotherStorey);
    std::erase_if(_survey.solids, onAnotherStorey);
    std::erase_if(_survey.marks, [&](const Mark& mark) { return onAnotherStorey(mark.volume); });

    const Spot start = SpotNear(feet);
    // The start leads back to itself: Spread reads this entry, and RouteTo stops at it.
    _trail[start] = start;
    _area = Spread(start, _trail);
}

bool FloorPlan::IsMidTile(Vec3 point) {
    return std::hypot(std::remainder(point.x, kTile), std::remainder(point.z, kTile)) < kSpacing / 2;
}

Vec3 FloorPlan::PointOf(Spot spot) const {
    return {static_cast<float>(spot.x) * kSpacing, _feet.y, static_cast<float>(spot.z) * kSpacing};
}

FloorPlan::Spot FloorPlan::SpotNear(Vec3 point) const {
    return {RoundToInt(point.x / kSpacing), RoundToInt(point.z / kSpacing)};
}

bool FloorPlan::FloorAt(Vec3 point) const {
    return MeetsAny(_survey.floors, Column(point, 0.01f, -kAnkle, 0));
}

bool FloorPlan::CanStand(Vec3 point) const {
    for (const Vec3 side : {kRight, -kRight, kForward, -kForward}) {
        if (!FloorAt(point + side * kFlank)) return false;
    }
    // The floors are among the solids, so the probe starts an ankle above her feet, or the ground
    // itself would block her.
    return !MeetsAny(_survey.solids, Column(point, kHalfBody, kAnkle, 2 * kAnkle));
}

// The halfway point is tested because a spacing of 1.33 exceeds her width of 0.9, and a thin wall
// could stand between two free spots.
bool FloorPlan::CanStep(Spot from, Spot step) const {
    return CanStand(PointOf(from + step)) && CanStand((PointOf(from) + PointOf(from + step)) / 2);
}

bool FloorPlan::InsideSomething() const {
    return MeetsAny(_survey.solids, Column(_feet, kHalfBody / 2, 2 * kAnkle, kHeight - kHalfBody));
}

std::vector<int> FloorPlan::MarksAt(Spot spot) const {
    const Vec3 point = PointOf(spot);
    const Bounds needle = Column(point, 0.01f, -0.02f, 2);
    std::vector<int> marks;
    for (size_t i = 0; i < _survey.marks.size(); ++i) {
        if (!_survey.marks[i].volume.Meets(needle)) continue;
        // Spots 2, 3 and 4 along x lie at 2.67, 4 and 5.33, which all round to tile 1, so they
        // share a mark by tile; spot 5, at 6.67, belongs to tile 2.
        const Vec3 tile = _survey.marks[i].byTile ? point / kTile : kZero;
        marks.insert(marks.end(), {static_cast<int>(i), RoundToInt(tile.x), RoundToInt(tile.z)});
    }
    return marks;
}

// The middle lines of the tiles are cheaper, so that the scripts read like a person's.
std::vector<FloorPlan::Spot> FloorPlan::Spread(Spot start, Trail& trail) const {
    const std::vector<int> marks = MarksAt(start);
    std::vector<Spot> area;
    std::set<Spot> reached;
    std::multimap<int, std::pair<Spot, Spot>> open{{0, {start, trail.at(start)}}};
    while (!open.empty()) {
        const auto [cost, arrival] = *open.begin();
        const auto [spot, before] = arrival;
        open.erase(open.begin());
        // A spot may wait in the queue several times. The cheapest entry comes out first and fixes
        // its back link; the others are dropped here.
        if (!reached.insert(spot).second) continue;
        trail[spot] = before;
        area.push_back(spot);
        for (const Spot step : {Spot{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            if (reached.contains(spot + step) || MarksAt(spot + step) != marks || !CanStep(spot, step))
                continue;
            // Three steps along x at z = 1 cost 9. Stepping over to z = 0 at x = 0, and back at x
            // = 3, costs 1 + 3 + 1 = 5, so that way wins.
            const bool central = (step.x != 0 ? spot.z : spot.x) % kSpotsToATile == 0;
            open.insert({cost + (central ? 1 : kOffCentreCost), {spot + step, spot}});
        }
    }
    return area;
}

Route FloorPlan::RouteTo(Spot goal, const Trail& trail) const {
    Route route;
    Spot heading;
    for (Spot spot = goal; trail.at(spot) != spot; spot = trail.at(spot)) {
        const Spot step{spot.x - trail.at(spot).x, spot.z - trail.at(spot).z};
        // The heading is the step that leaves this spot, so only turns and the goal are kept. From
        // (0, 0) by (1, 0) and (2, 0) to (2, 1), the route is (2, 0), (2, 1).
        if (step != heading) route.insert(route.begin(), PointOf(spot));
        heading = step;
    }
    return route;
}

Vec3 FloorPlan::AreaName() const {
    return PointOf(*std::min_element(_area.begin(), _area.end()));
}

// A point outside her area gives an empty route as well.
Route FloorPlan::WayTo(Vec3 point) const {
    return _trail.contains(SpotNear(point)) ? RouteTo(SpotNear(point), _trail) : Route{};
}

std::vector<Route> FloorPlan::WaysOut() const {
    const auto offCentre = [](Spot spot) {
        return (spot.x % kSpotsToATile != 0) + (spot.z % kSpotsToATile != 0);
    };
    const auto onLift = [this](Spot spot) {
        const Bounds sole = Column(PointOf(spot), 0.01f, -kAnkle, 0);
        return std::any_of(_survey.marks.begin(), _survey.marks.end(),
                           [&](const Mark& mark) { return mark.isLift && mark.volume.Meets(sole); });
    };
    std::vector<Spot> doors = _area;
    // The sort is stable, so among equally central doors the nearest still comes first, as Spread
    // listed them.
    std::stable_sort(doors.begin(), doors.end(), [&](Spot a, Spot b) { return offCentre(a) < offCentre(b); });

    std::vector<Route> ways;
    std::set<Spot> known(_area.begin(), _area.end());
    for (const Spot door : doors) {
        for (const Spot step : {Spot{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            if (known.contains(door + step) || !CanStep(door, step)) continue;
            Trail trail = _trail;
            trail[door + step] = door;
            const std::vector<Spot> beyond = Spread(door + step, trail);
            known.insert(beyond.begin(), beyond.end());
            const Spot goal = *std::min_element(beyond.begin(), beyond.end(),
                                                [&](Spot a, Spot b) { return offCentre(a) < offCentre(b); });
            ways.push_back(RouteTo(goal, trail));

            // Walks straight on for as long as the lift is underfoot, relinking the trail as it
            // goes, which is why the route above is built first. Ending on the lift adds no second
            // way.
            Spot across = door + step;
            for (; onLift(across) && CanStep(across, step); across = across + step)
                trail[across + step] = across;
            if (across != door + step && !onLift(across)) ways.push_back(RouteTo(across, trail));
        }
    }
    return ways;
}

}  // namespace karn
