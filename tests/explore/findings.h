#pragma once

#include <ostream>

#include "search.h"

namespace karn {

/// Writes what the graph says of its level, each finding with the shortest script that shows it. Returns
/// whether all is well. A state that was not explored is given the benefit of the doubt.
bool WriteFindings(const Graph& graph, const Puzzle& puzzle, std::ostream& out);

}  // namespace karn
