/*
 * Signs each constraint up with the animators' service when it is created; `Apply` then puts its
 * object at the weighted mean of its living sources.
 */
#include "engine/animation/position_constraint.h"

#include "engine/animation/animators.h"
#include "engine/content/fields.h"
#include "engine/system/service.h"

namespace karn {

void PositionConstraint::Source::Describe(Fields& fields) {
    fields("object", object);
    fields("weight", weight);
}

void PositionConstraint::Describe(Fields& fields) {
    fields("sources", sources);
    fields("offset", offset);
}

void PositionConstraint::OnCreated() {
    Service<Animators>().Add(*this);
}

void PositionConstraint::Apply() {
    Vec3 sum;
    float weight = 0;
    for (const Source& source : sources) {
        if (!source.object) continue;
        sum += source.object->position() * source.weight;
        weight += source.weight;
    }
    // Only living sources count in the divisor: x = 0 at weight 1 and x = 4 at weight 3 give 12 /
    // 4 = 3.
    if (weight > 0) object().SetPosition(sum / weight + offset);
}

}  // namespace karn
