#pragma once

#include <string>
#include <vector>

#include "puzzle.h"

namespace karn {

/// The states of a level that were reached, the first being her arrival, and the moves between them.
struct Graph {
    static constexpr int kOut = -1;     // a move that ends the level leads here
    static constexpr int kBroken = -2;  // and one after which the game cannot go on, here

    struct State {
        Vec3 feet;
        bool atAltar = false;
        bool explored = false;  // all its moves were tried
    };

    struct Edge {
        int from = 0, to = 0;
        int turns = 0;
        Papers papers = 0;
        std::string script;
        std::string trouble;  // what went wrong on the way, if anything
    };

    std::string opening;  // the script up to the first state
    std::vector<State> states;
    std::vector<Edge> edges;
};

struct Limits {
    int states = 20000;
    int seconds = 120;
    int jobs = 1;  // processes at work at once
};

/// Tries every move from every state. The game cannot be saved in the middle of a level, so forked copies of
/// it tour the states, each making for the nearest untried move; when one can reach none, a fresh copy sets
/// out from her arrival.
Graph Search(Puzzle& puzzle, const Limits& limits);

}  // namespace karn
