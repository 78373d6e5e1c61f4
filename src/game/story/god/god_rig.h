// The workings of the god's figure, which let a clip pose him with a handful of tracks.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace karn {

/// Lines the figure below it up with the picture, so that one clip suits a level of any height and angle.
/// It counts from the god's own object, which the story scenes stay free to turn and sink.
class GodStage : public Behaviour {
public:
    Ref<Object> god;
    /// While set, it takes the level's slant and trails the camera's height;
    /// otherwise it rests on its parent.
    bool followsView = false;

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override { _following = false; }
    void LateTick() override;

    bool _following = false;
    float _height = 0;
};

/// On a hand. A clip places the hand; the arm reaches after it, and stretches when it is too short.
class GodArm : public Behaviour {
public:
    Ref<Object> shoulder;
    // The hand's siblings, each with its bone along +z.
    Ref<Object> upperArm;
    Ref<Object> forearm;
    float boneLength = 1;
    Vec3 elbowSide = -kUp;  // the way the elbow bends

    /// Each is the first of a chain of joints, which goes on through first children.
    std::vector<Ref<Object>> fingers;
    float curl = 0;  // degrees at every joint
    float stir = 0;  // degrees by which the fingers ripple

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void LateTick() override;
    void Reach();
    void BendFingers();

    std::vector<Quat> _splay;
    float _ripple = 0;  // radians
};

}  // namespace karn
