/*
 * Checks how materials get their values, how a renderer keeps its own copies of them, and when it
 * counts as visible. Changing a renderer's material must not reach the shared one it came from, so
 * the tests compare it with a second cube or a fresh load. MakeCube gives each test a cube
 * reaching 1 unit from its centre.
 */
#include "engine/graphics/renderer.h"

#include "engine/content/template.h"
#include "engine/graphics/graphics_tweens.h"
#include "support/engine_test.h"

namespace karn {
namespace {

class RendererTest : public EngineTest {
protected:
    Renderer& MakeCube() {
        return *Make(R"({"MeshRenderer": {"mesh": {"box": 2}, "material": "toon"}})").Get<Renderer>();
    }
};

TEST_F(RendererTest, MaterialsHaveTheirShadersPropertiesAndTheirBasesValues) {
    Provide("materials/dim.json", R"({"base": "glow", "_Alpha": 0.5})");
    Material& dim = Load<Material>("dim");
    EXPECT_EQ(dim.GetFloat("_Alpha"), 0.5f);
    // The record does not set this one, so the value comes from its base.
    EXPECT_EQ(dim.GetFloat("_Additive"), 1);

    Material& toon = Load<Material>("toon");
    // The toon shader has no such property, so setting it does nothing and reading it gives 0.
    toon.SetFloat("_Alpha", 1);
    EXPECT_FALSE(toon.Has("_Alpha"));
    EXPECT_EQ(toon.GetFloat("_Alpha"), 0);

    // The first record lacks a base, the second is its own base, and the third names a missing
    // texture.
    for (const char* json : {R"({"_Alpha": 1})", R"({"base": "bad"})", R"({"_MainTex": "missing"})"}) {
        Provide("materials/bad.json", json);
        EXPECT_THROW(Load<Material>("bad"), ContentError) << json;
    }
}

TEST_F(RendererTest, ItsMaterialBecomesItsOwnAndCanBePutBack) {
    Renderer& cube = MakeCube();
    const Ref<Material> own = cube.material();
    TweenFloat(*own, "_Desat", 0.8f, 0.1f);
    RunSeconds(0.2f);
    EXPECT_EQ(own->name(), "toon");
    // A second cube made from the same material is unchanged, so the tween worked on the first
    // cube's own copy.
    EXPECT_EQ(MakeCube().material().GetFloat("_Desat"), 0);

    cube.SetMaterial(Load<Material>("crystal"));
    const Ref<Material> second = cube.material();
    second->SetColor(kBlack);
    // Handing back a copy the renderer made must restore that same object with its changes, not
    // copy it again.
    cube.SetMaterial(own);
    EXPECT_EQ(&cube.material(), own.get());
    EXPECT_FLOAT_EQ(cube.material().GetFloat("_Desat"), 0.8f);

    // Setting the source again finds the copy made for it earlier, but resets its values, so the
    // black is gone.
    cube.SetMaterial(Load<Material>("crystal"));
    EXPECT_EQ(&cube.material(), second.get()) << "one copy for each source";
    EXPECT_EQ(second->color(), Load<Material>("crystal").color());
}

TEST_F(RendererTest, ACopyKeepsItsLookWhenTheOriginalIsGone) {
    Renderer& cube = MakeCube();
    cube.material().SetColor(kGrey);
    const Ref<Renderer> copy = Instantiate(cube.object()).Get<Renderer>();
    // The original goes before the copy is looked at, so the copy must hold the colour itself.
    Destroy(cube.object());
    RunFrames(1);
    EXPECT_EQ(copy->shownMaterial().color(), kGrey);
}

TEST_F(RendererTest, VisibleMeansWithinALiveCamerasFrustum) {
    Renderer& cube = MakeCube();
    Object& camera = Make(R"({"position": [0, 0, -10], "Camera": {"fieldOfView": 90, "farClip": 50}})");
    // The cube's far side is at depth 11, where the view reaches 11 up. At height 11.9 its lower
    // edge is at 10.9 and still inside, at 12.1 it is at 11.1 and outside. At z = 42 its near side
    // is at depth 51, beyond the far clip of 50.
    const std::pair<Vec3, bool> places[]{{{0, 0, 0}, true},  {{0, 11.9f, 0}, true}, {{0, 12.1f, 0}, false},
                                         {{18, 0, 0}, true}, {{0, 0, -12}, false},  {{0, 0, 42}, false}};
    for (const auto& [place, visible] : places) {
        cube.object().SetPosition(place);
        EXPECT_EQ(cube.IsVisible(), visible) << place;
    }
    cube.object().SetPosition(kZero);
    camera.SetActive(false);
    EXPECT_FALSE(cube.IsVisible());
    camera.SetActive(true);
    EXPECT_TRUE(cube.IsVisible());
}

}  // namespace
}  // namespace karn
