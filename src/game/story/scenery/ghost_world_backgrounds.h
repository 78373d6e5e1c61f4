#pragma once

#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "game/core/state_machine.h"

namespace karn {

class Renderer;

/// A painted panel of the ghost world, on an object with a renderer.
class WorldbBgPanel : public Behaviour {
public:
    /// The front layer takes a warm tint in "_Color2" to "_Color5"; the others lose their "_Desat".
    bool isFirstLayer = true;

    void Describe(Fields& fields) override;
    void SetColored();

private:
    static void TweenColor(Renderer& r, std::string_view name, Color color);
};

/// Colours the ghost world's panels when the power walls come on.
class ChapterWolrdbBg : public Behaviour {
public:
    std::vector<Ref<WorldbBgPanel>> bgPanels;

    void Describe(Fields& fields) override;

    void SetWall(bool state);
    static void SetColored(const std::vector<Ref<Renderer>>& renderers);
    static void SetDesat(const std::vector<Ref<Renderer>>& renderers);

private:
    void OnEnabled() override;
};

struct WorldbBackgroundInfo {
    std::vector<Ref<Renderer>> Renders;
    // One for each material of a renderer.
    std::vector<Color> OnColors;
    std::vector<Color> OffColors;
    CameraDirection Direction = CameraDirection::Front;

    void Describe(Fields& fields);
};

/// Lights the background of each direction, and can put one out.
class WorldbBGColorManager : public Behaviour, public Single<WorldbBGColorManager> {
public:
    std::vector<WorldbBackgroundInfo> backgrounds;

    void Describe(Fields& fields) override;
    /// Fades that direction's background to its off colours.
    void SetDirection(CameraDirection direction);

private:
    void OnCreated() override { RegisterInstance(); }
    void OnEnabled() override;
};

}  // namespace karn
