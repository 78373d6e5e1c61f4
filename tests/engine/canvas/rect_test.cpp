/*
 * Checks the layout of canvas elements: where rects end up, how groups arrange children, how text
 * is measured and what reaches the draw list. Each test builds a canvas or a single element from
 * JSON, changes it or lets frames pass, and compares positions worked out by hand. World positions
 * here equal screen pixels on a 1920 by 1080 screen, with the origin in the lower left corner.
 */
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/draw_list.h"
#include "engine/canvas/text.h"
#include "engine/content/template.h"
#include "support/engine_test.h"

namespace karn {
namespace {

using RectTest = EngineTest;

// The path must exist, since the found child is dereferenced without a check.
Rect& RectAt(Object& top, std::string_view path) {
    return Rect::Of(*top.FindChild(path));
}

TEST_F(RectTest, AnchoredAndWorldPositionsAreOneThing) {
    Object& canvas = Make(R"({"Canvas": {}, "children": [
        {"name": "corner", "active": false, "Rect": {"anchor": [1, 1], "position": [-100, -80], "size": [40, 20]}}]})");
    Rect& corner = RectAt(canvas, "corner");
    // The anchor is the upper right corner, so the position is 1920 - 100 and 1080 - 80. The
    // element is inactive throughout, and its position must be right even so.
    EXPECT_THAT(corner.object().position(), IsAt({1820, 1000, 0}));

    corner.object().SetPosition({1900, 1080, 0});
    EXPECT_EQ(corner.anchoredPosition(), (Vec2{-20, 0}));
    EXPECT_EQ(Rect::Of(Instantiate(corner.object(), canvas)).anchoredPosition(), (Vec2{-20, 0}));

    // The tween changes y alone: 1080 - 500 = 580, while x stays at 1900.
    TweenAnchoredPositionY(corner, -500, 1).RealTime();
    EXPECT_TRUE(IsTweening(corner.object()));
    RunSeconds(1.1f);
    EXPECT_THAT(corner.object().position(), IsAt({1900, 580, 0}));
}

TEST_F(RectTest, ChildrenFollowTheirParentsSizeAndPivot) {
    Object& canvas =
        Make(R"({"Canvas": {}, "children": [{"name": "box", "Rect": {"size": [200, 100]}, "children": [
        {"name": "fill", "Rect": {"stretch": true, "size": [-20, -20]}, "children": [
            {"name": "tip", "Rect": {"anchor": [1, 0]}}]}]}]})");
    Rect& fill = RectAt(canvas, "box/fill");
    // A stretched size is relative to the parent, so 400 by 300 less 20 each way gives 380 by 280.
    // The pivot at {0, 0} puts the box's lower left corner at the middle of the canvas. With a
    // margin of 10 on each side, the fill's lower right corner is 10 + 380 = 390 to the right and
    // 10 up.
    RectAt(canvas, "box").SetSize({400, 300});
    RectAt(canvas, "box").SetPivot({0, 0});
    EXPECT_EQ(fill.area().size(), (Vec2{380, 280}));
    EXPECT_THAT(canvas.FindChild("box/fill/tip")->position(), IsAt({960 + 390, 540 + 10, 0}));

    // The fill now spans the upper half of the box, 150 high, and keeps its side margins of 10.
    // Its centre is 200 across and (150 + 300) / 2 = 225 up.
    fill.SetAnchors({0, 0.5f}, {1, 1});
    fill.SetOffsets({fill.lowerOffset().x, 0}, {fill.upperOffset().x, 0});
    EXPECT_EQ(fill.area().size(), (Vec2{380, 150}));
    EXPECT_EQ(fill.ScreenCenter(), (Vec2{960 + 200, 540 + 225}));
}

TEST_F(RectTest, LayoutGroupsLineUpTheirActiveChildren) {
    struct Case {
        std::string_view group, element;
        Vec3 first, last;
    };
    for (const Case& c : {
             // The children are 100 and 200 wide, so with the gap of 20 they take 320, from -160
             // to 160. Their centres are -160 + 50 = -110 and 160 - 100 = 60.
             Case{R"({"spacing": 20})", "{}", {-110, 0}, {60, 0}},
             Case{R"({"padding": {"left": 30, "top": 5}, "alignment": [0, 1]})",
                  "{}",
                  {-420, 170},
                  {-270, 170}},
             Case{R"({"spread": true})", "{}", {-275, 0}, {225, 0}},
             Case{R"({"direction": "Vertical", "spacing": 10, "alignment": [1, 1]})",
                  "{}",
                  {450, 175},
                  {400, 115}},
             Case{"{}", R"({"flexibleWidth": 0.2})", {-450, 0}, {50, 0}},
             Case{"{}", R"({"flexibleWidth": 0.2, "enabled": false})", {-100, 0}, {50, 0}},
         }) {
        SCOPED_TRACE(Format("{} {}", c.group, c.element));
        // The first child's anchor differs and the second child is inactive. Neither may affect
        // where the group puts the others.
        Object& row = Make(Format(R"({{"Canvas": {{}}, "children": [
            {{"Rect": {{"size": [1000, 400]}}, "LayoutGroup": {}, "children": [
                {{"Rect": {{"size": [100, 50], "anchor": [0, 0]}}}},
                {{"Rect": {{"size": [100, 50]}}, "active": false}},
                {{"Rect": {{"size": [200, 50]}}, "LayoutElement": {}}}]}}]}})",
                                  c.group, c.element))
                          .Child(0);
        RunFrames(2);
        EXPECT_THAT(row.Child(0).localPosition(), IsAt(c.first));
        EXPECT_THAT(row.Child(2).localPosition(), IsAt(c.last));
    }
}

TEST_F(RectTest, TextWrapsBetweenWordsAndFitsItsPreferredSize) {
    Text& text = *Make(R"({"Rect": {"size": [200, 10]}, "Text": {"text": "one café lantern"}})").Get<Text>();
    const Vec2 oneLine = text.preferredSize();
    EXPECT_GT(oneLine.x, 200);

    text.letterSpacing = 0.5f;
    // Spacing goes between letters, so 16 letters have 15 gaps.
    EXPECT_NEAR(text.preferredSize().x, oneLine.x + 15 * 18, 0.01f) << "16 letters, though 17 bytes";

    text.letterSpacing = 0;
    text.wrap = true;
    EXPECT_LE(text.preferredSize().x, 200);
    EXPECT_FLOAT_EQ(text.preferredSize().y, 2 * oneLine.y);
    // A width exactly equal to the preferred one must hold the line without wrapping it.
    text.rect().SetSize(oneLine);
    EXPECT_EQ(text.preferredSize(), oneLine);
}

TEST_F(RectTest, TheDrawListGoesBackToFrontAndLeavesOutWhatCannotBeSeen) {
    // Made first but sorted above the other canvas, so it has to come second in the list. Its
    // group's alpha multiplies with the child's, 0.5 * 0.5 = 0.25. The other three children are
    // left out: a disabled image, one a full screen width to the right, and an inactive object.
    Make(R"({"Canvas": {"sortOrder": 1}, "CanvasGroup": {"alpha": 0.5}, "children": [
        {"Rect": {"stretch": true}, "CanvasGroup": {"alpha": 0.5}, "Image": {"color": "#00ff00"}},
        {"Rect": {"stretch": true}, "Image": {"enabled": false}},
        {"Rect": {"stretch": true, "position": [1920, 0]}, "Image": {}},
        {"Rect": {"stretch": true}, "Image": {}, "active": false}]})");
    Make(R"({"Canvas": {}, "Image": {"color": "#ff0000"}})");

    const DrawList list = DrawList::OfCanvases();
    ASSERT_EQ(list.quads().size(), 2U);
    EXPECT_EQ(list.quads()[0].fill.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(list.quads()[1].fill.color, (Color{0, 1, 0, 0.25f}));
    EXPECT_EQ(list.quads()[1].corners[2], (Vec2{1920, 1080}));
}

}  // namespace
}  // namespace karn
