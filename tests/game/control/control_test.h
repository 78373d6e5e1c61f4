#pragma once

#include "game/control/camera/game_camera.h"
#include "game/control/player/char_player.h"
#include "support/game_test.h"

namespace karn {

/// Writes down which events were raised, in order.
class Journal : public Behaviour {
public:
    std::vector<std::string> lines;

    template <class... Args>
    void Watch(Event<Args...>& event, std::string name) {
        Scribe& scribe = object().Add<Scribe>();
        scribe.write = [this, name] { lines.push_back(name); };
        event.Add(&scribe, &Scribe::Hear<Args...>);
    }

    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    struct Scribe : Behaviour {
        std::function<void()> write;

        template <class... Args>
        void Hear(Args...) {
            write();
        }
    };
};

/// Small levels for the girl and the camera.
class ControlTest : public GameTest {
protected:
    static constexpr Vec2 kThumb{700, 400};

    /// An entrance at the origin, a bare tile at each of `tiles`, and further fields of the level. Returns
    /// once she has landed.
    void PlayTiles(std::string_view tiles, std::string_view more = R"("hasLight": true)") {
        PlaySmallLevel({.fields = {R"("chapterId": 2)", std::string(more)}, .tiles = std::string(tiles)});
        driver->Wait(2);
    }

    /// Presses a finger and drags it out; it stays down.
    void Steer(Vec2 drag) {
        driver->Down(0, kThumb);
        driver->Wait(0.1f);
        driver->Move(0, kThumb + drag);
    }

    static Journal& NewJournal() { return NewObject("journal").Add<Journal>(); }
    static CharPlayer& Player() { return CharPlayer::Instance(); }
    static GameCamera& Rig() { return GameCamera::Instance(); }
};

}  // namespace karn
