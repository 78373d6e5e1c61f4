/*
 * Keeps a short history of where each trail's object has been and turns it into the points of a
 * ribbon. A trail joins one shared list when it is created, and the frame step walks that list.
 */
#include "engine/graphics/trail_renderer.h"

#include "engine/content/fields.h"
#include "engine/system/clock.h"

namespace karn {

namespace {

struct Trails {
    std::vector<Ref<TrailRenderer>> all;
};

}  // namespace

void TrailRenderer::OnCreated() {
    RibbonRenderer::OnCreated();
    Service<Trails>().all.emplace_back(this);
}

void TrailRenderer::AdvanceAll() {
    // Null refs must go first, as the loop follows each one.
    std::erase(Service<Trails>().all, nullptr);
    for (const Ref<TrailRenderer>& trail : Service<Trails>().all) {
        if (trail->IsLive()) trail->Advance();
    }
}

void TrailRenderer::Advance() {
    const double now = Time().now;
    std::erase_if(_marks, [&](const Mark& mark) { return now - mark.madeAt > time; });
    const Vec3 here = object().position();
    // An empty trail takes a mark at once; later ones wait for enough distance.
    if (_marks.empty() || Distance(_marks.back().position, here) >= minDistance)
        _marks.push_back({here, now});
}

std::vector<Vec3> TrailRenderer::WorldPoints() const {
    // Starting at the object itself keeps the ribbon attached between marks; a mark on the same
    // spot is skipped, so no piece has zero length.
    std::vector<Vec3> points{object().position()};
    for (auto mark = _marks.rbegin(); mark != _marks.rend(); ++mark) {
        if (!NearlyEqual(mark->position, points.back())) points.push_back(mark->position);
    }
    return points;
}

void TrailRenderer::Describe(Fields& fields) {
    RibbonRenderer::Describe(fields);
    fields("time", time);
    fields("minDistance", minDistance);
}

}  // namespace karn
