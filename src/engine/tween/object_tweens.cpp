/*
 * Builds the tweens that move, turn and scale an object. Vectors and single axes go through a pair
 * of get and set functions, while rotations and paths have motions of their own. A motion's
 * `Begin` reads the pose it starts from, and `Apply` then works out each pose from that start and
 * the progress, not from the last frame's pose. World and local versions differ only in the
 * `Property` they are given.
 */
#include "engine/tween/object_tweens.h"

#include "engine/tween/tweener.h"

namespace karn {
namespace {

/// One part of an object's pose.
template <class T>
struct Property {
    // Pointers to member functions, so one piece of code serves each part of the pose.
    T (Object::*get)() const;
    void (Object::*set)(T);

    T Of(const Object& object) const { return (object.*get)(); }
    void Set(Object& object, T value) const { (object.*set)(value); }
};

constexpr Property<Vec3> kPosition{&Object::position, &Object::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Object::localPosition, &Object::SetLocalPosition};
constexpr Property<Vec3> kScale{&Object::localScale, &Object::SetLocalScale};
constexpr Property<Quat> kRotation{&Object::rotation, &Object::SetRotation};
constexpr Property<Quat> kLocalRotation{&Object::localRotation, &Object::SetLocalRotation};

Tween TweenVector(Ref<Object> object, Property<Vec3> property, Vec3 end, float seconds) {
    // The lambdas copy what they need, because they outlive this call.
    return StartValueTween(
        object, [=] { return property.Of(*object); }, [=](Vec3 value) { property.Set(*object, value); }, end,
        seconds);
}

Tween TweenAxis(Ref<Object> object, Property<Vec3> property, int axis, float end, float seconds) {
    const auto set = [=](float value) {
        // Reads the whole vector afresh at each step and changes one part of it. So tweens of x
        // and y can run on one object together, and neither puts back an old value of the other.
        Vec3 vector = property.Of(*object);
        vector[axis] = value;
        property.Set(*object, vector);
    };
    return StartValueTween(
        object, [=] { return property.Of(*object)[axis]; }, set, end, seconds);
}

/// Turns angle by angle. The angles are read once, so loops go on past where they would read back folded.
class EulerMotion final : public Motion {
public:
    EulerMotion(Ref<Object> object, Property<Quat> property, Vec3 end, RotateMode mode)
        : _object(object), _property(property), _end(end), _mode(mode) {}

    void Begin() override {
        if (_mode == RotateMode::LocalAxisAdd) {
            // The added angles multiply the present rotation from the right, which turns the
            // object about its own axes.
            _base = _property.Of(*_object);
            _change = _end;
            return;
        }
        // Every rotation has two sets of angles, and the one that reads back never pitches past 90 degrees.
        const Vec3 read = _property.Of(*_object).euler();
        // The second set of angles for the same rotation. A pitch of 100 reads back as (80, 180,
        // 180), whose twin is (100, 0, 0). On the way to (120, 0, 0) the twin turns one axis by 20
        // degrees, where the angles as read would turn all three.
        const Vec3 twin{WrapDegrees(180 - read.x), WrapDegrees(read.y + 180), WrapDegrees(read.z + 180)};
        // The set that turns fewer axes wins, and a tie keeps the angles as read.
        _start = TurningAxes(ChangeFrom(twin)) < TurningAxes(ChangeFrom(read)) ? twin : read;
        _change = ChangeFrom(_start);
    }

    void Apply(float progress) override {
        // Built from the stored start each time, so rounding does not pile up and a progress
        // beyond 1 simply turns further.
        _property.Set(*_object, _base * Quat::Euler(_start + _change * progress));
    }

private:
    // Angles read back from a rotation carry small errors; a smaller change than this does not
    // count as turning.
    static constexpr float kNoise = 0.01f;  // degrees

    static int TurningAxes(Vec3 change) {
        const Vec3 size = Abs(change);
        // Each comparison adds 0 or 1.
        return (size.x > kNoise) + (size.y > kNoise) + (size.z > kNoise);
    }

    Vec3 ChangeFrom(Vec3 start) const {
        Vec3 change = _end - start;
        // In `Shortest`, a change of -340 becomes 20. `Beyond360` keeps a change of 720 and makes
        // two full turns.
        for (int axis = 0; axis < 3; ++axis) {
            // A half turn keeps the direction in which it was asked for.
            if (_mode == RotateMode::Shortest && std::abs(change[axis]) > 180 + kNoise)
                change[axis] = DeltaDegrees(0, change[axis]);
        }
        return change;
    }

    Ref<Object> _object;
    Property<Quat> _property;
    Vec3 _end;
    RotateMode _mode;
    Quat _base;
    Vec3 _start;
    Vec3 _change;
};

class ArcMotion final : public Motion {
public:
    ArcMotion(Ref<Object> object, Property<Quat> property, Quat end)
        : _object(object), _property(property), _end(end) {}

    void Begin() override { _start = _property.Of(*_object); }
    void Apply(float progress) override {
        // At exactly 1 the given end is written itself, with no rounding from the interpolation.
        _property.Set(*_object, progress == 1 ? _end : Slerp(_start, _end, progress));
    }

private:
    Ref<Object> _object;
    Property<Quat> _property;
    Quat _start;
    Quat _end;
};

// Follows straight legs by distance, so a long leg takes a larger share of the progress than a
// short one.
class PathMotion final : public Motion {
public:
    PathMotion(Ref<Object> object, std::vector<Vec3> points) : _object(object), _points(std::move(points)) {}

    void Begin() override {
        // The present position becomes the first point. `Apply` relies on this: even for an empty
        // path the list then has a last point, and the object stays where it is.
        _points.insert(_points.begin(), _object->position());
        for (size_t i = 1; i < _points.size(); ++i) _length += Distance(_points[i - 1], _points[i]);
    }

    void Apply(float progress) override {
        // Progress past 1 stays on the last point, so an ease that overshoots does not leave the
        // path there.
        _object->SetPosition(progress < 1 ? PointAt(_length * progress) : _points.back());
    }

private:
    Vec3 PointAt(float along) const {
        for (size_t i = 1; i < _points.size(); ++i) {
            const float leg = Distance(_points[i - 1], _points[i]);
            // Points at 0, 3, 3 and 10 on a line make a length of 10. Half way, 5 is along: the
            // first leg takes 3, the empty one is passed over without a division by zero, and 2/7
            // of the last leg gives 5.
            if (leg > 0 && along < leg) return Lerp(_points[i - 1], _points[i], along / leg);
            along -= leg;
        }
        // Reached when there is no leg to stand on, or when rounding leaves a little more distance
        // than the legs hold.
        return _points.back();
    }

    Ref<Object> _object;
    std::vector<Vec3> _points;
    float _length = 0;
};

}  // namespace

Tween TweenPosition(Ref<Object> object, Vec3 end, float seconds) {
    return TweenVector(object, kPosition, end, seconds);
}

Tween TweenPositionY(Ref<Object> object, float end, float seconds) {
    // Axes are numbered 0 for x, 1 for y and 2 for z.
    return TweenAxis(object, kPosition, 1, end, seconds);
}
Tween TweenLocalPosition(Ref<Object> object, Vec3 end, float seconds) {
    return TweenVector(object, kLocalPosition, end, seconds);
}
Tween TweenLocalPositionX(Ref<Object> object, float end, float seconds) {
    return TweenAxis(object, kLocalPosition, 0, end, seconds);
}
Tween TweenLocalPositionY(Ref<Object> object, float end, float seconds) {
    return TweenAxis(object, kLocalPosition, 1, end, seconds);
}
Tween TweenLocalPositionZ(Ref<Object> object, float end, float seconds) {
    return TweenAxis(object, kLocalPosition, 2, end, seconds);
}

Tween TweenScale(Ref<Object> object, Vec3 end, float seconds) {
    return TweenVector(object, kScale, end, seconds);
}
Tween TweenScaleX(Ref<Object> object, float end, float seconds) {
    return TweenAxis(object, kScale, 0, end, seconds);
}
Tween TweenScaleY(Ref<Object> object, float end, float seconds) {
    return TweenAxis(object, kScale, 1, end, seconds);
}
Tween TweenScaleZ(Ref<Object> object, float end, float seconds) {
    return TweenAxis(object, kScale, 2, end, seconds);
}

Tween TweenRotation(Ref<Object> object, Vec3 end, float seconds, RotateMode mode) {
    // The object is given twice: as the tween's target, and to the motion that writes its pose.
    return StartTween(object, std::make_unique<EulerMotion>(object, kRotation, end, mode), seconds);
}

template <std::same_as<Quat> Rotation>
Tween TweenRotation(Ref<Object> object, Rotation end, float seconds) {
    return StartTween(object, std::make_unique<ArcMotion>(object, kRotation, end), seconds);
}
// The body is only in this file, so the one type that the constraint allows is instantiated here
// for callers elsewhere.
template Tween TweenRotation<Quat>(Ref<Object>, Quat, float);

Tween TweenLocalRotation(Ref<Object> object, Vec3 end, float seconds, RotateMode mode) {
    return StartTween(object, std::make_unique<EulerMotion>(object, kLocalRotation, end, mode), seconds);
}

template <std::same_as<Quat> Rotation>
Tween TweenLocalRotation(Ref<Object> object, Rotation end, float seconds) {
    return StartTween(object, std::make_unique<ArcMotion>(object, kLocalRotation, end), seconds);
}
template Tween TweenLocalRotation<Quat>(Ref<Object>, Quat, float);

Tween TweenPath(Ref<Object> object, std::vector<Vec3> points, float seconds) {
    return StartTween(object, std::make_unique<PathMotion>(object, std::move(points)), seconds);
}

}  // namespace karn
