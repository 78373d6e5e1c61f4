/*
 * Gives each entity a slot and the generation that its handles must match, and reuses the slots of
 * destroyed ones.
 */
#include "engine/scene/ref.h"

#include "engine/system/log.h"

namespace karn {
namespace {

std::vector<uint32_t> freeSlots;

}  // namespace

void detail::ThrowEmptyRef() {
    throw Fault("followed an empty reference");
}

Entity::Entity() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(detail::generations.size()));
        detail::generations.push_back(0);
    }
    _slot = freeSlots.back();
    freeSlots.pop_back();
    _generation = detail::generations[_slot];
}

Entity::~Entity() {
    Retire();
    freeSlots.push_back(_slot);
}

void Entity::Retire() {
    // The destructor calls this again after an early retirement; the test keeps the counter from
    // moving twice.
    if (alive()) ++detail::generations[_slot];
}

}  // namespace karn
