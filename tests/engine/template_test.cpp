/*
 * Checks how JSON templates and scenes become objects. The fixture provides a lamp template, and
 * the tests nest it, override it, copy it live or provide broken content next to it. References
 * must end up inside the right copy, and bad content must end in one error that names the file and
 * the field. Scenes are loaded through the scene loader and appear only once a frame has run.
 */
#include "engine/content/scene_loader.h"
#include "probe.h"

namespace karn {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class TemplateTest : public ProbeTest {
protected:
    TemplateTest() {
        // "bulb" names the child and ".." the object above it, so each lamp holds a reference down
        // and one back up.
        Provide("templates/lamp.json", R"({"Probe": {"amount": 1, "count": 2, "partner": "bulb"},
            "children": [{"name": "bulb", "position": [0, 1, 0], "Probe": {"target": ".."}}]})");
    }
};

TEST_F(TemplateTest, NestedTemplatesTakeOverridesAndKeepTheirOwnReferences) {
    // Two places under "at" make two lamps, and the null entry makes a third without its own
    // Probe, hence three children. The fourth number turns a lamp about y, so the one at 8 faces
    // right.
    Object& street = Make(R"({"children": [
        {"template": "lamp", "Probe": {"amount": 5}, "overrides": {"bulb": {"position": [0, 3, 0]}},
         "at": [[4, 0, 0], [8, 0, 0, 90]]},
        {"template": "lamp", "Probe": null}]})");
    ASSERT_EQ(street.childCount(), 3);
    const Probe& second = *street.Child(1).Get<Probe>();
    EXPECT_EQ(second.amount, 5);
    EXPECT_EQ(second.count, 2);
    EXPECT_THAT(second.partner->object().position(), IsAt({8, 3, 0}));
    EXPECT_EQ(second.partner->target.get(), &street.Child(1));
    EXPECT_THAT(street.Child(1).forward(), IsAt(kRight));
    EXPECT_FALSE(street.Child(2).Get<Probe>());
    EXPECT_THAT(street.Child(2).Child(0).position(), IsAt({0, 1, 0}));
}

TEST_F(TemplateTest, ACopyOfALiveObjectLeadsIntoItselfButKeepsOutsideReferences) {
    Object& lamp = Instantiate(Load<Template>("lamp"));
    Object& outside = NewObject("outside");
    lamp.Get<Probe>()->amount = 9;
    lamp.Get<Probe>()->target = outside;
    // References within the copied subtree are turned to the copy, so partner is the copy's own
    // bulb, while target is still the outside object.
    Object& copy = Instantiate(lamp, lamp);
    EXPECT_THAT(copy.name, HasSubstr("lamp"));
    EXPECT_EQ(copy.Get<Probe>()->amount, 9);
    EXPECT_EQ(copy.Get<Probe>()->target.get(), &outside);
    EXPECT_EQ(copy.Get<Probe>()->partner, copy.Child(0).Get<Probe>());
}

TEST_F(TemplateTest, BadContentGivesOneErrorWithFileAndFieldAndLeavesNothingBehind) {
    Provide("templates/ring.json", R"({"children": [{"template": "bad"}]})");
    const std::pair<const char*, const char*> cases[]{
        {R"({"name": )", "line 1"},
        {R"([])", "expected a record"},
        {R"({"position": "here"})", "position: expected a list"},
        {R"({"Probe": {"amount": "much"}})", "Probe.amount: expected a number"},
        {R"({"scale": 1e60})", "scale: the number is too large"},
        {R"({"Probe": {"count": 1.5}})", "Probe.count"},
        {R"({"Probe": {"tint": "#12"}})", "Probe.tint"},
        {R"({"Probe": {"amuont": 1}})", "Probe.amuont: unknown field"},
        {R"({"Probe": [3]})", "Probe: expected a record"},
        {R"({"Prboe": {}})", "Prboe: unknown behaviour"},
        {R"({"Probe": {"target": "nobody"}})", "Probe.target: there is no object \"nobody\""},
        {R"({"Probe": {"partner": "x"}, "children": [{"name": "x"}]})", "Probe.partner"},
        {R"({"layer": "nowhere"})", "unknown layer"},
        {R"({"template": "missing"})", "template: there is no \"missing\""},
        {R"({"template": "lamp", "overrides": {"wick": {}}})", "overrides: there is no object \"wick\""},
        {R"({"children": [{"template": "SELF"}]})", "contains itself"},
    };
    // This count and the notes are checked after the loop: a failed build must leave no object and
    // must have created no probe.
    const size_t objectsBefore = Service<Scene>().objectCount();
    int number = 0;
    for (const auto& badCase : cases) {
        const std::string name = Format("bad{}", ++number);
        std::string json = badCase.first;
        // The template's own name is known only here; the sixteenth case becomes a "bad16" that
        // nests "bad16".
        if (Contains(json, "SELF")) json.replace(json.find("SELF"), 4, name);
        Provide(Format("templates/{}.json", name), json);
        EXPECT_THAT([&] { Instantiate(Load<Template>(name)); },
                    testing::ThrowsMessage<ContentError>(
                        AllOf(HasSubstr(name + ".json: "), HasSubstr(badCase.second))));
    }
    // This closes a ring over two files, from ring to bad and back. Load alone must refuse it,
    // before anything is instantiated.
    Provide("templates/bad.json", R"({"template": "ring"})");
    EXPECT_THROW(Load<Template>("ring"), ContentError);
    EXPECT_EQ(Service<Scene>().objectCount(), objectsBefore);
    EXPECT_THAT(TakeNotes(), testing::IsEmpty());
}

TEST_F(TemplateTest, NestingThatMultipliesWithoutEndIsRefused) {
    // Each round places the previous text twice, so 30 rounds ask for 2^30, over a billion,
    // innermost objects from a short text. The doubled braces are literal braces to Format.
    std::string json = "{}";
    for (int depth = 0; depth < 30; ++depth)
        json = Format(R"({{"children": [{{"template": {}, "at": [[0, 0, 0], [1, 0, 0]]}}]}})", json);
    EXPECT_THAT([&] { Make(json); }, testing::ThrowsMessage<ContentError>(HasSubstr("too many objects")));
}

TEST_F(TemplateTest, ScenesLoadOnTheNextFrameAndAnIndexReplacesThemAll) {
    Provide("scenes/order.json", R"(["first"])");
    Provide("scenes/first.json", "{}");
    Provide("scenes/extra.json", "{}");
    Service<SceneLoader>().LoadAdditive("extra");
    EXPECT_FALSE(FindInScene("extra"));
    RunFrames(1);
    EXPECT_TRUE(FindInScene("extra"));
    // Index 0 is the first name in order.json; loading by index also removes the scene that was
    // added before.
    Service<SceneLoader>().LoadByIndex(0);
    RunFrames(1);
    EXPECT_TRUE(FindInScene("first"));
    EXPECT_FALSE(FindInScene("extra"));
}

}  // namespace
}  // namespace karn
