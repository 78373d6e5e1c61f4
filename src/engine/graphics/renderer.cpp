/*
 * Gives renderers private copies of shared materials, and tells what space they fill and whether a
 * camera sees it. Slot 0 is the main material and later slots are overlays; `shownMaterial` reads
 * a slot, while `Own` points it at a copy kept in `_copies`. The mesh renderers supply the bounds
 * that `IsVisible` tests, and list the parts to show.
 */
#include "engine/graphics/renderer.h"

#include "engine/content/fields.h"
#include "engine/graphics/camera.h"

namespace karn {

std::vector<Ref<Material>> Renderer::materials() {
    std::vector<Ref<Material>> all;
    for (size_t i = 0; i < materialCount(); ++i) all.emplace_back(Own(i));
    return all;
}

const Material& Renderer::shownMaterial(size_t index) const {
    // Index 2, for example, is `_overlays[1]`; an index past the last overlay makes `at` throw.
    const Ref<Material>& material = index == 0 ? _material : _overlays.at(index - 1);
    return material ? *material : PlainMaterial(defaultShader());
}

Material& Renderer::Own(size_t index) {
    const Material& current = shownMaterial(index);
    // A slot that already shows one of the copies is left alone, so repeated calls keep the
    // changes made to it.
    for (const Copy& copy : _copies) {
        if (copy.material.get() == &current) return *copy.material;
    }
    auto copy = std::find_if(_copies.begin(), _copies.end(),
                             [&](const Copy& made) { return made.source.get() == &current; });
    // Growing `_copies` may move its entries, but each material sits behind a `unique_ptr`, so
    // references handed out earlier still hold.
    if (copy == _copies.end()) copy = _copies.insert(copy, {current, std::make_unique<Material>()});
    copy->material->CopyFrom(current);
    (index == 0 ? _material : _overlays[index - 1]) = *copy->material;
    return *copy->material;
}

bool Renderer::IsVisible() const {
    if (!IsLive()) return false;
    const Bounds box = bounds();
    const auto& cameras = Camera::AllLive();
    return std::any_of(cameras.begin(), cameras.end(), [&](const Ref<Camera>& camera) {
        return InMask(camera->layerMask(), object().layer) && camera->frustum().Meets(box);
    });
}

void Renderer::Describe(Fields& fields) {
    fields("material", _material);
    fields("overlays", _overlays);
}

// A copy of a live object must not go on sharing the materials that belong to the original.
void Renderer::OnCreated() {
    // The original's copy is not in this renderer's `_copies`, so `Own` treats it as a source and
    // makes another from it.
    for (size_t i = 0; i < materialCount(); ++i) {
        if (shownMaterial(i).isCopy()) Own(i);
    }
}

void ModelRenderer::Part::Describe(Fields& fields) {
    fields("joint", joint);
    fields("mesh", mesh);
}

void ModelRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("castShadows", castShadows);
}

Bounds MeshRenderer::bounds() const {
    return (mesh ? mesh->bounds() : Bounds{}).Transformed(object().localToWorld());
}

void MeshRenderer::ListParts(std::vector<Part>& shown) const {
    if (mesh) shown.push_back({object(), mesh});
}

void MeshRenderer::Describe(Fields& fields) {
    ModelRenderer::Describe(fields);
    fields("mesh", mesh);
}

Bounds SkinnedMeshRenderer::bounds() const {
    // Left unset until a part counts, so that no default box is joined in. Parts with inactive
    // joints count too, though `ListParts` leaves them out.
    std::optional<Bounds> all;
    for (const Part& part : parts) {
        if (!part.joint || !part.mesh) continue;
        const Bounds box = part.mesh->bounds().Transformed(part.joint->localToWorld());
        all = all ? all->Joined(box) : box;
    }
    return all.value_or(Bounds{object().position(), kZero});
}

void SkinnedMeshRenderer::ListParts(std::vector<Part>& shown) const {
    for (const Part& part : parts) {
        if (part.mesh && part.joint && part.joint->activeInScene()) shown.push_back(part);
    }
}

void SkinnedMeshRenderer::Describe(Fields& fields) {
    ModelRenderer::Describe(fields);
    fields("parts", parts);
}

}  // namespace karn
