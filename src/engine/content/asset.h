#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"

namespace karn {

class Fields;
struct Value;

/// Content that is loaded once and shared. Each kind names its place with two constants: `kFolder`
/// ("materials") and `kExtension` (".json"). A field names one by its path in that folder, without the
/// extension; where a JSON asset is wanted, it may also be written out in place.
class Asset : public Entity {
public:
    /// "garden/wall"; empty for one that was written in place or made by code.
    std::string path;

    /// The last part of the path: "wall".
    std::string_view name() const { return std::string_view(path).substr(path.rfind('/') + 1); }
    std::string Label() const override { return path; }

    /// Loads from a file, given by its path in the content folder. By default: as JSON, through `LoadValue`.
    virtual void LoadFile(const std::string& file);
    /// By default: through `Describe`.
    virtual void LoadValue(const Value& value, Fields& fields);
    virtual void Describe(Fields& /*fields*/) {}
};

/// How the library finds and makes one kind of asset.
struct AssetKind {
    std::string_view folder;
    std::string_view extension;
    std::unique_ptr<Asset> (*make)();

    template <class T>
    static AssetKind Of() {
        return {T::kFolder, T::kExtension, []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); }};
    }
};

Asset& LoadAsset(const AssetKind& kind, std::string_view path);

/// The asset at `path`, loaded at first use. Throws a `ContentError` when it is missing or faulty.
template <class T>
T& Load(std::string_view path) {
    return static_cast<T&>(LoadAsset(AssetKind::Of<T>(), path));
}

}  // namespace karn
