/*
 * Keeps the listener list and drops stale entries on each call of `Current`.
 */
#include "engine/scene/event.h"

#include <algorithm>

namespace karn::detail {

std::vector<Listeners::Entry>& Listeners::Current() {
    // An entry made in spell 3 goes once its owner reaches 4.
    std::erase_if(_entries, [](const Entry& entry) {
        return !entry.owner || (entry.spell != 0 && entry.spell != entry.owner->spell());
    });
    return _entries;
}

void Listeners::RemoveOne(const Component* owner, const MethodBytes& method) {
    Current();
    const auto found = std::find_if(_entries.rbegin(), _entries.rend(), [&](const Entry& entry) {
        return entry.owner.get() == owner && entry.method == method;
    });
    // A reverse iterator's base lies one past its element.
    if (found != _entries.rend()) _entries.erase(found.base() - 1);
}

}  // namespace karn::detail
