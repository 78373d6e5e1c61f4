#pragma once

#include <array>
#include <vector>

#include "engine/content/enum_names.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/single.h"

namespace karn {

enum class GameState : uint8_t { Playing, Paused };

enum class EnvType : uint8_t { Mine, Garden, Village, Lab, Lake, WorldB, Tree, None };
KARN_ENUM_NAMES(EnvType, "Mine", "Garden", "Village", "Lab", "Lake", "WorldB", "Tree", "None")

/// Where the camera looks from. Its yaw is 0 at the front, 90 right, 180 back and 270 left.
enum class CameraDirection : uint8_t { Front, Back, Left, Right, None };
KARN_ENUM_NAMES(CameraDirection, "Front", "Back", "Left", "Right", "None")

/// The state that the whole game shares: playing or paused, and which way the world is seen.
class StateMachine : public Behaviour, public Single<StateMachine> {
public:
    /// By `EnvType`: the names of environments in content, and as shown to people.
    static constexpr std::array<std::string_view, 8> EnvTypeStrings{"mine", "garden", "village", "lab",
                                                                    "lake", "worldb", "tree",    "none"};
    static constexpr std::array<std::string_view, 8> EnvNiceNames{"Mine", "Garden",      "Village", "Lab",
                                                                  "Lake", "Ghost World", "Tree",    "None"};

    static StateMachine& Instance() { return InstanceOrCreate("StateMachine"); }

    GameState state = GameState::Paused;
    /// Whether a lift that arrives with the player gives camera turning back. A story scene may bar it.
    bool elevatorEnabledCamera = true;
    float cameraSensitivity = 0.2f;  // degrees per pixel
    bool cameraFlipped = false;
    CameraDirection cameraDirection = CameraDirection::Front;
    /// The directions at which the camera may come to rest.
    std::vector<CameraDirection> enabledDirections{CameraDirection::Front, CameraDirection::Back,
                                                   CameraDirection::Left, CameraDirection::Right};

    void PauseGame();
    /// Goes back one screen, and resumes if that leads to play.
    void LoadLastUI();
    void ResumeGame();
    /// How a level load that began in a menu ends.
    void LoadPlayModeAndResumeGame();

private:
    void OnCreated() override { RegisterInstance(); }
};

}  // namespace karn
