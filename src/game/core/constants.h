// The fixed values and names that the game's code and content share.
#pragma once

#include <array>
#include <string_view>

#include "engine/math/scalar.h"

namespace karn::Constants {

// Title prefixes of authoring entries.
inline constexpr std::string_view HEADER_DESGIN = "DESIGN - ";
inline constexpr std::string_view HEADER_INTERNAL = "__INTERNAL - ";

inline constexpr float BG_DISTANCE = 60;         // from the origin to the background planes
inline constexpr float UNIT = 1;                 // one cell of the world's grid
inline constexpr float TOUCH_TOL = 0.1f;         // pixels
inline constexpr float QUICK_SWIP_ELAPSE = 500;  // milliseconds
// Seconds of real time, passed to the screen fades and to `RealSeconds` when a level changes; a
// load asked for with a fade of 0 gets this length too. The swipe limit above counts milliseconds,
// so the two can't be compared without converting.
inline constexpr float LEVEL_FADE_DUR = 0.8f;
inline constexpr float UI_FADE_DUR = 0.4f;
inline constexpr float DEG_TO_RAD = kRadiansPerDegree;

inline constexpr std::string_view LEVEL_ROOT = "_root";
// Compared with a level's whole name, so it must equal the `levelName` in that level's data. The
// load keeps this level covered for 2 seconds and doesn't enable the player when it reveals it.
inline constexpr std::string_view FIRST_LEVEL = "level_01_01";
// Also matched whole. The load clears the player's default offsets here, and the chapter fade
// leaves this level through white.
inline constexpr std::string_view LAST_LEVEL = "level_06_02";
// Has the form that `CurChapterName` builds, so a level whose `chapterId` is 5 matches it.
inline constexpr std::string_view POWERWALL_CHAPTER = "chapter_5";

inline constexpr std::string_view TAG_BG = "background";
inline constexpr std::string_view TAG_PLAYER = "player";
inline constexpr std::string_view TAG_PLAYER_REF = "playerRef";
inline constexpr std::string_view TAG_GHOST = "ghost";
inline constexpr std::string_view TAG_ELEVATOR = "elevator";
inline constexpr std::string_view TAG_CRYSTAL = "crystal";
inline constexpr std::string_view TAG_TARGET_MACHINE_TRIGGER = "targetMachineTrigger";
inline constexpr std::string_view TAG_TITLE = "uiTitle";
inline constexpr std::string_view TAG_GAME_PARTICLE = "gameParticle";

inline constexpr std::string_view LAYER_GROUND = "ground";
inline constexpr std::string_view LAYER_CLIMBABLE = "climbable";
inline constexpr std::string_view LAYER_PLAYER_BLOCK = "playerBlocker";
inline constexpr std::string_view LAYER_MACHINE_BLOCK = "machineBlocker";
inline constexpr std::string_view LAYER_GHOST = "ghost";
// The same text as `TAG_PLAYER`, but a separate constant: changing the layer leaves the tag as it
// was.
inline constexpr std::string_view LAYER_PLAYER = "player";
inline constexpr std::string_view LAYER_CLICKABLE = "clickable";
inline constexpr std::string_view LAYER_GLOW = "glow";
inline constexpr std::string_view LAYER_UI_ANIM = "uiAnim";

inline constexpr float GAP_TO_GROUND = 0.001f;
inline constexpr float MOVE_OFFSET_TIME = 0.25f;
inline constexpr float CALL_MACH_TIME = 1.8f;
inline constexpr float CALL_ELEV_TIME = 2.0f;

inline constexpr std::string_view LIGHT_GLO_MAGIC = "GardenMagic";
inline constexpr std::string_view LIGHT_CAM_MAGIC = "magic_spotlight";

// Folders of the authoring tools.
inline constexpr std::string_view SEP = "/";
// Begins with "Assets/", which the `Rel` form below leaves out. Both are written in full, so
// moving the folder means changing both. The closing slash lets a file name follow directly.
inline constexpr std::string_view dataPath = "Assets/_Karn/LevelData/";
inline constexpr std::string_view dataPathRel = "_Karn/LevelData/";
inline constexpr std::string_view audioPathRel = "_Karn/Audio/";
inline constexpr std::string_view levelPathRel = "_Karn/Levels/";
inline constexpr std::string_view testDataPath = "Assets/_Karn/_testData/";
inline constexpr std::string_view testDataPathRel = "_Karn/_testData/";

/// The numerals on a chapter's level buttons.
inline constexpr std::array<std::string_view, 10> NUM{"I",  "II",  "III",  "IV", "V",
                                                      "VI", "VII", "VIII", "IX", "X"};

}  // namespace karn::Constants
