// How content names objects. A path is names joined by slashes; each is looked for anywhere below the last.
#pragma once

#include "engine/scene/object.h"

namespace karn {

/// The object that `path` names below `top`, the shallowest first; "." is `top` itself.
Object* FindBelow(Object& top, std::string_view path);

/// Looks at and below `own`, then at and below each parent in turn up to `top`. A path may begin with "..".
Object* FindNearest(Object& own, const Object& top, std::string_view path);

}  // namespace karn
