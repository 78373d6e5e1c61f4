/*
 * Drives a chain of nested routines from the outermost one: the innermost runs first, and its
 * awaiter resumes only when it has ended.
 */
#include "engine/routine/routine.h"

#include "engine/routine/scheduler.h"
#include "engine/system/service.h"

namespace karn {

bool Routine::Step(Wait& wait) {
    if (!_frame) return false;
    promise_type& promise = _frame.promise();
    while (true) {
        if (promise.inner.Step(wait)) return true;
        promise.inner = {};
        _frame.resume();
        if (promise.fault) std::rethrow_exception(promise.fault);
        if (_frame.done()) return false;
        // A newly awaited routine starts at once, in the next turn of the loop, so nesting costs
        // no frame.
        if (!promise.inner) {
            wait = promise.wait;
            return true;
        }
    }
}

bool RoutineId::IsRunning() const {
    return Service<Scheduler>().IsRunning(*this);
}

void RoutineId::Stop() const {
    Service<Scheduler>().Stop(*this);
}

}  // namespace karn
