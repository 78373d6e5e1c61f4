/*
 * Explores a puzzle level by forking copies of the running game, which record what they find in
 * memory they all share. The parent registers the arrival as state 0, keeps up to `jobs` children
 * at work and, once all have ended, turns the shared tables into a `Graph`. Each child loops:
 * `NextEdge` picks a move, `Follow` plays it and `Arrive` names the state it led to. The tables
 * must be mapped before the first fork, and the lock guards the counts and the claiming of moves.
 */
#include "search.h"

#include <semaphore.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <span>
#include <utility>

#include "engine/system/application.h"

namespace karn {
namespace {

// An average, not a limit for one state: the edges come from a common pool.
constexpr int kEdgesToAState = 16;
// These go on below `Graph::kOut` and `Graph::kBroken`, so that any negative target means "not a
// state".
constexpr int kUntried = -3, kBeingTried = -4;

// Text held in place, because a `std::string` in shared memory could point into the heap of one
// process.
template <size_t size>
struct FixedText {
    std::array<char, size> letters;

    // `copy` returns how many letters it took, at most size - 1, so the closing zero always fits;
    // 400 letters keep 399 of a longer text.
    void Set(std::string_view text) { letters[text.copy(letters.data(), size - 1)] = 0; }
    std::string Get() const { return letters.data(); }
};

/// Zeroed memory that every forked process sees, and that lasts until the program ends.
template <class T>
std::span<T> Shared(int count) {
    const auto length = static_cast<size_t>(count);
    // With no memory reserved, tables sized for the worst case cost little until their pages are
    // written.
    void* memory = mmap(nullptr, length * sizeof(T), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("no memory for so many states");
    return {static_cast<T*>(memory), length};
}

class SharedLock {
public:
    // The first 1 shares the semaphore between processes, the second lets one holder in.
    SharedLock() { sem_init(&_semaphore, 1, 1); }
    void lock() { sem_wait(&_semaphore); }
    void unlock() { sem_post(&_semaphore); }

private:
    sem_t& _semaphore = Shared<sem_t>(1)[0];
};

class Searcher {
public:
    // The extra `jobs` states are for moves already under way when the limit is reached: with a
    // limit of 100 and 4 jobs, 99 states can still grow to 103.
    Searcher(Puzzle& puzzle, const Limits& limits)
        : _puzzle(puzzle),
          _limits(limits),
          _states(Shared<State>(limits.states + limits.jobs)),
          _edges(Shared<Edge>((limits.states + limits.jobs) * kEdgesToAState)) {}

    Graph Run() {
        Graph graph;
        graph.opening = "until play Playing\n" + _puzzle.Settle();
        // The level can end before she may act; the graph is then one state with one edge out.
        if (_puzzle.LevelLeft()) {
            graph.states.push_back({.explored = true});
            graph.edges.push_back({0, Graph::kOut, 0, 0, "", ""});
            return graph;
        }
        Identify(_puzzle.Plan());
        // `touring` counts the living children. With two jobs, both are forked, `wait` sees one
        // end, and a new one starts only if an untried move is still in reach. With no children
        // left `wait` fails, which ends the loop.
        for (int touring = 0;; --touring) {
            for (; touring < _limits.jobs && NextEdge(0, false); ++touring) {
                // `Tour` never returns, so a child cannot run on into its parent's loop.
                if (fork() == 0) Tour();
            }
            if (wait(nullptr) < 0) break;
        }

        for (const State& state : _states.first(_count.states)) {
            graph.states.push_back({state.feet, state.atAltar, true});
            for (const Edge& edge : state.edges) {
                // One untried move is enough to leave the state unexplored. A move still marked as
                // being tried belongs to a process that died in it, and is reported as broken.
                graph.states.back().explored &= edge.to != kUntried;
                if (edge.to == kUntried) continue;
                graph.edges.push_back({static_cast<int>(graph.states.size()) - 1,
                                       edge.to == kBeingTried ? Graph::kBroken : edge.to, edge.turns,
                                       edge.papers, edge.script.Get(), edge.trouble.Get()});
            }
        }
        return graph;
    }

private:
    struct Edge {
        int to, turns;
        Papers papers;
        FixedText<400> script;
        FixedText<200> trouble;
    };

    // The span is valid in every process, since the forks inherit the mapping at the same address.
    struct State {
        size_t key;
        Vec3 feet;  // where its first finder stood; its walks begin there
        bool atAltar;
        std::span<Edge> edges;  // in the order of `Puzzle::Moves`
    };

    struct Counts {
        size_t states, edges;
    };

    /// The number of the state that this process is in.
    int Identify(const FloorPlan& plan) {
        const Vec3 area = plan.AreaName();
        // Adding 0 turns a rounded -0 into 0: heights of -0.3 and 0.3 must give the same text, or
        // one state would get two keys.
        const size_t key =
            std::hash<std::string>{}(_puzzle.World() + PointText(area.WithY(std::round(area.y) + 0)));
        // Held from the search to the insertion, so that two processes cannot both add the same
        // state.
        const std::lock_guard guard(_lock);
        for (size_t id = 0; id < _count.states; ++id) {
            if (_states[id].key == key) return static_cast<int>(id);
        }
        const std::span<Edge> edges = _edges.subspan(_count.edges, _puzzle.Moves(plan).size());
        // Zeroed memory would read as a move to state 0.
        for (Edge& edge : edges) edge.to = kUntried;
        _count.edges += edges.size();
        _states[_count.states] = {key, Puzzle::Feet(), _puzzle.AtAltar(), edges};
        return static_cast<int>(_count.states++);
    }

    /// The first move on the shortest known way to one that nobody has tried.
    Edge* NextEdge(int from, bool claim) {
        const std::lock_guard guard(_lock);
        if (std::chrono::steady_clock::now() > _deadline ||
            std::cmp_greater_equal(_count.states, _limits.states))
            return nullptr;
        std::vector<bool> seen(_count.states);
        // Breadth first; each entry carries the edge by which its path left `from`.
        std::vector<std::pair<int, Edge*>> open{{from, nullptr}};
        for (size_t next = 0; next < open.size(); ++next) {
            const auto [state, first] = open[next];
            for (Edge& edge : _states[state].edges) {
                if (edge.to == kUntried) {
                    // Only a move that starts right here is claimed. For one further off the
                    // caller gets the first step towards it, and asks again on arrival.
                    if (claim && !first) edge.to = kBeingTried;
                    return first ? first : &edge;
                }
                if (edge.to < 0 || seen[edge.to]) continue;
                seen[edge.to] = true;
                open.emplace_back(edge.to, first ? first : &edge);
            }
        }
        return nullptr;
    }

    /// Plays on from her arrival for as long as an untried move can be reached.
    [[noreturn]] void Tour() {
        App().host.dataFolder += Format("/{}", getpid());  // two must not save to one file
        std::filesystem::create_directory(App().host.dataFolder);
        Service<Log>().sink = [this](LogLevel level, const std::string& line) {
            if (level >= LogLevel::Error && _trouble.empty()) _trouble = line;
        };
        for (int state = 0; state >= 0;) {
            Edge* edge = NextEdge(state, true);
            if (!edge) break;
            state = Follow(_states[state], *edge);
        }
        // Skips the exit handlers and static destructors inherited from the parent.
        _exit(0);
    }

    int Follow(const State& from, Edge& edge) {
        const bool known = edge.to != kBeingTried;
        // Written before playing, because a process that dies cannot write it afterwards.
        if (!known) edge.trouble.Set("the game crashed");
        _trouble.clear();
        int to = Graph::kBroken;
        std::string script;
        try {
            const std::vector<Move> moves = _puzzle.Moves(_puzzle.Plan(from.feet));
            // The edge's place in its span is the index of its move, so the moves are listed from
            // the same feet as when the state was found.
            const Move& move = moves.at(static_cast<size_t>(&edge - from.edges.data()));
            edge.turns = std::abs(move.quarterTurns);
            if (!move.route.empty()) _puzzle.Stroll(_puzzle.Plan().WayTo(from.feet));
            _puzzle.Play(move, script);
            to = _puzzle.LevelLeft() ? Graph::kOut : Arrive(script);
        } catch (const std::exception& failure) {
            _trouble = failure.what();
        }

        const std::lock_guard guard(_lock);
        if (known && edge.to == to && _trouble.empty()) return to;
        // A known move is played again only to get somewhere, which also checks that the game
        // repeats itself.
        if (known && edge.to != to) {
            _trouble = Format("made before, this move led to another state, at {}",
                              PointText(_states[edge.to].feet));
        }
        edge.to = to;
        edge.papers = _puzzle.Touched();
        edge.script.Set(script);
        edge.trouble.Set(_trouble);
        return to;
    }

    int Arrive(std::string& script) {
        const FloorPlan plan = _puzzle.Plan();
        if (plan.InsideSomething()) _trouble = "she is inside a wall or a floor";
        if (plan.OnNothing()) _trouble = "she stands on nothing";
        const int state = Identify(plan);
        // Ends the script at the feet of the state's first finder, where the scripts of its own
        // moves begin.
        script += Puzzle::Script(plan.WayTo(_states[state].feet));
        return state;
    }

    Puzzle& _puzzle;
    Limits _limits;
    // Needs `_limits`, which must stay declared above it.
    std::chrono::steady_clock::time_point _deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(_limits.seconds);
    std::string _trouble;  // of the move under way

    SharedLock _lock;
    Counts& _count = Shared<Counts>(1)[0];
    std::span<State> _states;
    std::span<Edge> _edges;
};

}  // namespace

Graph Search(Puzzle& puzzle, const Limits& limits) {
    return Searcher(puzzle, limits).Run();
}

}  // namespace karn
