/*
 * Breaks UTF-8 text into lines and draws it as one quad per visible glyph. Lines decodes and wraps
 * the text; Draw and preferredSize both build on it, and on Width and LineHeight, so measuring and
 * drawing agree. Font measures are in ems and become pixels when multiplied by `fontSize`.
 */
#include "engine/canvas/text.h"

#include <bit>

#include "engine/canvas/draw_list.h"
#include "engine/canvas/font.h"
#include "engine/content/fields.h"

namespace karn {
namespace {

std::u32string DecodeUtf8(std::string_view bytes) {
    std::u32string letters;
    for (const char c : bytes) {
        const auto byte = static_cast<uint8_t>(c);
        const int leadingOnes = std::countl_one(byte);
        // Clears the length marker and leaves the payload. The bytes C3 A9 give 3 and then 0x29,
        // and 3 << 6 | 0x29 is 0xE9. One leading one marks a continuation byte, which extends the
        // letter before it.
        const char32_t bits = byte & (0x7fU >> leadingOnes);
        if (leadingOnes == 1 && !letters.empty()) {
            letters.back() = letters.back() << 6 | bits;
        } else {
            letters.push_back(bits);
        }
    }
    return letters;
}

}  // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    fields("font", font);
    fields("fontSize", fontSize);
    fields("alignment", alignment);
    fields("wrap", wrap);
    fields("letterSpacing", letterSpacing);
    fields("lineSpacing", lineSpacing);
}

Font& Text::Face() const {
    return font ? *font : Load<Font>("regular");
}

float Text::LineHeight() const {
    return Face().lineHeight() * lineSpacing * static_cast<float>(fontSize);
}

float Text::Advance(const Font& face, std::u32string_view line, size_t index) const {
    // The last letter gets no letter spacing, so n letters have n - 1 spacings and aligned lines
    // end at their last letter.
    const bool last = index + 1 == line.size();
    const float ems =
        last ? face.Advance(line[index], 0) : face.Advance(line[index], line[index + 1]) + letterSpacing;
    return ems * static_cast<float>(fontSize);
}

float Text::Width(std::u32string_view line) const {
    const Font& face = Face();
    float width = 0;
    for (size_t i = 0; i < line.size(); ++i) width += Advance(face, line, i);
    return width;
}

std::vector<std::u32string> Text::Lines() const {
    constexpr float kRounding = 0.01f;  // a rectangle of the preferred size must not wrap again
    const float room = rect().width() + kRounding;
    // Starting with one line means that empty text still has the height of a line.
    std::vector<std::u32string> lines(1);
    for (const char32_t letter : DecodeUtf8(text)) {
        if (letter == '\n') {
            lines.emplace_back();
            continue;
        }
        std::u32string& line = lines.back();
        line += letter;
        if (!wrap || letter == ' ') continue;
        // Checked after each letter, so a line breaks as soon as its last word stops fitting: if
        // "one tw" fits and "one two" does not, the lines become "one" and "two". The space
        // between them is dropped. A word with no space before it on its line stays whole and may
        // spill over.
        if (const size_t space = line.rfind(' '); space != std::u32string::npos && Width(line) > room) {
            std::u32string word = line.substr(space + 1);
            line.resize(space);
            lines.push_back(std::move(word));
        }
    }
    return lines;
}

// With `wrap` on, this depends on the rectangle's present width, so set the width before asking
// for the height.
Vec2 Text::preferredSize() const {
    Vec2 size;
    for (const std::u32string& line : Lines()) size = {std::max(size.x, Width(line)), size.y + LineHeight()};
    return size;
}

void Text::Draw(DrawList& list, Color tint) const {
    Font& face = Face();
    const std::vector<std::u32string> lines = Lines();
    const auto em = static_cast<float>(fontSize);
    const float lineHeight = LineHeight();
    const Vec2 anchor = rect().area().At(alignment);
    // At alignment 1 the block hangs from the top edge; at 0 it is raised by its full height to
    // stand on the bottom one.
    const float top = anchor.y + lineHeight * static_cast<float>(lines.size()) * (1 - alignment.y);
    const float leading = lineHeight - face.lineHeight() * em;

    // The pen sits on the baseline. Half of the extra line spacing goes above each line and half
    // below, which keeps a single line centred at any spacing.
    Vec2 pen{0, top - leading / 2 - face.ascent() * em};
    for (const std::u32string& line : lines) {
        pen.x = anchor.x - Width(line) * alignment.x;
        for (size_t i = 0; i < line.size(); ++i) {
            // Glyphs with an empty box, such as a space usually has, add no quad but still move
            // the pen.
            if (const Font::Glyph& glyph = face.GlyphOf(line[i]); glyph.box.size().x > 0) {
                list.Add(object(), {pen + glyph.box.min * em, pen + glyph.box.max * em},
                         {.color = color * tint, .font = face, .source = glyph.source});
            }
            pen.x += Advance(face, line, i);
        }
        pen.y -= lineHeight;
    }
}

}  // namespace karn
