/*
 * Turns a content map into a tree of nodes that can be instantiated many times. `LoadValue` starts
 * `LayOver` at the top; that copies the base template, if one is named, and then applies each key
 * on top, calling itself for overrides and children. Component fields are stored as values, not
 * read into components, so mistakes in them show only when the template is built. Nodes copied
 * from one another share those stored values, which must therefore be replaced and not edited.
 */
#include "engine/content/template.h"

#include "engine/content/fields.h"

namespace karn {
namespace {

using Node = Template::Node;

// Templates that each place several of the next grow as a power.
constexpr size_t kMostObjects = 50'000;

size_t ObjectCount(const Node& node) {
    size_t count = 1;
    for (const Node& child : node.children) count += ObjectCount(child);
    return count;
}

/// The node that `path` names below `top`, by the rule that references follow.
Node* FindNode(Node& top, std::string_view path) {
    const size_t slash = path.find('/');
    std::vector<Node*> queue{&top};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (Node& child : queue[next]->children) {
            // These pointers lead into the `children` vectors, so neither they nor the result
            // outlast a change to those vectors.
            queue.push_back(&child);
            if (child.name != path.substr(0, slash)) continue;
            if (slash == std::string_view::npos) return &child;
            if (Node* found = FindNode(child, path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

/// Lays fields over the node's first component of that kind, or adds the component.
void LayPartOver(Node& node, const Registry::Kind& kind, const Value& value) {
    const Fields errors({}, kind.name);
    const auto isOfKind = [&kind](const Template::Part& part) { return part.kind == &kind; };
    // None removes every component of the kind. A list replaces them all, one for each item, which
    // is how a node gets several of one kind.
    if (value.kind == Value::kNone || value.kind == Value::kList) {
        std::erase_if(node.parts, isOfKind);
        for (const Value& item : value.items) node.parts.push_back({&kind, std::make_shared<Value>(item)});
        return;
    }
    errors.Expect(value, Value::kMap);
    const auto part = std::find_if(node.parts.begin(), node.parts.end(), isOfKind);
    if (part == node.parts.end()) return node.parts.push_back({&kind, std::make_shared<Value>(value)});
    // Copied before the change, because the old value may be shared with the base template and its
    // other users. The merge is one level deep: a nested map is laid over whole.
    auto merged = std::make_shared<Value>(*part->fields);
    for (size_t i = 0; i < value.keys.size(); ++i) merged->Set(value.keys[i], value.items[i]);
    part->fields = std::move(merged);
}

/// The place of a layer or tag among those the game knows.
int IndexAmong(const std::vector<std::string>& known, std::string_view field, const Value& value) {
    const Fields errors({}, field);
    errors.Expect(value, Value::kText);
    const auto found = std::find(known.begin(), known.end(), value.text);
    if (found == known.end()) errors.Fail(value, Format("unknown {} \"{}\"", field, value.text));
    return static_cast<int>(found - known.begin());
}

// Adds one copy of `node` for each place, so an empty list adds none.
void PlaceCopies(const Node& node, const Value& places, std::vector<Node>& siblings) {
    Fields fields({}, "at");
    fields.Expect(places, Value::kList);
    for (const Value& place : places.items) {
        std::vector<float> numbers;
        fields.ReadNamed("place", place, numbers);
        if (numbers.size() < 3 || numbers.size() > 5)
            fields.Fail(place, "expected [x, y, z, yaw, scale]; the last two may be left out");
        Node& copy = siblings.emplace_back(node);
        // A place is added to what the child already has: a child at (1, 0, 0) placed at [2, 0, 3]
        // stands at (3, 0, 3). Yaw turns it about the up axis on top of its own rotation, and
        // scale multiplies.
        copy.position += Vec3{numbers[0], numbers[1], numbers[2]};
        if (numbers.size() > 3) copy.rotation = Quat::AngleAxis(numbers[3], kUp) * copy.rotation;
        if (numbers.size() > 4) copy.scale *= numbers[4];
    }
}

}  // namespace

void Template::LoadValue(const Value& value, Fields& /*fields*/) {
    // Named before the fields are laid, so that a base template does not pass its own name on.
    _top.name = name();
    LayOver(_top, value);
    if (const Value* places = value.Find("at")) Fields({}, "at").Fail(*places, "only a child can be placed");
    // Set last: a template that comes upon itself while loading finds this still false, and
    // `LayOver` reports it.
    _complete = true;
}

void Template::LayOver(Node& node, const Value& value) {
    Fields fields;
    fields.Expect(value, Value::kMap);
    // Handled ahead of the loop wherever it stands in the map, because the base replaces the whole
    // node and would wipe out fields already laid. Just the node's name survives, if it has one.
    if (const Value* named = value.Find("template")) {
        Ref<Template> base;
        fields.ReadNamed("template", *named, base);
        if (!base || !base->_complete)
            Fields({}, "template").Fail(*named, base ? "the template contains itself" : "expected a name");
        std::string name = node.name.empty() ? base->_top.name : node.name;
        node = base->_top;
        node.name = std::move(name);
    }

    const Registry& registry = Service<Registry>();
    // Keys take effect in the order written, so "overrides" reaches the base's children, and those
    // under "children" only if that key came earlier.
    for (size_t i = 0; i < value.keys.size(); ++i) {
        const std::string& key = value.keys[i];
        const Value& item = value.items[i];
        const Fields errors({}, key);
        if (key == "name") {
            fields.ReadNamed(key, item, node.name);
        } else if (key == "tag") {
            // The index is in range, since an unknown tag has already thrown.
            node.tag = registry.tags[static_cast<size_t>(IndexAmong(registry.tags, key, item))];
        } else if (key == "layer") {
            node.layer = IndexAmong(registry.layers, key, item);
        } else if (key == "active") {
            fields.ReadNamed(key, item, node.active);
        } else if (key == "position") {
            fields.ReadNamed(key, item, node.position);
        } else if (key == "rotation") {
            fields.ReadNamed(key, item, node.rotation);
        } else if (key == "scale") {
            fields.ReadNamed(key, item, node.scale);
        } else if (key == "overrides") {
            errors.Expect(item, Value::kMap);
            for (size_t k = 0; k < item.keys.size(); ++k) {
                Node* below = FindNode(node, item.keys[k]);
                if (!below) errors.Fail(item.items[k], Format("there is no object \"{}\"", item.keys[k]));
                LayOver(*below, item.items[k]);
            }
        } else if (key == "children") {
            errors.Expect(item, Value::kList);
            // Counts what the node already holds, then each child times its places, before any
            // copies are made. A lone node given a child of 10 objects at 3 places comes to 1 + 10
            // * 3 = 31.
            size_t count = ObjectCount(node);
            for (const Value& described : item.items) {
                Node child;
                LayOver(child, described);
                const Value* places = described.Find("at");
                count += ObjectCount(child) * (places ? places->items.size() : 1);
                if (count > kMostObjects) errors.Fail(described, "too many objects");
                if (places) {
                    PlaceCopies(child, *places, node.children);
                } else {
                    node.children.push_back(std::move(child));
                }
            }
        } else if (const Registry::Kind* kind = registry.Find(key)) {
            // Kinds are looked up after the built-in keys, so a component registered as "name" or
            // "scale" could not be reached here.
            LayPartOver(node, *kind, item);
        } else if (key != "template" && key != "at") {
            // "template" was dealt with above, and "at" is read by the "children" branch and by
            // `LoadValue`.
            errors.Fail(item, "unknown behaviour or field");
        }
    }
}

}  // namespace karn
