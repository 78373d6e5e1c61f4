/*
 * Reads described fields out of content values, and can record an object's fields to play them
 * into another. ReadMap makes one map current and runs a description against it; Take looks names
 * up there and notes them, so that leftovers can be reported. ReadAsset and ReadReference turn
 * values into entities. Problems go through Fail, which throws with the file and the field's path.
 */
#include "engine/content/fields.h"

#include <array>

#include "engine/content/library.h"
#include "engine/content/object_search.h"
#include "engine/system/service.h"

namespace karn {

Value Fields::Capture(const Description& describe) {
    Value captured{.kind = Value::kMap};
    Fields fields;
    fields._capture = &captured;
    describe(fields);
    return captured;
}

void Fields::CopyShared(const Description& from, const Description& to) {
    const Value captured = Capture(from);
    Fields fields;
    // The source is set directly and not through ReadMap, so a top-level field that only `from`
    // has is not reported as unknown.
    fields._source = &captured;
    to(fields);
}

void Fields::ReadMap(const Value& value, const Description& describe) {
    Expect(value, Value::kMap);
    const Value* outer = std::exchange(_source, &value);
    // Nested maps share `_taken` as a stack, and this count marks where this map's part begins. It
    // is a count and not an iterator because the vector may grow while the description runs.
    const auto outerCount = static_cast<std::ptrdiff_t>(_taken.size());
    describe(*this);
    for (size_t i = 0; i < value.items.size(); ++i) {
        if (std::find(_taken.begin() + outerCount, _taken.end(), &value.items[i]) != _taken.end()) continue;
        // Puts the stray name in the error's path, such as "padding.lef". Fail throws, so the loop
        // stops at the first one.
        _path.emplace_back(value.keys[i]);
        Fail(value.items[i], "unknown field");
    }
    _taken.erase(_taken.begin() + outerCount, _taken.end());
    _source = outer;
}

const Value* Fields::Take(std::string_view name) {
    const Value* value = _source->Find(name);
    if (value) _taken.push_back(value);
    return value;
}

void Fields::Fail(const Value& value, std::string_view problem) const {
    std::string field;
    for (const std::string_view part : _path) field += Format("{}{}", field.empty() ? "" : ".", part);
    throw ContentError(Format("{}: {}: {}", value.file, field.empty() ? "top" : field, problem));
}

void Fields::Expect(const Value& value, Value::Kind kind) const {
    // Indexed by `Value::Kind`, so the order must match that enumeration.
    constexpr std::array kKinds{"null",   "true or false", "a number",   "a text",
                                "a list", "a record",      "a reference"};
    if (value.kind != kind)
        Fail(value, Format("expected {}, found {}", kKinds.at(kind), kKinds.at(value.kind)));
}

size_t Fields::ReadChoice(const Value& value, std::span<const std::string_view> names) const {
    Expect(value, Value::kText);
    const auto found = std::find(names.begin(), names.end(), value.text);
    // The index doubles as the enumeration's value: for "Horizontal" and "Vertical", the text
    // "Vertical" gives 1.
    if (found != names.end()) return static_cast<size_t>(found - names.begin());
    std::string choices;
    for (const std::string_view name : names) choices += Format(" {}", name);
    Fail(value, Format("\"{}\" is not one of{}", value.text, choices));
}

Entity* Fields::ReadAsset(const Value& value, const AssetKind& kind) {
    // The entity found below is kept on the value, so reading the same value again gives the same
    // asset; one written in place is not built twice.
    if (value.entity || value.kind == Value::kNone || value.kind == Value::kEntity) return value.entity.get();
    Library& library = Service<Library>();
    if (value.kind == Value::kMap && kind.extension == ".json") {
        value.entity = library.LoadInPlace(kind, value, *this);
    } else {
        Expect(value, Value::kText);
        // Checked before loading so that the error names the field that asked for the asset.
        if (!library.Has(kind, value.text))
            Fail(value, Format("there is no \"{}\" in {}", value.text, kind.folder));
        value.entity = library.Load(kind, value.text);
    }
    return value.entity.get();
}

Entity* Fields::ReadReference(const Value& value, Entity* (*pick)(Object&)) const {
    if (value.kind == Value::kNone) return nullptr;
    if (value.kind == Value::kEntity) {
        Entity* original = value.entity.get();
        // While a tree is being copied, a reference to something inside it moves to the copy, and
        // one to something outside keeps its target.
        return _scope.copies && _scope.copies->contains(original) ? _scope.copies->at(original) : original;
    }
    Expect(value, Value::kText);
    // A name can only be resolved from an object in scope; without one the lookup fails as if
    // nothing bore that name. `top` must be set whenever `own` is.
    Object* object = _scope.own ? FindNearest(*_scope.own, *_scope.top, value.text) : nullptr;
    if (!object) Fail(value, Format("there is no object \"{}\"", value.text));
    Entity* target = pick(*object);
    if (!target) Fail(value, Format("\"{}\" lacks the component that this field needs", value.text));
    return target;
}

}  // namespace karn
