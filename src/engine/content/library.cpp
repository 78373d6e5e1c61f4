/*
 * Reads content files, preferring provided bytes to the disk, and keeps the assets made from them.
 * `Load` and `LoadInPlace` differ only in the key and the way of filling; both go through `Keep`,
 * which returns the asset already listed under a key or makes, lists and fills a new one. `List`
 * looks at the disk alone, so provided files do not appear in it.
 */
#include "engine/content/library.h"

#include <algorithm>
#include <filesystem>

#include "engine/content/fields.h"
#include "engine/system/application.h"
#include "engine/system/storage.h"

namespace karn {
namespace {

// Folder "scenes", path "caves/deep" and extension ".json" give "scenes/caves/deep.json", which is
// also the key in `_assets`.
std::string FileOf(const AssetKind& kind, std::string_view path) {
    return Format("{}/{}{}", kind.folder, path, kind.extension);
}

std::string OnDisk(std::string_view file) {
    return Format("{}/{}", App().host.contentFolder, file);
}

}  // namespace

void Asset::LoadFile(const std::string& file) {
    Fields fields;
    LoadValue(Service<Library>().ReadJson(file), fields);
}

void Asset::LoadValue(const Value& value, Fields& fields) {
    fields.ReadRecord(value, *this);
}

Asset& LoadAsset(const AssetKind& kind, std::string_view path) {
    return Service<Library>().Load(kind, path);
}

std::string Library::ReadFile(const std::string& file) const {
    if (const auto provided = _provided.find(file); provided != _provided.end()) return provided->second;
    std::optional<std::string> bytes = ReadWholeFile(OnDisk(file));
    if (!bytes) throw ContentError(Format("{}: cannot be read", file));
    return std::move(*bytes);
}

Value Library::ReadJson(const std::string& file) {
    // Values point at the name kept in the set. Elements of a `std::set` do not move when others
    // are added, so those pointers stay good.
    return ParseJson(ReadFile(file), *_fileNames.insert(file).first);
}

std::vector<std::string> Library::List(std::string_view folder, std::string_view extension) const {
    const std::filesystem::path top = OnDisk(folder);
    std::vector<std::string> paths;
    std::error_code missing;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top, missing)) {
        if (entry.path().extension() != extension) continue;
        paths.push_back(entry.path().lexically_relative(top).replace_extension().generic_string());
    }
    // Directories are walked in no specified order, so sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool Library::Has(const AssetKind& kind, std::string_view path) const {
    const std::string file = FileOf(kind, path);
    return _assets.contains(file) || _provided.contains(file) || FileExists(OnDisk(file));
}

template <class Fill>
Asset& Library::Keep(const AssetKind& kind, const std::string& key, Fill fill) {
    // It is listed before it is filled, so that assets may name each other, as levels do.
    const auto [place, isNew] = _assets.try_emplace(key);
    // The asset may still be in the middle of being filled, when its own content leads back to it.
    if (!isNew) return *place->second;
    place->second = kind.make();
    try {
        fill(*place->second);
    } catch (...) {
        // Taken out again so that a later request retries instead of getting a half-filled asset.
        // `place` is still valid, since adding to a `std::map` during the fill leaves its
        // iterators alone.
        _assets.erase(place);
        throw;
    }
    return *place->second;
}

Asset& Library::Load(const AssetKind& kind, std::string_view path) {
    const std::string file = FileOf(kind, path);
    return Keep(kind, file, [&](Asset& asset) {
        asset.path = path;
        asset.LoadFile(file);
    });
}

Asset& Library::LoadInPlace(const AssetKind& kind, const Value& value, Fields& fields) {
    // The space after the folder keeps these keys apart from file keys, which have a slash there.
    return Keep(kind, Format("{} {}", kind.folder, value.Canonical()),
                [&](Asset& asset) { asset.LoadValue(value, fields); });
}

}  // namespace karn
