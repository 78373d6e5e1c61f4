/*
 * Declares the one shared list of pictures: OnCreated registers the behaviour as the instance that
 * Instance hands out, and Describe binds the list to the field "maskSprites".
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/single.h"

namespace karn {

class Picture;

/// Holds mask pictures by name.
class GhostMaskManager : public Behaviour, public Single<GhostMaskManager> {
public:
    static GhostMaskManager& Instance() { return InstanceOrCreate("GhostMaskManager"); }

    std::vector<Ref<Picture>> maskSprites;

    void Describe(Fields& fields) override;
    Ref<Picture> getMask(std::string_view spriteName) const;

private:
    void OnCreated() override { RegisterInstance(); }
};

}  // namespace karn
