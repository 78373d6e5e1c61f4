/*
 * Finds the atmosphere in force, turns a `Paint` into one of its colours, and names its fields for
 * content.
 */
#include "engine/graphics/atmosphere.h"

#include <array>

#include "engine/content/fields.h"

namespace karn {

Ref<Atmosphere> Atmosphere::Current() {
    // The newest is at the back; with none live the result is null, which callers must expect.
    const auto& all = AllLive();
    return all.empty() ? nullptr : all.back();
}

Color Atmosphere::ColorOf(Paint paint) const {
    // The order must match the enumerators of `Paint`, since its number is the index.
    return std::array{kWhite, floor, wall, shade, accent, haze}[static_cast<size_t>(paint)];
}

void Atmosphere::Describe(Fields& fields) {
    fields("sky", sky);
    fields("haze", haze);
    fields("horizon", horizon);
    fields("floor", floor);
    fields("wall", wall);
    fields("shade", shade);
    fields("accent", accent);
    fields("ambient", ambient);
    fields("hazeTop", hazeTop);
    fields("hazeBottom", hazeBottom);
    fields("hazeFollows", hazeFollows);
    fields("distanceStart", distanceStart);
    fields("distanceEnd", distanceEnd);
    fields("distanceHaze", distanceHaze);
}

}  // namespace karn
