#pragma once

#include <string_view>

#include "engine/math/bounds.h"
#include "engine/physics/shape.h"
#include "engine/scene/object.h"

namespace karn {

/// A volume that rays hit and that reports every other volume it overlaps, through `OnVolumeEntered`,
/// `OnVolumeStay` and `OnVolumeExited` of the components on both objects. Overlap is exact: volumes that
/// only touch do not meet, nor do two on one object, nor one that is scaled to nothing. Switching it or its
/// object off ends its contacts without an exit; switching it on enters anew.
class Collider : public Component {
public:
    Vec3 center;

    /// In the world, as the object stands now.
    Bounds bounds() const { return shape().bounds(); }
    virtual Shape shape() const = 0;
    bool HasTag(std::string_view tag) const { return object().tag == tag; }

    void Describe(Fields& fields) override;

protected:
    void OnLiveChanged() final;

private:
    friend class Physics;

    /// Its size in the object's own space, to notice a change by.
    virtual Vec3 localSize() const = 0;
};

class BoxCollider final : public Collider {
public:
    Vec3 size = kOne;

    Shape shape() const override;
    void Describe(Fields& fields) override;

private:
    Vec3 localSize() const override { return size; }
};

/// Stays round under an uneven scale: the largest of the three counts.
class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    Shape shape() const override;
    void Describe(Fields& fields) override;

private:
    Vec3 localSize() const override { return Vec3::All(2 * radius); }
};

}  // namespace karn
