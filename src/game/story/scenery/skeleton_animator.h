#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace karn {

/// Moves a jointed prop between random poses and its rest. The joints are the object named
/// "skeleton_animator" below this one, and from there on every child named "sa_...".
class SkeletonAnimator : public Behaviour {
public:
    std::string upAxis = "y";  // poses do not turn about it: "x", "y", or else z
    bool animateRoot = true;
    float duration = 2;           // seconds a pose
    float durationFactor = 0.2f;  // give or take
    float rotateFactor = 1;       // 20 degrees each
    float rotateMultiplier = 1;   // from each joint to the next
    float translateFactor = 0;    // a tenth of a unit each
    float translateMultiplier = 1;

    void Describe(Fields& fields) override;

private:
    struct Joint {
        Ref<Object> object;
        int depth = 0;  // below the first joint that moves
        Vec3 restPosition;
        Vec3 restEuler;
    };

    void OnStarted() override;
    void Tick() override;
    void RecordJoints(Object& joint, int depth);
    void ChangePose();

    std::vector<Joint> _joints;
    float _timeCount = 0;
    float _waitDur = 0;
    bool _goOut = true;
};

}  // namespace karn
