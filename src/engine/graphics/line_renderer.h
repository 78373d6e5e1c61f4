#pragma once

#include "engine/graphics/renderer.h"
#include "engine/math/curve.h"

namespace karn {

/// A band through points that always faces the camera.
class RibbonRenderer : public Renderer {
public:
    float width = 0.2f;
    Curve widthAlong{{{0, 1}}};  // a factor, from the first point (0) to the last (1)
    Gradient colorAlong;

    virtual std::vector<Vec3> WorldPoints() const = 0;
    Bounds bounds() const override;
    void Describe(Fields& fields) override;
};

class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vec3> points;
    bool worldSpace = true;

    std::vector<Vec3> WorldPoints() const override;
    void Describe(Fields& fields) override;
};

}  // namespace karn
