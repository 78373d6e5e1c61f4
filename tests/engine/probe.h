#pragma once

#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/scene/behaviour.h"
#include "support/engine_test.h"

namespace karn {

using Notes = std::vector<std::string>;

/// Notes what the engine tells it as "object what", and has one authored field of each common kind.
class Probe : public Behaviour {
public:
    float amount = 0;
    int count = 0;
    bool ticks = false;  // also notes the hooks of every frame
    Color tint;
    Ref<Object> target;
    Ref<Probe> partner;

    void Note(std::string_view what) { Service<Notes>().push_back(Format("{} {}", object().name, what)); }
    void Ping() { Note("ping"); }

    void Describe(Fields& fields) override {
        fields("amount", amount);
        fields("count", count);
        fields("ticks", ticks);
        fields("tint", tint);
        fields("target", target);
        fields("partner", partner);
    }

private:
    void NoteTick(std::string_view what) {
        if (ticks) Note(what);
    }

    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { NoteTick("started"); }
    void PhysicsTick() override { NoteTick("physics"); }
    void Tick() override { NoteTick("tick"); }
    void LateTick() override { NoteTick("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnVolumeEntered(Collider& /*col*/) override { Note("entered"); }
    void OnVolumeStay(Collider& /*col*/) override { Note("stay"); }
    void OnVolumeExited(Collider& /*col*/) override { Note("exited"); }

    bool Receive(const Message& message) override {
        Note(message.name);
        return true;
    }
};

class ProbeTest : public EngineTest {
protected:
    ProbeTest() { Service<Registry>().Add<Probe>("Probe"); }

    static Notes TakeNotes() { return std::exchange(Service<Notes>(), {}); }

    /// A new object with a probe, whose first notes are already taken.
    static Probe& NewProbe(std::string name) {
        auto& probe = NewObject(std::move(name)).Add<Probe>();
        TakeNotes();
        return probe;
    }
};

}  // namespace karn
