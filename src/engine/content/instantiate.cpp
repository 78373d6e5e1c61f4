/*
 * Builds live objects from a template's node or from another live object. The `Shape` overloads
 * first make every object and component and queue the components' fields; `SetFields` reads those
 * fields only when the whole tree stands, so a reference can lead to an object made later. A live
 * original is captured into a temporary node and takes the same path, while `_copies` records
 * which copy stands for which original. The top stays switched off until `Instantiate` gives it
 * the state of its source.
 */
#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/scene/scene.h"

namespace karn {
namespace {

/// Builds a subtree with its top switched off, so that no hook runs before every field is set.
class Builder {
public:
    /// `source` is a template's node or a live object.
    template <class Source>
    Object& Build(Source& source, Ref<Object> parent) {
        Object& top = NewObject("");
        top.SetActive(false);
        try {
            Shape(top, source);
            for (const Unset& unset : _unset) SetFields(unset, top);
        } catch (...) {
            // A fault in either pass ends here. The top has no parent yet, so the caller's tree
            // has not been touched.
            DestroyNow(top);
            throw;
        }
        // Joined only after success, and by local pose, so that the position, rotation and scale
        // set by `Shape` stay as written.
        top.SetParent(parent, Keep::LocalPose);
        return top;
    }

private:
    // The part is held by value: its shared pointer keeps captured fields alive after the
    // temporary node they came from is gone.
    struct Unset {
        Component* component;
        Template::Part part;
    };

    // The description refers to both arguments, so it must not outlive them. Capturing and setting
    // share this list, which keeps their field names the same.
    static Fields::Description FieldsOf(Component& component, bool& switchedOn) {
        return [&](Fields& fields) {
            fields("enabled", switchedOn);
            component.Describe(fields);
        };
    }

    // Leaves `node.active` to the caller: the loop below applies it to children, and `Instantiate`
    // to the top.
    void Shape(Object& object, const Template::Node& node) {
        object.name = node.name;
        object.tag = node.tag;
        object.layer = node.layer;
        object.SetLocalPosition(node.position);
        object.SetLocalRotation(node.rotation);
        object.SetLocalScale(node.scale);
        for (const Template::Part& part : node.parts)
            _unset.push_back({&object.Attach(part.kind->make()), part});
        for (const Template::Node& childNode : node.children) {
            Object& child = NewObject("", object);
            child.SetActive(childNode.active);
            Shape(child, childNode);
        }
    }

    void Shape(Object& object, Object& original) {
        // This node describes one object without its children. They are walked live further down,
        // so that each of them is entered in `_copies` too.
        Template::Node node{original.name,
                            original.tag,
                            original.layer,
                            true,
                            original.localPosition(),
                            original.localRotation(),
                            original.localScale()};
        for (const auto& component : original.components()) {
            bool switchedOn = component->switchedOn();
            node.parts.push_back(
                {&Service<Registry>().KindOf(*component),
                 std::make_shared<Value>(Fields::Capture(FieldsOf(*component, switchedOn)))});
        }
        Shape(object, node);

        _copies[&original] = &object;
        // Pairs components by index, which relies on the new object holding them in the order in
        // which they were attached.
        for (size_t i = 0; i < node.parts.size(); ++i)
            _copies[original.components()[i].get()] = object.components()[i].get();
        for (const Ref<Object>& originalChild : original.children()) {
            Object& child = NewObject("", object);
            child.SetActive(originalChild->activeByItself());
            Shape(child, *originalChild);
        }
    }

    void SetFields(const Unset& unset, Object& top) const {
        Component& component = *unset.component;
        // Starts from the component's present state, so fields without "enabled" leave it as it
        // is.
        bool switchedOn = component.switchedOn();
        Fields fields({&component.object(), &top, &_copies}, unset.part.kind->name);
        fields.ReadMap(*unset.part.fields, FieldsOf(component, switchedOn));
        component.Switch(switchedOn);
    }

    std::vector<Unset> _unset;
    std::map<const Entity*, Entity*> _copies;
};

}  // namespace

Object& Instantiate(const Template& source, Ref<Object> parent) {
    Object& copy = Builder().Build(source.top(), parent);
    copy.SetActive(source.top().active);
    return copy;
}

Object& Instantiate(Object& source, Ref<Object> parent) {
    Object& copy = Builder().Build(source, parent);
    copy.SetActive(source.activeByItself());
    return copy;
}

void CheckTemplate(const Template& source) {
    // A full build meets the same errors in fields and references as a real one, and the result is
    // destroyed without being switched on.
    DestroyNow(Builder().Build(source.top(), nullptr));
}

}  // namespace karn
