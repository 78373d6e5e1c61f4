/*
 * Searches breadth first below an object, and for the nearest match repeats that search from each
 * parent up to `top`.
 */
#include "engine/content/object_search.h"

namespace karn {

Object* FindBelow(Object& top, std::string_view path) {
    if (path == ".") return &top;
    const size_t slash = path.find('/');
    std::vector<Object*> queue{&top};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (int i = 0; i < queue[next]->childCount(); ++i) {
            Object& child = queue[next]->Child(i);
            queue.push_back(&child);
            // A matching name with more path to go is only a candidate: for "arm/hand", an arm
            // with no hand below it is passed over and the search goes on.
            if (child.name != path.substr(0, slash)) continue;
            if (slash == std::string_view::npos) return &child;
            if (Object* found = FindBelow(child, path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

Object* FindNearest(Object& own, const Object& top, std::string_view path) {
    // At `top` the parent counts as none, which ends the climb.
    Object* parent = &own == &top ? nullptr : own.parent().get();
    if (path == "..") return parent;
    if (path.starts_with("../")) return parent ? FindNearest(*parent, top, path.substr(3)) : nullptr;
    if (Object* below = FindBelow(own, path)) return below;
    if (own.name == path) return &own;
    return parent ? FindNearest(*parent, top, path) : nullptr;
}

}  // namespace karn
