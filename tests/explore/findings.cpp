/*
 * Turns an explored graph of game states into a text report of goals, dead ends and faults, with
 * scripts that replay the way to them. The constructor first unfolds the graph into nodes, one for
 * each state and set of papers, listed from cheapest to dearest. The later passes rely on that
 * order and on the links back to earlier nodes. The result is false if a complete graph lacks a
 * goal, or if there are dead ends or faults.
 */
#include "findings.h"

#include <algorithm>
#include <map>
#include <set>

namespace karn {
namespace {

// Limits only how many scripts are printed for dead ends and for faults; the counts in the
// headings stay whole.
constexpr size_t kMostOfAKind = 6;

Vec3 Whole(Vec3 point) {
    return {std::round(point.x), std::round(point.y), std::round(point.z)};
}

/// The graph as the player meets it: each state once for every set of papers that she can bring to it.
class Findings {
public:
    Findings(const Graph& graph, const Puzzle& puzzle, std::ostream& out)
        : _graph(graph), _price(puzzle.AltarPrice()), _paperNames(puzzle.PaperNames()), _out(out) {
        Unfold();
    }

    bool Write() {
        const auto explored = std::count_if(_graph.states.begin(), _graph.states.end(),
                                            [](const Graph::State& state) { return state.explored; });
        // This has to be settled before the goals are written: it decides whether an unmet goal is
        // a failure or merely unknown.
        _complete = explored == std::ssize(_graph.states);
        _out << Format("# {} states, {} moves: {}\n", _graph.states.size(), _graph.edges.size(),
                       _complete ? "complete" : Format("CAPPED after {} states", explored));

        WriteGoal(
            "exit", [this](const Node& node) { return IsExit(node); }, true);
        for (size_t i = 0; i < _paperNames.size(); ++i)
            WriteGoal(
                _paperNames[i], [i](const Node& node) { return (node.papers >> i & 1) != 0; }, false);
        // One bit for each paper, so three papers give 7. The extra goal is skipped when the price
        // already asks for all of them, since it would repeat the exit.
        const Papers all = (Papers{1} << _paperNames.size()) - 1;
        if (all != _price) {
            WriteGoal(
                "exit with every paper", [&](const Node& node) { return IsExit(node) && node.papers == all; },
                false);
        }
        WriteDeadEnds();
        WriteTroubles();
        return _allWell;
    }

private:
    struct Node {
        int state = 0;
        Papers papers = 0;
        int turns = 0, moves = 0;
        const Graph::Edge* by = nullptr;
        std::vector<size_t> before;  // the first is on the best way here
    };

    /// Lists the nodes by fewest turns, and then by fewest moves.
    void Unfold() {
        std::multimap<int, const Graph::Edge*> edgesFrom;
        for (const Graph::Edge& edge : _graph.edges) edgesFrom.emplace(edge.from, &edge);
        std::map<std::pair<int, Papers>, size_t> known;
        // Ordered by turns and then moves, so the first arrival taken out for a state and its
        // papers is the cheapest, as long as no edge has negative turns.
        std::multimap<std::pair<int, int>, Node> open{{{0, 0}, {}}};
        while (!open.empty()) {
            const Node node = std::move(open.extract(open.begin()).mapped());
            const auto [place, isNew] = known.try_emplace({node.state, node.papers}, _nodes.size());
            if (!isNew) {
                // A later arrival only adds its predecessor behind the best one and is not
                // expanded again. The start node has no predecessor, but it is taken out first and
                // so is new, which keeps front() valid here.
                _nodes[place->second].before.push_back(node.before.front());
                continue;
            }
            _nodes.push_back(node);
            for (auto [edge, end] = edgesFrom.equal_range(node.state); edge != end; ++edge) {
                const Graph::Edge& by = *edge->second;
                const Node next{by.to, node.papers | by.papers, node.turns + by.turns, node.moves + 1,
                                &by,   {place->second}};
                open.insert({{next.turns, next.moves}, next});
            }
        }
    }

    bool IsExit(const Node& node) const {
        // The test for a state of 0 or more guards the lookup, since a negative state has no entry
        // in the list.
        return node.state == Graph::kOut ||
               (node.state >= 0 && _graph.states[node.state].atAltar && (node.papers & _price) == _price);
    }

    std::string ScriptTo(const Node& node) const {
        // Recurses back along the best way, once for each move, to the start node, which has no
        // edge and gives the opening.
        return node.by ? ScriptTo(_nodes[node.before.front()]) + node.by->script : _graph.opening;
    }

    template <class Goal>
    void WriteGoal(std::string_view name, Goal isGoal, bool withScript) {
        // The nodes are listed cheapest first, so the first match is also the best.
        const auto best = std::find_if(_nodes.begin(), _nodes.end(), isGoal);
        if (best == _nodes.end()) {
            _out << Format("# {}: {}\n", name,
                           _complete ? "CANNOT BE REACHED" : "not reached before the cap");
            _allWell &= !_complete;
            return;
        }
        _out << Format("# {}: {} turns, {} moves\n", name, best->turns, best->moves);
        if (withScript) _out << ScriptTo(*best);
    }

    void WriteDeadEnds() {
        std::vector<bool> hopeful(_nodes.size());
        std::vector<size_t> open;
        for (size_t i = 0; i < _nodes.size(); ++i) {
            // Unexplored states count as hopeful along with the exits, since their further moves
            // are unknown; otherwise a capped graph would show false dead ends.
            if (IsExit(_nodes[i]) || (_nodes[i].state >= 0 && !_graph.states[_nodes[i].state].explored))
                open.push_back(i);
        }
        while (!open.empty()) {
            const size_t i = open.back();
            open.pop_back();
            // A node can be queued by several successors; skipping it here also ends the walk on
            // cycles.
            if (hopeful[i]) continue;
            hopeful[i] = true;
            open.insert(open.end(), _nodes[i].before.begin(), _nodes[i].before.end());
        }

        // Only the fatal move is of interest, and once for each place where it leaves her.
        std::set<int> dead;
        std::set<std::string> places;
        std::string scripts;
        for (size_t i = 0; i < _nodes.size(); ++i) {
            const Node& node = _nodes[i];
            if (hopeful[i] || node.state < 0) continue;
            // A state counts once here, even if it is dead with several sets of papers.
            dead.insert(node.state);
            if (!node.by || !hopeful[node.before.front()]) continue;
            const std::string place = PointText(Whole(_graph.states[node.state].feet));
            if (places.insert(place).second && places.size() <= kMostOfAKind)
                scripts += Format("# DEAD END: she is at {}\n{}", place, ScriptTo(node));
        }
        _out << Format("# dead ends: {} states, entered at {} places\n", dead.size(), places.size())
             << scripts;
        _allWell &= dead.empty();
    }

    void WriteTroubles() {
        std::multimap<int, const Graph::Edge*> troubled;
        for (const Graph::Edge& edge : _graph.edges) {
            if (!edge.trouble.empty()) troubled.emplace(edge.from, &edge);
        }
        _out << Format("# faults: {} moves\n", troubled.size());
        _allWell &= troubled.empty();
        std::set<std::string> told;
        // Going through the nodes cheapest first means that each fault is told with the cheapest
        // way to the move that causes it.
        for (const Node& node : _nodes) {
            for (auto [edge, end] = troubled.equal_range(node.state); edge != end; ++edge) {
                const Graph::Edge& by = *edge->second;
                // A faulty move may end in a negative state, which has no position; the place
                // where it began is used then.
                const Vec3 feet = _graph.states[by.to >= 0 ? by.to : by.from].feet;
                const std::string what = Format("{}, at {}", by.trouble, PointText(Whole(feet)));
                if (told.insert(what).second && told.size() <= kMostOfAKind)
                    _out << Format("# FAULT: {}\n{}{}", what, ScriptTo(node), by.script);
            }
        }
    }

    const Graph& _graph;
    Papers _price;
    std::vector<std::string> _paperNames;
    std::ostream& _out;
    std::vector<Node> _nodes;
    bool _complete = false;
    bool _allWell = true;
};

}  // namespace

bool WriteFindings(const Graph& graph, const Puzzle& puzzle, std::ostream& out) {
    return Findings(graph, puzzle, out).Write();
}

}  // namespace karn
