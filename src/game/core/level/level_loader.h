#pragma once

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/single.h"

namespace karn {

class Image;
class LoadingAnimation;

/// The boot scene: it shows the loading eye on a dark backdrop and brings in the main scene. It stays for
/// the whole run, and the interface uses its overlay and backdrop from then on.
class LevelLoader : public Behaviour, public Single<LevelLoader> {
public:
    static LevelLoader& Instance() { return InstanceOrCreate("LevelLoader"); }

    Ref<LoadingAnimation> loadingScreen;
    Ref<Image> background;
    /// Also the colour of every fade that names none.
    Color bgColor{0.067f, 0.067f, 0.067f, 1};

    void Describe(Fields& fields) override;

    /// Shows or hides the overlay with its backdrop. Given a level's name, the overlay loads it once shown.
    void SetLevelLoading(bool state, bool blend, const std::string& levelName = "");
    bool LevelLoading() const { return _levelLoading; }

    /// Hiding the backdrop also gives it its own colour back.
    void SetBGEnabled(bool state);
    bool IsBGEnabled() const;

private:
    void OnCreated() override;
    void OnStarted() override;
    Routine LoadMainSceneRoutine();

    bool _levelLoading = false;
};

}  // namespace karn
