#pragma once

#include <exception>
#include <functional>

#include "engine/scene/ref.h"

namespace karn {

void LogFault(const Entity& culprit, const char* what);

/// Runs game code. An exception ends only that code: it is logged as a fault of `owner`.
template <class Code>
void Guarded(const Entity& owner, Code&& code) {
    try {
        code();
    } catch (const std::exception& fault) {
        LogFault(owner, fault.what());
    }
}

/// Something to call later, on behalf of an owner. It does nothing when it is empty or its owner is gone,
/// so a lambda may safely capture its owner's `this`; anything else it captures is a value or a `Ref`.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(Entity* owner, std::function<void(Args...)> code) : _owner(owner), _code(std::move(code)) {}

    template <class Owner, class Base, class Result>
    Callback(Owner* owner, Result (Base::*method)(Args...))
        : _owner(owner), _code([owner, method](Args... args) { (owner->*method)(args...); }) {}

    explicit operator bool() const { return _owner && _code; }

    void operator()(Args... args) const {
        // It runs a copy, because the code may replace or clear the callback that holds it.
        if (*this) Guarded(*_owner, [&, code = _code] { code(args...); });
    }

private:
    Ref<Entity> _owner;
    std::function<void(Args...)> _code;
};

/// `Action{this, &Door::Close}` or `Action{this, [this] { ... }}`; `Action{}` is none.
using Action = Callback<>;

}  // namespace karn
