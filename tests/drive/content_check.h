#pragma once

#include <set>
#include <string>

namespace karn {

/// Loads every material, template, scene and level, and builds each template without running it. Returns
/// what is wrong, each as "file: field: problem". The game must have been registered.
std::set<std::string> CheckAllContent();

/// The same for one level and the templates that it places. Throws the first `ContentError`.
void CheckLevel(const std::string& file);

}  // namespace karn
