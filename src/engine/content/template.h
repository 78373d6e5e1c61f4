#pragma once

#include "engine/content/asset.h"
#include "engine/content/registry.h"
#include "engine/content/value.h"
#include "engine/scene/object.h"

namespace karn {

/// A subtree of objects, as content describes it. A node is a record of:
///   "name", "tag", "layer", "active", "position", "rotation", "scale"
///   "template"   another template to start from; everything else here is laid over it
///   "overrides"  {"name or path of a node below": node}, laid over those nodes
///   "children"   [node, ...], after the ones it already has
///   "at"         [[x, y, z], [x, y, z, yaw], [x, y, z, yaw, scale], ...]: in a child, one copy at each place
///   any other key is a component: its fields (and "enabled"), a list of such records for several of one
///   kind, or null to take one away.
class Template : public Asset {
public:
    static constexpr std::string_view kFolder = "templates";
    static constexpr std::string_view kExtension = ".json";

    struct Part {
        const Registry::Kind* kind = nullptr;
        std::shared_ptr<const Value> fields;
    };

    struct Node {
        std::string name;
        std::string tag;
        int layer = 0;
        bool active = true;
        Vec3 position;
        Quat rotation;
        Vec3 scale = kOne;
        std::vector<Part> parts;
        std::vector<Node> children;
    };

    const Node& top() const { return _top; }
    void LoadValue(const Value& value, Fields& fields) override;

private:
    static void LayOver(Node& node, const Value& value);

    Node _top;
    bool _complete = false;
};

/// Makes a copy of a template, or of a live object and its subtree, under `parent` and at the source's local
/// pose. References within the source lead into the copy. If the copy is active, all its `OnCreated` hooks
/// and then all its `OnEnabled` hooks have run when this returns.
Object& Instantiate(const Template& source, Ref<Object> parent = nullptr);
Object& Instantiate(Object& source, Ref<Object> parent = nullptr);

/// Builds the template and takes it down again without running a hook; throws what is wrong with it.
void CheckTemplate(const Template& source);

}  // namespace karn
