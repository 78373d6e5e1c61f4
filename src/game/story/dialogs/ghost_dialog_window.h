#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/single.h"
#include "game/story/dialogs/dialog_line.h"

namespace karn {

struct DialogImage {
    std::string name;
    Ref<Object> image;
    int usedCount = 0;

    void Describe(Fields& fields);
};

/// The one speech bubble that every ghost dialog speaks through. Closed, it stands at scale zero.
class GhostDialogWindow : public Behaviour, public Single<GhostDialogWindow> {
public:
    float popUpDuration = 0.4f;
    std::vector<DialogImage> images;  // the first stands in for a missing one
    // The bubble with its tail on the left and on the right, and where each tail's tip is.
    Ref<Object> _bg_l;
    Vec2 _bg_l_pivot;
    Ref<Object> _bg_r;
    Vec2 _bg_r_pivot;

    void Describe(Fields& fields) override;

    /// Shows a line of the dialog whose ghost is `obj`; returns the seconds that its pop-up takes.
    float Show(const DialogLine& line, bool popUp, Ref<Object> obj);
    /// Shrinks away; with `enableUI`, play mode then comes back.
    void Close(bool enableUI);
    void Reset();
    void SetSize(float size);
    void PopUp();
    /// Picks the picture and places the bubble by its speaker; returns whether the tail is on the right.
    bool UpdateLine(const DialogLine& line, bool doSize, Ref<Object> obj);
    bool imageExists(std::string_view imageName) const { return FindImage(imageName) >= 0; }

private:
    void OnCreated() override { RegisterInstance(); }
    void OnStarted() override;

    int FindImage(std::string_view imageName) const;
    void SelectImage(const std::string& imageName);
    void SetFlip(bool flip);

    int _curImgId = -1;
    float _popUpSize = 1;
};

}  // namespace karn
