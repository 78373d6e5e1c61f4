/*
 * Lists services as their making finishes, so one used in another's constructor ends after it.
 */
#include "engine/system/service.h"

#include <vector>

namespace karn::detail {
namespace {

struct Kept {
    std::shared_ptr<void> service;
    void** slot;
};

std::vector<Kept>& KeptServices() {
    static std::vector<Kept> kept;
    return kept;
}

}  // namespace

void KeepService(std::shared_ptr<void> service, void** slot) {
    *slot = service.get();
    KeptServices().push_back({std::move(service), slot});
}

void EndServices() {
    while (!KeptServices().empty()) {
        // Held until the pass ends, so the slot is already null when the service dies.
        const Kept last = std::move(KeptServices().back());
        KeptServices().pop_back();
        *last.slot = nullptr;
    }
}

}  // namespace karn::detail
