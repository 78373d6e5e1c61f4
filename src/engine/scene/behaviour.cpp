/*
 * Brings behaviours into the frame's passes and ties their routines to the object's being active.
 * A behaviour that goes live is listed first, and StartNew then moves it into the passes, just
 * before its OnStarted.
 */
#include "engine/scene/behaviour.h"

#include <utility>

#include "engine/routine/scheduler.h"
#include "engine/system/service.h"

namespace karn {

RoutineId Behaviour::StartRoutine(Routine routine) {
    RoutineId id;
    RestartRoutine(id, std::move(routine));
    return id;
}

void Behaviour::RestartRoutine(RoutineId& slot, Routine routine) {
    slot.Stop();
    if (!alive() || !object().activeInScene()) return;
    _ranRoutines = true;
    Service<Scheduler>().Start(*this, std::move(routine), slot);
}

Routine Behaviour::CallAfter(Action action, float seconds) {
    co_await Seconds(seconds);
    action();
}

void Behaviour::OnLiveChanged() {
    // A behaviour switched off and on again before StartNew is still listed only once.
    if (IsLive() && !_started && !std::exchange(_listed, true))
        Service<Behaviours>()._unstarted.emplace_back(this);
}

void Behaviour::OnObjectDeactivated() {
    if (std::exchange(_ranRoutines, false)) Service<Scheduler>().StopAllOf(*this);
}

void Behaviours::StartNew() {
    while (!_unstarted.empty()) {
        // The list is taken away before the walk because OnStarted may enable further behaviours.
        // Those land in a fresh list, which the outer loop picks up.
        for (const Ref<Behaviour>& behaviour : std::exchange(_unstarted, {})) {
            if (!behaviour) continue;
            behaviour->_listed = false;
            if (!behaviour->IsLive()) continue;
            behaviour->_started = true;
            for (auto& pass : _passes) pass.push_back(behaviour);
            Guarded(*behaviour, [&] { behaviour->OnStarted(); });
        }
    }
}

void Behaviours::Run(Behaviour::Pass pass, void (Behaviour::*hook)()) {
    for (const Ref<Behaviour>& listed : _passes[pass]) {
        Behaviour* behaviour = listed.get();
        if (behaviour && behaviour->IsLive()) Guarded(*behaviour, [&] { (behaviour->*hook)(); });
    }
    // Hooks only set their skip mark, and entries go after the walk, so the list is not altered
    // under it. A disabled behaviour keeps its turn.
    std::erase_if(_passes[pass],
                  [pass](const Ref<Behaviour>& listed) { return !listed || listed->_skips[pass]; });
}

}  // namespace karn
