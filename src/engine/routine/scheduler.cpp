/*
 * Runs each routine as a task with an owner and a wait. Stopping only marks a task, and the end of
 * a Resume pass frees it, so a routine can stop itself or others while it runs. Tasks live on the
 * heap, so a reference to one survives when a running routine starts another and the list grows.
 */
#include "engine/routine/scheduler.h"

#include <algorithm>

#include "engine/scene/callback.h"
#include "engine/system/clock.h"

namespace karn {
namespace {

double NowFor(const Wait& wait) {
    return wait.kind == Wait::kGameTime ? Time().now : Time().realNow;
}

}  // namespace

void Scheduler::Start(Component& owner, Routine routine, RoutineId& id) {
    Task& task = *_tasks.emplace_back(std::make_unique<Task>());
    // The id is written before the first step, so the routine can already be stopped through it.
    task.number = id._number = ++_lastNumber;
    task.owner = owner;
    task.routine = std::move(routine);
    Step(task);
}

void Scheduler::Stop(RoutineId id) {
    if (Task* task = Find(id)) task->stopped = true;
}

void Scheduler::StopAllOf(const Component& owner) {
    for (const auto& task : _tasks) {
        if (task->owner.get() == &owner) task->stopped = true;
    }
}

bool Scheduler::IsRunning(RoutineId id) const {
    const Task* task = Find(id);
    return task && !task->stopped;
}

size_t Scheduler::count() const {
    return static_cast<size_t>(
        std::count_if(_tasks.begin(), _tasks.end(), [](const auto& task) { return !task->stopped; }));
}

Scheduler::Task* Scheduler::Find(RoutineId id) const {
    // Numbers only rise and erasing keeps the order, so a binary search works. They begin at 1, so
    // an id that was never started finds nothing.
    const auto found = std::partition_point(_tasks.begin(), _tasks.end(),
                                            [id](const auto& task) { return task->number < id._number; });
    return found != _tasks.end() && (*found)->number == id._number ? found->get() : nullptr;
}

void Scheduler::Resume(bool endOfFrame) {
    // Routines started during this pass have already run to their first wait and are left for a
    // later one.
    const size_t waiting = _tasks.size();
    for (size_t i = 0; i < waiting; ++i) {
        Task& task = *_tasks[i];
        if (!task.owner) task.stopped = true;
        if (task.stopped || endOfFrame != (task.wait.kind == Wait::kEndOfFrame)) continue;
        if (endOfFrame || IsDue(task)) Step(task);
    }
    std::erase_if(_tasks, [](const auto& task) { return task->stopped; });
}

void Scheduler::Step(Task& task) {
    // Stays false unless the routine reports a wait, so one that has ended is marked as stopped.
    bool waits = false;
    Guarded(*task.owner, [&] { waits = task.routine.Step(task.wait); });
    if (!waits) task.stopped = true;
    task.due = NowFor(task.wait) + task.wait.seconds;
    task.waitingSince = Time().frame;
}

bool Scheduler::IsDue(const Task& task) {
    constexpr double kRounding = 1e-5;  // sixty sixtieths are a second
    // The frame test holds back even a wait of zero seconds: begun in frame 10, it is due at once
    // but resumes in frame 11 at the earliest.
    return task.waitingSince < Time().frame && NowFor(task.wait) + kRounding >= task.due;
}

}  // namespace karn
