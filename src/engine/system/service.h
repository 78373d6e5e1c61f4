#pragma once

#include <memory>

namespace karn {
namespace detail {

/// Keeps `service` until the running engine ends, and clears `*slot` then.
void KeepService(std::shared_ptr<void> service, void** slot);

/// Ends every service, the newest first.
void EndServices();

}  // namespace detail

/// The running engine's one `T`: made at first use, gone when that engine ends. State that would otherwise
/// be static lives here, so two games started one after the other share nothing.
template <class T>
T& Service() {
    static void* slot = nullptr;
    if (!slot) detail::KeepService(std::make_shared<T>(), &slot);
    return *static_cast<T*>(slot);
}

}  // namespace karn
