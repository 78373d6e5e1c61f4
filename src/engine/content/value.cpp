/*
 * Turns JSON text into a tree of `Value` nodes and gives that tree its lookup, update and text
 * form. `ParseJson` parses first and then has `Convert` copy the result, one call per node. A map
 * lives in two parallel vectors, so an index must mean the same entry in `keys` and `items`.
 */
#include "engine/content/value.h"

#include <nlohmann/json.hpp>

namespace karn {
namespace {

constexpr int kDeepestNesting = 100;

// The root has depth 0, so a value 100 levels down still converts and one at 101 throws. A JSON
// null matches no branch and stays `kNone`.
Value Convert(const nlohmann::ordered_json& json, std::string_view file, int depth) {
    if (depth > kDeepestNesting) throw ContentError(Format("{}: nested too deeply", file));
    Value value{.file = file};
    if (json.is_boolean()) {
        value.kind = Value::kBool;
        value.number = json.get<bool>() ? 1 : 0;
    } else if (json.is_number()) {
        value.kind = Value::kNumber;
        value.number = json.get<double>();
    } else if (json.is_string()) {
        value.kind = Value::kText;
        value.text = json.get<std::string>();
    } else if (json.is_structured()) {
        value.kind = json.is_array() ? Value::kList : Value::kMap;
        value.items.reserve(json.size());
        for (auto item = json.begin(); item != json.end(); ++item) {
            if (json.is_object()) value.keys.push_back(item.key());
            value.items.push_back(Convert(*item, file, depth + 1));
        }
    }
    return value;
}

}  // namespace

const Value* Value::Find(std::string_view key) const {
    const auto found = std::find(keys.begin(), keys.end(), key);
    // The pointer leads into `items`; a `Set` that adds a key may move them and leave it dangling.
    return found == keys.end() ? nullptr : &items[static_cast<size_t>(found - keys.begin())];
}

void Value::Set(std::string_view key, Value value) {
    kind = kMap;
    // For a new key this is the old size, which is exactly the index that the two `emplace_back`
    // calls then fill.
    const auto place = static_cast<size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
    if (place == keys.size()) {
        keys.emplace_back(key);
        items.emplace_back();
    }
    items[place] = std::move(value);
}

std::string Value::Canonical() const {
    std::string all = Format("{}:{}:{}(", static_cast<int>(kind), number, text);
    for (size_t i = 0; i < items.size(); ++i) all += (kind == kMap ? keys[i] : "") + items[i].Canonical();
    return all + ")";
}

Value ParseJson(std::string_view json, std::string_view file) {
    try {
        return Convert(nlohmann::ordered_json::parse(json, nullptr, true, /*ignore_comments=*/true), file, 0);
    } catch (const nlohmann::json::exception& error) {
        const std::string_view what = error.what();
        // The library's messages start with a bracketed id and a space, which are cut off here.
        throw ContentError(Format("{}: {}", file, what.substr(what.find(']') + 2)));
    }
}

}  // namespace karn
