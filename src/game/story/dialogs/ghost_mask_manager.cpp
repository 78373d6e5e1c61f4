/*
 * Looks a picture up by its exact, case-sensitive name; the first match in list order wins, and an
 * unknown name gives nullptr.
 */
#include "game/story/dialogs/ghost_mask_manager.h"

#include "engine/content/fields.h"
#include "engine/graphics/picture.h"

namespace karn {

void GhostMaskManager::Describe(Fields& fields) {
    fields("maskSprites", maskSprites);
}

Ref<Picture> GhostMaskManager::getMask(std::string_view spriteName) const {
    for (const Ref<Picture>& sprite : maskSprites) {
        if (sprite->name() == spriteName) return sprite;
    }
    return nullptr;
}

}  // namespace karn
