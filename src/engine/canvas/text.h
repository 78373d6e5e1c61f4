#pragma once

#include <string>
#include <vector>

#include "engine/canvas/graphic.h"

namespace karn {

class Font;

/// Lines of UTF-8 text. What does not fit in the rectangle spills over its edges.
class Text : public Graphic {
public:
    std::string text;
    Ref<Font> font;              // "regular" when none; there is also "bold"
    int fontSize = 36;           // the height of an em, in screen pixels
    Vec2 alignment{0.5f, 0.5f};  // [0, 1] is top left, [1, 0] bottom right
    bool wrap = false;           // breaks lines between words, at the rectangle's width
    float letterSpacing = 0;     // ems
    float lineSpacing = 1;       // times the font's own

    /// The size of rectangle that just holds it.
    Vec2 preferredSize() const;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, Color tint) const override;

private:
    Font& Face() const;
    std::vector<std::u32string> Lines() const;
    float Width(std::u32string_view line) const;
    float Advance(const Font& face, std::u32string_view line, size_t index) const;
    float LineHeight() const;
};

}  // namespace karn
