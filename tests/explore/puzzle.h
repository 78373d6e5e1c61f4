#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "floor_plan.h"

namespace karn {

class BaseMachine;
class BlendExit;
class LevelData;

/// One bit for each of the level's papers.
using Papers = uint32_t;

/// A turn, or a walk into the next area.
struct Move {
    int quarterTurns = 0;  // to the left
    Route route;
};

/// The level that is being played, seen as a puzzle: what its state is, and which moves lead on from it.
///
/// Papers are left out of the state unless an exit counts them by itself, since each would double the number
/// of states. An altar is therefore never entered: `AtAltar` tells when she has stepped up to one.
class Puzzle : private Viewer {
public:
    struct Rules {
        bool halfTurns = false;  // two quarters in quick succession are a move too
        bool everyTile = false;  // plain tiles are told apart
    };

    /// The level must have loaded.
    Puzzle(Driver& driver, Rules rules);

    std::vector<Move> Moves(const FloorPlan& plan) const;
    /// Makes the move, waits until the world has settled, and adds the lines for that to the script.
    void Play(const Move& move, std::string& script);
    /// Walks within her area, which changes nothing.
    void Stroll(const Route& route);
    /// Taps through whatever has taken control, and waits until nothing moves. Returns the script's lines.
    std::string Settle();

    bool LevelLeft() const;
    bool AtAltar() const;
    FloorPlan Plan(Vec3 feet = Feet()) const;
    /// Equal for two worlds that no moves tell apart, wherever she stands in them.
    std::string World() const;
    /// The papers within her reach during the last move.
    Papers Touched() const { return _touched; }
    std::vector<std::string> PaperNames() const;
    /// Those that the altar asks for.
    Papers AltarPrice() const;

    static Vec3 Feet();
    static std::string Script(const Route& route);

private:
    struct Trigger {
        Ref<Collider> volume;
        bool once = false;
        bool spent = false;
    };

    void Sort(Collider& collider);
    void HeadFor(Vec3 point);
    bool Holds(const Collider& volume) const;
    /// Changes for as long as anything that matters is on its way.
    float Stir() const;
    bool Busy() const;

    void AfterFrame() override;
    void SavePicture(const std::string& /*file*/) override {}
    void TakeStats(Report& /*stats*/) override {}

    Driver& _driver;
    Rules _rules;
    Ref<LevelData> _level;
    std::vector<Ref<BaseMachine>> _machines;
    std::vector<Ref<Object>> _carried;
    std::vector<Ref<Collider>> _solids, _movingFloors, _papers;
    std::vector<Ref<BlendExit>> _altars;
    std::vector<Trigger> _triggers;
    std::vector<Shape> _machineHomes;  // plain tiles on which she may be in a machine's way
    bool _viewMatters = false;
    bool _papersMatter = false;

    Papers _touched = 0, _found = 0;
    size_t _idleRoutines = 0;  // scenery's, which never end
};

}  // namespace karn
