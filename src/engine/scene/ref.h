#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace karn {
namespace detail {

/// One counter for each place an entity can occupy. It moves on when the occupant dies, which is how
/// every handle to it learns of that without being told.
inline std::vector<uint32_t> generations;

[[noreturn]] void ThrowEmptyRef();

}  // namespace detail

/// Anything that a `Ref` can point at: objects, components and assets.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    bool alive() const { return detail::generations[_slot] == _generation; }

    /// Unique among the living.
    int instanceId() const { return static_cast<int>(_slot); }

    /// What a log line calls it.
    virtual std::string Label() const { return "unnamed"; }

protected:
    /// Empties every handle to this entity, ahead of its memory being freed.
    void Retire();

private:
    template <class T>
    friend class Ref;

    uint32_t _slot;
    uint32_t _generation;
};

/// A checked handle: the only way to keep an entity across frames. It equals none once its target is
/// destroyed, and following an empty one throws. `T` may be incomplete wherever a handle is only kept.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : _target(target) {
        if (!target) return;
        const Entity& entity = *target;
        _slot = entity._slot;
        _generation = entity._generation;
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.get()) {}

    T* get() const { return _target && detail::generations[_slot] == _generation ? _target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        T* target = get();
        if (!target) detail::ThrowEmptyRef();
        return *target;
    }

    /// The same target as another kind, or none when it is not of that kind.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* _target = nullptr;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

}  // namespace karn
