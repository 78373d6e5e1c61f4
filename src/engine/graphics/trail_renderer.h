#pragma once

#include "engine/graphics/line_renderer.h"

namespace karn {

/// A ribbon from its object back along the way it came. Switching it off wipes it.
class TrailRenderer : public RibbonRenderer {
public:
    float time = 0.5f;         // seconds of game time that a point lasts
    float minDistance = 0.1f;  // between points

    void Clear() { _marks.clear(); }
    /// The engine calls this once a frame.
    static void AdvanceAll();

    std::vector<Vec3> WorldPoints() const override;
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDisabled() override { Clear(); }

private:
    struct Mark {
        Vec3 position;
        double madeAt;
    };

    void Advance();

    std::vector<Mark> _marks;  // oldest first
};

}  // namespace karn
