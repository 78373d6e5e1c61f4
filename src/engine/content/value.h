#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/system/log.h"

namespace karn {

/// Content that cannot be used. The text is "file: field: what is wrong".
class ContentError : public Fault {
public:
    using Fault::Fault;
};

/// A piece of a content file, or of the fields captured from something live.
struct Value {
    enum Kind : uint8_t { kNone, kBool, kNumber, kText, kList, kMap, kEntity };

    Kind kind = kNone;
    double number = 0;  // 0 or 1 for a bool
    std::string text;
    std::vector<Value> items;       // of a list or a map
    std::vector<std::string> keys;  // of a map, in the order written
    /// The target of a captured reference; also remembers the asset that a text or a map turned out to name.
    mutable Ref<Entity> entity;
    std::string_view file;  // for errors

    const Value* Find(std::string_view key) const;
    /// Adds to a map, or replaces.
    void Set(std::string_view key, Value value);
    /// The same text for equal values.
    std::string Canonical() const;
};

/// `file` names the text in errors, and must outlive the result.
Value ParseJson(std::string_view json, std::string_view file);

}  // namespace karn
