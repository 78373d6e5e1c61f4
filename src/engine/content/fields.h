#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>

#include "engine/content/asset.h"
#include "engine/content/enum_names.h"
#include "engine/content/value.h"
#include "engine/math/curve.h"
#include "engine/scene/object.h"

namespace karn {
namespace detail {

template <class T>
concept EnumOrRecord = std::is_enum_v<T> || requires(T& record, Fields& fields) {
    record.Describe(fields);
};

}  // namespace detail

/// What a `Describe` function lists its authored fields to, each as `fields("name", member)`. The same list
/// reads content, captures live values and finds misspelt fields.
///
/// A member may be a bool, int, float, string or enumeration; a `Vec2`, a `Vec3` (one number sets all
/// three), a `Quat` (Euler degrees), a `Color` ("#rrggbb", "#rrggbbaa" or 3 or 4 numbers), a `Curve` or a
/// `Gradient`; a vector, optional or string-keyed map of those; a struct with a `Describe` of its own; or
/// a `Ref`. A `Ref` to an asset is its path. A `Ref` to an object or component is the object's name, looked
/// for below the component's own object first, then below each parent in turn up to the top of what is
/// being made; "arm/hand" narrows the search, "." is the own object and ".." its parent.
class Fields {
public:
    /// Where references lead while a subtree is being made.
    struct Scope {
        Object* own = nullptr;
        Object* top = nullptr;
        const std::map<const Entity*, Entity*>* copies = nullptr;  // from each original to its copy
    };

    Fields() = default;
    Fields(Scope scope, std::string_view label) : _scope(scope), _path{label} {}

    template <class T>
    void operator()(std::string_view name, T& member) {
        if (_capture) {
            _capture->Set(name, Write(member));
        } else if (const Value* value = Take(name)) {
            ReadNamed(name, *value, member);
        }
    }

    using Description = std::function<void(Fields&)>;

    /// The present values of the fields that `describe` lists.
    static Value Capture(const Description& describe);
    /// Sets each field that `to` lists to the value of the field of that name that `from` lists, if any.
    static void CopyShared(const Description& from, const Description& to);

    // ---- For assets and records that read themselves

    /// Reads a map into the fields that `describe` lists, and rejects any other key.
    void ReadMap(const Value& value, const Description& describe);

    template <class T>
    void ReadRecord(const Value& value, T& record) {
        ReadMap(value, [&record](Fields& fields) { record.Describe(fields); });
    }

    /// Reads one value; `name` is what errors call it.
    template <class T>
    void ReadNamed(std::string_view name, const Value& value, T& member) {
        _path.push_back(name);
        Read(value, member);
        _path.pop_back();
    }

    /// Throws a `ContentError` that names the file and the field being read.
    [[noreturn]] void Fail(const Value& value, std::string_view problem) const;
    void Expect(const Value& value, Value::Kind kind) const;

private:
    const Value* Take(std::string_view name);

    void Read(const Value& value, Value& member) const { member = value; }
    void Read(const Value& value, bool& member) const;
    void Read(const Value& value, int& member) const;
    void Read(const Value& value, float& member) const;
    void Read(const Value& value, std::string& member) const;
    void Read(const Value& value, Vec2& member) const;
    void Read(const Value& value, Vec3& member) const;
    void Read(const Value& value, Quat& member) const;
    void Read(const Value& value, Color& member) const;
    void Read(const Value& value, Curve& member) const;
    void Read(const Value& value, Gradient& member) const;
    void ReadNumbers(const Value& value, size_t fewest, std::initializer_list<float*> numbers) const;
    size_t ReadChoice(const Value& value, std::span<const std::string_view> names) const;
    Entity* ReadAsset(const Value& value, const AssetKind& kind);
    Entity* ReadReference(const Value& value, Entity* (*pick)(Object&)) const;

    template <detail::EnumOrRecord T>
    void Read(const Value& value, T& member) {
        if constexpr (std::is_enum_v<T>) {
            member = static_cast<T>(ReadChoice(value, EnumNames(member)));
        } else {
            ReadRecord(value, member);
        }
    }

    template <class T>
    void Read(const Value& value, Ref<T>& member) {
        Entity* target = nullptr;
        if constexpr (std::is_base_of_v<Asset, T>) {
            target = ReadAsset(value, AssetKind::Of<T>());
        } else if constexpr (std::is_same_v<T, Object>) {
            target = ReadReference(value, [](Object& object) -> Entity* { return &object; });
        } else {
            target = ReadReference(value, [](Object& object) -> Entity* { return object.Get<T>().get(); });
        }
        member = dynamic_cast<T*>(target);
    }

    template <class T>
    void Read(const Value& value, std::vector<T>& member) {
        Expect(value, Value::kList);
        member.clear();
        member.reserve(value.items.size());
        for (const Value& item : value.items) Read(item, member.emplace_back());
    }

    template <class T>
    void Read(const Value& value, std::optional<T>& member) {
        member.reset();
        if (value.kind != Value::kNone) Read(value, member.emplace());
    }

    template <class T>
    void Read(const Value& value, std::map<std::string, T>& member) {
        Expect(value, Value::kMap);
        member.clear();
        for (size_t i = 0; i < value.keys.size(); ++i)
            ReadNamed(value.keys[i], value.items[i], member[value.keys[i]]);
    }

    static Value Write(Value& member) { return member; }
    static Value Write(bool& member);
    static Value Write(int& member);
    static Value Write(float& member);
    static Value Write(std::string& member);
    static Value Write(Vec2& member);
    static Value Write(Vec3& member);
    static Value Write(Quat& member);
    static Value Write(Color& member);
    static Value Write(Curve& member);
    static Value Write(Gradient& member);

    template <class T>
    static Value Write(T& member) {
        if constexpr (std::is_enum_v<T>) {
            return {.kind = Value::kText, .text = std::string(EnumName(member))};
        } else {
            return Capture([&member](Fields& fields) { member.Describe(fields); });
        }
    }

    template <class T>
    static Value Write(Ref<T>& member) {
        return {.kind = Value::kEntity, .entity = member};
    }

    template <class T>
    static Value Write(std::vector<T>& member) {
        Value list{.kind = Value::kList};
        for (T& item : member) list.items.push_back(Write(item));
        return list;
    }

    template <class T>
    static Value Write(std::optional<T>& member) {
        return member ? Write(*member) : Value{};
    }

    template <class T>
    static Value Write(std::map<std::string, T>& member) {
        Value map{.kind = Value::kMap};
        for (auto& entry : member) map.Set(entry.first, Write(entry.second));
        return map;
    }

    Scope _scope;
    std::vector<std::string_view> _path;
    Value* _capture = nullptr;
    const Value* _source = nullptr;
    std::vector<const Value*> _taken;  // of the maps being read, innermost last
};

}  // namespace karn
