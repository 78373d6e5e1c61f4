/*
 * Shakes an object by adding an offset to its local position. `ShakePosition` draws all the swings
 * beforehand, and the motion eases from one to the next. Each motion passes on only the change of
 * its own offset to a record shared by all shakes of that object, which adds them up and notices
 * moves from outside.
 */
#include "engine/math/random.h"
#include "engine/system/service.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"

namespace karn {
namespace {

/// An object that is being shaken. All its shakes share this, so none takes another's swing for its place.
struct Shaken {
    Ref<Object> object;
    Vec3 place;  // where it would be without them
    Vec3 offset;
    // The position last written, against which the next one found is compared.
    Vec3 shown;
    int shakes = 0;

    void Shift(Vec3 change) {
        const Vec3 found = object->localPosition();
        for (int axis = 0; axis < 3; ++axis) {
            // An axis that was moved from outside gets a new place. With place 5 and offset 1, 6
            // was shown; if 8 is found, 8 is the place from now on.
            if (found[axis] != shown[axis]) place[axis] = found[axis];
        }
        // With the last shake gone the sum is set to zero outright, so no rounding error stays
        // behind.
        offset = shakes > 0 ? offset + change : kZero;
        shown = place + offset;
        object->SetLocalPosition(shown);
    }
};

class ShakenObjects {
public:
    std::shared_ptr<Shaken> Of(Ref<Object> object) {
        // A count of 1 means that only this list still holds the record, so no shake uses it.
        std::erase_if(_all, [](const auto& shaken) { return shaken.use_count() == 1; });
        for (const auto& shaken : _all) {
            if (shaken->object == object) return shaken;
        }
        return _all.emplace_back(std::make_shared<Shaken>(Shaken{object}));
    }

private:
    std::vector<std::shared_ptr<Shaken>> _all;
};

/// The offsets at which a shake turns round, evenly spaced in time, from rest to rest.
std::vector<Vec3> Swings(float seconds, const ShakeOptions& options) {
    // At least 2, so that one swing lies between the two rests. A vibrato of 10 over half a second
    // gives 5 stretches and 4 swings.
    const int count = std::max(2, static_cast<int>(static_cast<float>(options.vibrato) * seconds));
    const Vec3 axes{options.strength.x != 0 ? 1.0f : 0, options.strength.y != 0 ? 1.0f : 0,
                    options.strength.z != 0 ? 1.0f : 0};
    Vec3 direction = Normalized(axes);
    std::vector<Vec3> swings{kZero};
    for (int i = 1; i < count; ++i) {
        const float stray = RandomFloat(0, options.randomness);
        // Masking with `axes` keeps a swing off any axis without strength.
        const Vec3 strayed = Normalized((Quat::AngleAxis(stray, RandomUnitVector()) * -direction) * axes);
        // If the turn left nothing along the allowed axes, the swing goes straight back.
        direction = strayed == kZero ? -direction : strayed;
        // With a count of 5 the swings have 1, 0.8, 0.6 and 0.4 of their strength.
        const float left = options.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(count) : 1;
        swings.push_back(direction * options.strength * left);
    }
    swings.push_back(kZero);
    return swings;
}

class ShakeMotion final : public Motion {
public:
    ShakeMotion(Ref<Object> object, std::vector<Vec3> swings) : _object(object), _swings(std::move(swings)) {}

    void Begin() override {
        _shaken = Service<ShakenObjects>().Of(_object);
        ++_shaken->shakes;
    }

    void Apply(float progress) override {
        const float along = Clamp01(progress) * static_cast<float>(_swings.size() - 1);
        // At progress 1 the last stretch is kept, since the next index must still exist.
        const size_t swing = std::min(static_cast<size_t>(along), _swings.size() - 2);
        const float eased = Eased(Ease::InOutSine, along - static_cast<float>(swing));
        const Vec3 offset = Lerp(_swings[swing], _swings[swing + 1], eased);
        _shaken->Shift(offset - _offset);
        _offset = offset;
    }

    void End() override {
        // Lowered first, so that `Shift` can tell that this was the last shake.
        --_shaken->shakes;
        _shaken->Shift(-_offset);
    }

private:
    Ref<Object> _object;
    std::vector<Vec3> _swings;
    std::shared_ptr<Shaken> _shaken;
    Vec3 _offset;
};

}  // namespace

Tween ShakePosition(Ref<Object> object, float seconds, ShakeOptions options) {
    // Linear progress keeps the swings evenly spaced; each is already eased in `Apply`.
    return StartTween(object, std::make_unique<ShakeMotion>(object, Swings(seconds, options)), seconds)
        .Ease(Ease::Linear);
}

}  // namespace karn
