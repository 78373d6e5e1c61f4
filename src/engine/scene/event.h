#pragma once

#include <array>
#include <cstring>
#include <vector>

#include "engine/scene/callback.h"
#include "engine/scene/component.h"

namespace karn {
namespace detail {

/// The half of an event that does not depend on its arguments.
class Listeners {
public:
    bool HasListeners() { return !Current().empty(); }
    void Clear() { _entries.clear(); }

protected:
    using MethodBytes = std::array<char, 2 * sizeof(void*)>;

    struct Entry {
        Ref<Component> owner;
        MethodBytes method{};
        void (*call)() = nullptr;
        uint32_t spell = 0;  // the owner's enabled spell that it lasts for; 0 lasts until removed
    };

    template <class Method>
    static MethodBytes Bytes(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodBytes));
        MethodBytes bytes;
        std::memcpy(bytes.data(), &method, sizeof method);
        return bytes;
    }

    /// The entries whose owners still listen.
    std::vector<Entry>& Current();
    void RemoveOne(const Component* owner, const MethodBytes& method);

private:
    std::vector<Entry> _entries;
};

}  // namespace detail

/// A list of listeners, each an owner and one of its member functions, called in the order they came.
/// A change made during a raise counts from the next raise, but a destroyed owner is never called, and
/// need not unsubscribe. A listener that throws does not keep the others from running.
template <class... Args>
class Event : public detail::Listeners {
public:
    /// Subscribes until `Remove`. To subscribe while enabled, see `Behaviour::Listen`.
    template <class Base, class Result>
    void Add(std::type_identity_t<Base>* owner, Result (Base::*method)(Args...)) {
        Subscribe(owner, method, 0);
    }

    /// Takes away one entry, the latest, of a listener that may have subscribed several times.
    template <class Base, class Result>
    void Remove(std::type_identity_t<Base>* owner, Result (Base::*method)(Args...)) {
        RemoveOne(owner, Bytes(method));
    }

    void Raise(Args... args) {
        const std::vector<Entry> entries = Current();
        for (const Entry& entry : entries) {
            if (entry.owner)
                Guarded(*entry.owner, [&] { reinterpret_cast<Call>(entry.call)(entry, args...); });
        }
    }

private:
    friend class Behaviour;
    using Call = void (*)(const Entry&, Args...);

    template <class Base, class Result>
    void Subscribe(Base* owner, Result (Base::*method)(Args...), uint32_t spell) {
        const Call call = [](const Entry& entry, Args... args) {
            Result (Base::*stored)(Args...) = nullptr;
            std::memcpy(&stored, entry.method.data(), sizeof stored);
            (static_cast<Base&>(*entry.owner).*stored)(args...);
        };
        Current().push_back({owner, Bytes(method), reinterpret_cast<void (*)()>(call), spell});
    }
};

}  // namespace karn
