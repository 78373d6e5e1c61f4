#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace karn {

class Image;
class Picture;
class Rect;

/// The card between two chapters: the next one's icon over turning rays.
class UIChapterTitle : public Behaviour {
public:
    struct TitleSprite {
        int Id = 0;  // of a chapter
        Ref<Picture> Sprite;

        void Describe(Fields& fields);
    };

    /// By name, in any case: "bg" is the background, "icon" the chapter's, "...image..." a faint decoration.
    std::vector<Ref<Image>> elements;
    std::vector<TitleSprite> titleSprites;

    void Describe(Fields& fields) override;

    /// Shows the card: dark on white after a fade through white, else light on dark.
    void TurnOn(int chapterId, bool isWhiteTrans);

private:
    void PopIcon(Image& icon, int chapterId) const;
};

/// Turns and flickers the card's rays. Each has a parent of its own, and those share the pivot.
class UIChapterTitleRays : public Behaviour {
public:
    std::vector<Ref<Rect>> elements;

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void TurnOn();

    std::vector<Tween> _tweens;
};

}  // namespace karn
