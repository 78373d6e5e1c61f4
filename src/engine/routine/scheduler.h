#pragma once

#include <memory>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace karn {

/// Keeps the started routines and resumes those whose wait is over, oldest first.
class Scheduler {
public:
    /// Writes `id`, then runs the routine up to its first wait.
    void Start(Component& owner, Routine routine, RoutineId& id);
    void Stop(RoutineId id);
    void StopAllOf(const Component& owner);
    bool IsRunning(RoutineId id) const;
    size_t count() const;

    void ResumeTimed() { Resume(false); }
    void ResumeAtEndOfFrame() { Resume(true); }

private:
    struct Task {
        uint64_t number = 0;
        Ref<Component> owner;
        Routine routine;
        Wait wait;
        double due = 0;             // on the clock that the wait names
        uint64_t waitingSince = 0;  // frame
        bool stopped = false;
    };

    Task* Find(RoutineId id) const;
    void Resume(bool endOfFrame);
    static void Step(Task& task);
    static bool IsDue(const Task& task);

    // In rising number. Stopped tasks are freed only between passes, when no routine is running.
    std::vector<std::unique_ptr<Task>> _tasks;
    uint64_t _lastNumber = 0;
};

}  // namespace karn
