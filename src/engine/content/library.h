#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/value.h"

namespace karn {

/// Reads the content folder, and keeps every asset for the rest of the run.
class Library {
public:
    /// The bytes of a file, given by its path in the content folder.
    std::string ReadFile(const std::string& file) const;
    Value ReadJson(const std::string& file);
    /// The paths, as `Load` takes them, of everything under `folder`, in order.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    /// Serves `bytes` under that path, ahead of the content folder. For tests and tools.
    void Provide(const std::string& file, std::string bytes) { _provided[file] = std::move(bytes); }

    bool Has(const AssetKind& kind, std::string_view path) const;
    Asset& Load(const AssetKind& kind, std::string_view path);
    /// The asset that `value` spells out. Equal values give the same asset.
    Asset& LoadInPlace(const AssetKind& kind, const Value& value, Fields& fields);

private:
    template <class Fill>
    Asset& Keep(const AssetKind& kind, const std::string& key, Fill fill);

    std::map<std::string, std::unique_ptr<Asset>> _assets;
    std::map<std::string, std::string> _provided;
    std::set<std::string> _fileNames;  // what every `Value::file` points into
};

}  // namespace karn
