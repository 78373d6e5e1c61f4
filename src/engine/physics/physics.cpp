/*
 * Follows colliders through numbered places in a table and turns their overlaps into enter, stay
 * and exit calls. A step first brings the table and the grid up to date, then tests the changed
 * volumes against their neighbours, compares the result with the contacts of the step before, and
 * calls the hooks last. Grid and contacts name a volume by its place, so a freed place must be
 * gone from both before a new collider takes it.
 */
#include "engine/physics/physics.h"

#include <iterator>

#include "engine/content/registry.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/callback.h"

namespace karn {

void RegisterPhysics(Registry& registry) {
    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<SphereCollider>("SphereCollider");
    registry.Add<RigidBody>("RigidBody");
}

void Physics::Add(Collider& collider) {
    Volume volume{.collider = collider, .spell = collider.spell(), .age = ++_added};
    // This leaves the volume marked as changed, so the next step puts it into the grid and looks
    // for its neighbours.
    Measure(volume);
    if (_freePlaces.empty()) return _volumes.push_back(volume);
    _volumes[_freePlaces.back()] = volume;
    _freePlaces.pop_back();
}

// The shape depends on the object's pose and on the collider's own centre and size, so all three
// are compared. The changed mark is only ever set here, and Step alone clears it.
void Physics::Refresh(Volume& volume) {
    const Collider& collider = *volume.collider;
    if (collider.object().poseStamp() != volume.poseStamp || collider.center != volume.localCenter ||
        collider.localSize() != volume.localSize)
        Measure(volume);
}

void Physics::Measure(Volume& volume) {
    const Collider& collider = *volume.collider;
    volume.poseStamp = collider.object().poseStamp();
    volume.localCenter = collider.center;
    volume.localSize = collider.localSize();
    volume.shape = collider.shape();
    volume.bounds = volume.shape.bounds();
    volume.changed = true;
}

void Physics::Step() {
    const std::vector<uint32_t> changed = SortChanged();
    const std::vector<Pair> overlaps = OverlapsOf(changed);

    std::vector<Pair> exited;
    std::vector<Pair> staying;
    staying.reserve(_contacts.size());
    for (const Pair pair : _contacts) {
        const Volume& first = _volumes[pair.first];
        const Volume& second = _volumes[pair.second];
        // SortChanged has just freed the place of a volume that is no longer live. Its contacts
        // are dropped here without an exit call, and so cannot pass to the place's next user.
        if (first.spell == 0 || second.spell == 0) continue;
        // The overlaps hold only pairs with a changed volume. A pair in which neither changed is
        // missing there, yet still touches.
        const bool still = !first.changed && !second.changed;
        (still || std::binary_search(overlaps.begin(), overlaps.end(), pair) ? staying : exited)
            .push_back(pair);
    }
    std::vector<Pair> entered;
    // Both lists are in place order, as set_difference and merge require. What is left has no pair
    // in common with staying, so no contact is stored twice.
    std::set_difference(overlaps.begin(), overlaps.end(), staying.begin(), staying.end(),
                        std::back_inserter(entered));
    _contacts.clear();
    std::merge(staying.begin(), staying.end(), entered.begin(), entered.end(), std::back_inserter(_contacts));
    // Cleared before the hooks run. A hook that moves a collider and then casts a ray marks it
    // again through Refresh, and that mark must last until the next step.
    for (const uint32_t place : changed) _volumes[place].changed = false;

    // Places are reused, so their order depends on what was played before. Go by age instead.
    const auto ages = [this](Pair pair) {
        return std::minmax({_volumes[pair.first].age, _volumes[pair.second].age});
    };
    // The older of the two ages counts first, then the younger: ages 3 and 7 go before 5 and 6.
    // This has to follow the merge, which needs place order.
    std::sort(entered.begin(), entered.end(), [&ages](Pair a, Pair b) { return ages(a) < ages(b); });

    // Exits come first, so that whoever steps from one volume into the next ends up in the next.
    Report(exited, &Component::OnVolumeExited);
    Report(entered, &Component::OnVolumeEntered);
    Report(staying, &Component::OnVolumeStay);
}

/// Brings the grid up to date, frees the places of what is no longer live, and lists what has changed.
std::vector<uint32_t> Physics::SortChanged() {
    std::vector<uint32_t> changed;
    for (uint32_t place = 0; place < _volumes.size(); ++place) {
        Volume& volume = _volumes[place];
        if (volume.spell == 0) continue;
        if (!volume.live()) {
            if (volume.span) _grid.Remove(place, *volume.span);
            volume = {};
            _freePlaces.push_back(place);
            continue;
        }
        Refresh(volume);
        // The mark may also stem from a query since the last step, in which case Refresh has found
        // nothing new just now.
        if (!volume.changed) continue;
        changed.push_back(place);
        const Grid::Span span = Grid::Span::Of(volume.bounds);
        // A small move often stays within the same cubes and leaves the grid alone. A new volume
        // has no span yet, which equals none, so it goes on to be inserted.
        if (volume.span == span) continue;
        if (volume.span) _grid.Remove(place, *volume.span);
        _grid.Insert(place, span);
        volume.span = span;
    }
    return changed;
}

std::vector<Physics::Pair> Physics::OverlapsOf(const std::vector<uint32_t>& changed) const {
    std::vector<Pair> overlaps;
    std::vector<uint32_t> neighbours;
    for (const uint32_t place : changed) {
        const Volume& volume = _volumes[place];
        _grid.Near(*volume.span, neighbours);
        for (const uint32_t otherPlace : neighbours) {
            const Volume& other = _volumes[otherPlace];
            // With 2 and 5 both changed, the turn of 2 records the pair and the turn of 5 skips
            // it. An unchanged 2 has no turn, so 5 tests it. The equal sign keeps a volume from
            // meeting itself.
            if (other.changed && otherPlace <= place) continue;  // that one's turn has covered it
            if (!volume.bounds.Intersects(other.bounds)) continue;
            if (&volume.collider->object() == &other.collider->object()) continue;
            if (Overlap(volume.shape, other.shape))
                overlaps.push_back({std::min(place, otherPlace), std::max(place, otherPlace)});
        }
    }
    // A changed 5 beside an unchanged 3 gives the pair 3, 5 after those that start with 4, so the
    // order must be restored for the searches in Step.
    std::sort(overlaps.begin(), overlaps.end());
    return overlaps;
}

void Physics::Report(const std::vector<Pair>& pairs, Hook hook) const {
    for (const Pair pair : pairs) {
        // An earlier hook may have switched either off. If this pair's own first hook does, as a pick-up
        // that hides itself, the other side is still told.
        if (!_volumes[pair.first].live() || !_volumes[pair.second].live()) continue;
        Tell(pair.first, pair.second, hook);
        Tell(pair.second, pair.first, hook);
    }
}

void Physics::Tell(uint32_t told, uint32_t other, Hook hook) const {
    // These are copies because a hook may add a collider, which can move the whole table. Both
    // they and the number of components are looked at again before each call, as a hook may change
    // either.
    const Ref<Collider> own = _volumes[told].collider;
    const Ref<Collider> met = _volumes[other].collider;
    for (size_t i = 0; own && met && i < own->object().components().size(); ++i) {
        Component& component = *own->object().components()[i];
        Guarded(component, [&] { (component.*hook)(*met); });
    }
}

}  // namespace karn
