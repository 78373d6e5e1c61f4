/*
 * Draws small scenes into an offscreen frame and checks the colours at points of the world, or the
 * renderer's counts, against worked-out values. The fixture holds a context, a renderer, a camera
 * and a sun; a test adds objects written as JSON, changes them and draws again through ColorAt,
 * which finds a world point's pixel by way of the camera. Many tests share one arrangement, an
 * orange cube seen face on before a dark sky, so that a point shows plainly one or the other.
 * Loops over separate cases destroy what they added, because the next case is measured in the same
 * place.
 */
#include "backend/gl/gl_renderer.h"

#include <GLES3/gl3.h>

#include "backend/gl/offscreen.h"
#include "engine/canvas/graphic.h"
#include "engine/content/registry.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/post_processing.h"
#include "engine/graphics/renderer.h"
#include "support/engine_test.h"

namespace karn {
namespace {

constexpr Vec3 kMiddle{0, 0, -1};        // of the cube's near face
constexpr Vec3 kBeside{1.12f, 0, -1};    // just off it
constexpr Vec3 kCorner{-6.5f, 3.6f, 0};  // of the picture

/// A camera that looks along +z at a dark sky, with a white sun behind it.
class GlRendererTest : public EngineTest {
protected:
    GlRendererTest() {
        // The layer must be there before a test makes an object or a camera that names it.
        Service<Registry>().layers.emplace_back("glow");
        // At a distance of 20, a field of 22 degrees reaches about 3.9 up and, at 16:9, 6.9 across
        // from the middle, so kCorner lies just inside the picture.
        camera =
            Make(
                R"({"position": [0, 0, -20], "Camera": {"fieldOfView": 22, "focusDistance": 20, "backgroundColor": "#202020"}})")
                .Get<Camera>();
        sun = Make(R"({"Light": {"type": "Directional"}})").Get<Light>();
    }

    /// An orange cube of side 2.
    static std::string Cube(std::string_view material = "{}", std::string_view more = "") {
        return Format(R"({{"MeshRenderer": {{"mesh": {{"box": 2, "color": "#cc6633"}}, "material": {}}}{}}})",
                      material, more);
    }

    /// Draws, and gives the red, green and blue that show at a point of the world.
    Vec3 ColorAt(Vec3 point) {
        renderer.DrawOffscreen(320, 180);
        const Screenshot shot = renderer.ReadFrame();
        EXPECT_EQ(glGetError(), GL_NO_ERROR);
        return PixelAt(shot.pixels, shot.width, shot.height, point);
    }

    Vec3 PixelAt(const std::vector<uint8_t>& pixels, int width, int height, Vec3 point) const {
        const Vec3 at = camera->WorldToViewport(point);
        // The viewport's y runs up while the rows run down, hence 1 - y. The middle of a 320 by
        // 180 picture is row 90, column 160, which starts at byte 4 * (90 * 320 + 160) = 115840. A
        // point outside the picture may throw in at() or land on another row's pixel, so points
        // must lie in view.
        const size_t index =
            4 * (static_cast<int>((1 - at.y) * height) * width + static_cast<int>(at.x * width));
        return Vec3{1.0f * pixels.at(index), 1.0f * pixels.at(index + 1), 1.0f * pixels.at(index + 2)} / 255;
    }

    // The cube's #cc6633 in fractions: 204, 102 and 51 of 255.
    static constexpr Vec3 kOrange{0.8f, 0.4f, 0.2f};
    // The camera's background #202020: 32 of 255.
    static constexpr Vec3 kSky = Vec3::All(0.125f);

    // Declared ahead of the renderer, so that it is made before it and destroyed after it.
    OffscreenContext context;
    GlRenderer renderer;
    Ref<Camera> camera;
    Ref<Light> sun;
};

TEST_F(GlRendererTest, EachMaterialGivesItsColour) {
    const Vec3 halfGone = Lerp(kOrange, kSky, 0.5f);
    // Each look is what the middle of the cube's face should show. Half see-through means halfway
    // to the sky behind, about (0.46, 0.26, 0.16); plain sky means that the cube has vanished; and
    // a tint multiplies the mesh's own colour, so pure green leaves only its 0.4.
    const std::pair<const char*, Vec3> looks[]{
        {"{}", kOrange},
        {R"({"_Color": [0.5, 0.5, 0.5]})", kOrange / 2},
        {R"({"_Color": [1, 1, 1, 0.5]})", halfGone},
        {R"({"_Desat": 1})", Vec3::All(kOrange.x)},
        {R"({"_Limit": 4})", kSky},
        {R"({"shader": "Vanishing"})", kOrange},
        {R"({"shader": "Vanishing", "_Alpha": 0.5})", halfGone},
        {R"({"shader": "Rim", "_Emission": 1, "_Color2": "#00ff00"})", {0, 0.4f, 0}},
        {R"({"shader": "Crystal", "_Color3": "#ff0000"})", {0.8f, 0, 0}},
        {R"({"shader": "Crystal", "_refractionAmt": 0.5})", halfGone},
        {R"({"shader": "Crystal", "_refractionAmt": 1})", kSky},
        {R"({"shader": "Unlit"})", kOrange},
        {R"({"shader": "Unlit", "_AlphaMap": {"picture": "story/wall_painting_mask", "offset": [1, 0]}})",
         kSky},
        {R"({"shader": "Unlit", "_AlphaMap": {"picture": "story/wall_painting_mask", "offset": [-1, 0]}})",
         kOrange},
        {R"({"shader": "Glow", "_Alpha": 0})", kSky},
    };
    for (const auto& [material, color] : looks) {
        Object& cube = Make(Cube(material));
        EXPECT_THAT(ColorAt(kMiddle), IsAt(color, 0.04f)) << material;
        DestroyNow(cube);
    }
}

TEST_F(GlRendererTest, EachEffectBrightensOrDarkensItsPlace) {
    struct Effect {
        std::string added;
        Vec3 place;
        bool brightens;
    };
    // Effects at kBeside have to reach past the cube's edge, where there was only sky. The box at
    // z = -30 stands behind the camera, on the sun's side, so it can change the picture only by
    // its shadow.
    const Effect effects[]{
        {R"({"position": [0, 0, -3], "Light": {}})", kMiddle, true},
        {R"({"position": [0, 0, -3], "Light": {"type": "Spot"}})", kMiddle, true},
        {R"({"position": [0, 0, -30], "MeshRenderer": {"mesh": {"box": 1}}})", kMiddle, false},  // its shadow
        {R"({"position": [0, 0, -9], "Projector": {"material": {"shader": "Shadow", "_Color": "#000000", "_ShadowTex": "level/01_01"}}})",
         kMiddle, false},
        {R"({"Atmosphere": {"sky": "#ffffff", "haze": "#ffffff", "hazeTop": 2, "hazeBottom": -2}})", kMiddle,
         true},
        {R"({"Atmosphere": {"sky": "#ffffff"}})", kCorner, true},
        {R"({"position": [1.2, -1, 0], "rotation": [-90, 0, 0], "LightBeam": {}})", kBeside, true},
        {R"({"position": [1.2, 0, 0], "SpriteRenderer": {"figure": "Disc"}})", kBeside, true},
        {R"({"position": [0, 0, 5], "SpriteRenderer": {"figure": "Disc", "onTop": true}})", kMiddle, true},
        {R"({"position": [1.2, 0, 0], "ParticleSystem": {"prewarm": true, "speed": [0, 0], "size": [1, 1]}})",
         kBeside, true},
        {R"({"LineRenderer": {"points": [[0, 0, 0], [3, 0, 0]], "width": 0.5}})", kBeside, true},
        {R"({"rotation": [-90, 0, 0], "position": [0, 0, -2], "MeshRenderer": {"material": "water", "mesh": {"box": [4, 0.1, 4]}}})",
         kBeside, true},
        {Cube("{}", R"(, "Outline": {"width": 40})"), kBeside, true},
        {Cube(R"({"_Emission": 1})", R"(, "PostProcessVolume": {})"), kBeside, true},
        {R"({"PostProcessVolume": {"lensDistortion": {"enabled": true, "intensity": 100}}})", kBeside, true},
        {R"({"PostProcessVolume": {"colorGrading": {"lift": "#404040"}}})", kMiddle, true},
        {R"({"PostProcessVolume": {"vignette": {"color": "#000000", "intensity": 1}}})", kCorner, false},
    };
    Make(Cube());
    for (const Effect& effect : effects) {
        // Measured afresh for each effect, at that effect's own place, with nothing but the
        // lasting cube in the scene.
        const Vec3 before = ColorAt(effect.place);
        Object& added = Make(effect.added);
        RunFrames(1);
        // The change summed over red, green and blue: the 0.08 asked for is about 7 steps of 255
        // in each when spread evenly.
        const float change = Dot(ColorAt(effect.place) - before, kOne);
        EXPECT_GT(effect.brightens ? change : -change, 0.08f) << effect.added;
        DestroyNow(added);
    }
}

TEST_F(GlRendererTest, ShadeHasAHueAndATurnDarkensAllButWhatGlows) {
    Object& cube = Make(Cube(R"({})"));
    sun->intensity = 0;
    const Vec3 shade = ColorAt(kMiddle);
    // The cube's own blue is a quarter of its red, so in shade the ratio has to pass 0.375: the
    // shade is bluish, not just darker.
    EXPECT_GT(shade.z / shade.x, 1.5f * kOrange.z / kOrange.x);

    SetGlobalFloat("_Rotating", 1);
    const Vec3 dark = ColorAt(kMiddle);
    EXPECT_THAT(dark.x, testing::AllOf(testing::Lt(shade.x * 0.7f), testing::Gt(0.2f)));
    // Just in front of the cube and a little below its middle, this place lights it up again; a
    // thousand units down, it is too far off to matter.
    SetGlobalVector("_KarnPosWS", {0, -1, -2});
    EXPECT_GT(ColorAt(kMiddle).x, dark.x + 0.2f);
    SetGlobalVector("_KarnPosWS", {0, -1000, 0});
    cube.layer = LayerNamed("glow");
    // The sun is still off and the turn still on, so only the layer can bring red back near its
    // full 0.8.
    EXPECT_GT(ColorAt(kMiddle).x, 0.65f);
}

TEST_F(GlRendererTest, TheGlowPassSpillsLightUnlessSomethingHidesItsSource) {
    Make(Cube("{}", R"(, "layer": "glow")"));
    SetGlobalFloat("_Rotating", 1);
    // Taken before the pass is set up, as the level that the spill has to beat.
    const float plain = ColorAt(kBeside).x;

    RenderTexture color(3840, 2160, RenderTexture::Format::Rgb565);
    RenderTexture depth(3840, 2160, RenderTexture::Format::Depth16);
    // Two helper cameras follow the main one and draw the glow layer alone, one into the colour
    // texture and one into the depth texture, which the pass gets as globals.
    for (const auto& [global, target] : {std::pair{"_GlowTex", &color}, std::pair{"_GlowDepth", &depth}}) {
        Camera& helper = *Make(R"({"Camera": {"layers": ["glow"]}})").Get<Camera>();
        helper.follows = camera;
        helper.target = target;
        SetGlobalTexture(global, target);
    }
    Provide("materials/glow_pass.json", R"({"shader": "Screen"})");
    camera->DrawImageThrough(Load<Material>("glow_pass"));
    EXPECT_GT(ColorAt(kBeside).x, plain + 0.05f);

    // This black quad is not on the glow layer and stands between the camera and the cube, so the
    // cube's glow must not show through it.
    Make(R"({"position": [0, 0, -6], "MeshRenderer": {"mesh": {"quad": [4, 4], "color": "#000000"}}})");
    EXPECT_LT(ColorAt(kMiddle).x, 0.02f);
}

TEST_F(GlRendererTest, ASilhouetteShowsEvenlyAndOnlyThroughWhatStandsWellInFront) {
    // The two boxes overlap. The silhouette's alpha 80 is about a half, so over black it gives
    // green 0.5; if both boxes were blended, it would come to 0.75.
    Make(R"({"Silhouette": {"color": "#00ff0080", "clearance": 4},
             "MeshRenderer": {"mesh": {"box": 2, "color": "#cc6633", "at": [[0, 0, 0], [0, 0, 0.5]]}}})");
    EXPECT_THAT(ColorAt(kMiddle), IsAt(kOrange, 0.04f));

    // The cube's face is at z = -1, so this wall is 3 in front of it, less than the clearance of
    // 4, and hides it entirely. Moved to -8 it is 7 in front, and the silhouette comes through.
    Object& wall =
        Make(R"({"position": [0, 0, -4], "MeshRenderer": {"mesh": {"quad": [4, 4], "color": "#000000"}}})");
    EXPECT_THAT(ColorAt(kMiddle), IsAt(kZero, 0.04f));
    wall.SetPosition({0, 0, -8});
    EXPECT_THAT(ColorAt(kMiddle), IsAt(Vec3{0, 0.5f, 0}, 0.04f));
    // Just off the cube the wall stays black: the silhouette keeps to the cube's shape.
    EXPECT_THAT(ColorAt(kBeside), IsAt(kZero, 0.04f));
}

TEST_F(GlRendererTest, ACoverCountsWhatHidesTheMarkedCubeAsThePictureShowsIt) {
    const Object& marked = Make(Cube("{}", R"(, "Silhouette": {"clearance": 4})"));
    const auto wall = [](std::string_view place, std::string_view material) {
        return Format(R"({{"position": {}, "MeshRenderer": {{"mesh": {{"quad": [4, 4]}}, "material": {}}}}})",
                      place, material);
    };
    // The share of the marked cube that should count as seen. A wall 4 wide at x = 2 covers x from
    // 0 to 4, the right half; one of alpha 0.25 leaves 0.75. Crystal counts as hiding all, however
    // see-through, and so does a sprite drawn on top, though it stands behind.
    const std::pair<std::string, double> hiders[]{
        {R"({"position": [0, 0, 5], "MeshRenderer": {"mesh": {"box": 1}}})", 1},  // behind it, and its shadow
        {wall("[0, 0, -4]", "{}"), 0},
        {wall("[2, 0, -4]", "{}"), 0.5},
        {wall("[0, 0, -4]", R"({"_Color": [1, 1, 1, 0.5]})"), 0.5},
        {wall("[0, 0, -8]", R"({"_Color": [1, 1, 1, 0.5]})"), 0},  // so far ahead that the silhouette shows
        {wall("[0, 0, -4]", R"({"shader": "Unlit", "_Color": [1, 1, 1, 0.25]})"), 0.75},
        {wall("[0, 0, -4]", R"({"shader": "Crystal", "_refractionAmt": 0.5})"), 0},
        {R"({"position": [0, 0, 5], "SpriteRenderer": {"figure": "Square", "height": 8, "onTop": true}})", 0},
    };
    for (const auto& [hider, seen] : hiders) {
        Object& added = Make(hider);
        RunFrames(1);
        const Cover cover =
            renderer.MeasureCover([&marked](const Object& object) { return &object == &marked; }, 320, 180);
        // A share says little if the cube was hardly drawn, so the amount drawn is checked as
        // well.
        EXPECT_GT(cover.drawn, 1000) << hider;
        EXPECT_NEAR(cover.seen / cover.drawn, seen, 0.04) << hider;
        DestroyNow(added);
    }
}

TEST_F(GlRendererTest, ACameraReadsBackUprightAndHonoursAReplacementShader) {
    // Up and to the right of the middle, so that a picture upside down would show sky at the
    // point. The negative scale mirrors the cube, which must still show its near face.
    Make(Cube("{}", R"(, "position": [2, 2, 0], "scale": [-1, 1, 1])"));
    const Vec3 face{2, 2, -1};
    const std::unique_ptr<Picture> photo = camera->ReadPixels();
    EXPECT_THAT(PixelAt(photo->Pixels(), photo->width(), photo->height(), face), IsAt(kOrange, 0.03f));

    sun->intensity = 0;
    // With the sun off, the full orange shows that the replacement has taken the place of the lit
    // material.
    camera->SetReplacementShader(Shader::Unlit, "");
    EXPECT_THAT(ColorAt(face), IsAt(kOrange, 0.03f));
    // With this tag named, the camera leaves the cube out and the sky shows.
    camera->SetReplacementShader(Shader::Unlit, "RenderType");
    EXPECT_THAT(ColorAt(face), IsAt(kSky, 0.03f));
}

TEST_F(GlRendererTest, ManyMeshesWithValuesOfTheirOwnShareADrawCallAndUnseenOnesCostNothing) {
    Object& cube = Make(Cube());
    // Drawn only for its counts, which the crowded scene is compared with.
    ColorAt(kMiddle);
    const DrawStats one = renderer.stats();
    // Even boxes stand hidden behind the cube, odd ones 500 units to the side, out of view. Each
    // has its own size and its own material value, so sharing a draw call must not depend on equal
    // meshes or equal values.
    for (int i = 0; i < 300; ++i) {
        Object& other =
            Make(Format(R"({{"position": [{}, 0, 3], "MeshRenderer": {{"mesh": {{"box": {}}}}}}})",
                        i % 2 * 500, 1 + i / 300.0));
        other.Get<Renderer>()->material().SetFloat("_Desat", static_cast<float>(i) / 300);
    }
    // The grey must reach this cube alone and survive the sharing: it halves the orange at the
    // middle.
    cube.Get<Renderer>()->material().SetColor(kGrey);
    EXPECT_THAT(ColorAt(kMiddle), IsAt(kOrange / 2, 0.03f));
    EXPECT_EQ(renderer.stats().drawCalls, one.drawCalls);
    // The 150 boxes in view have 12 triangles each and count twice, 3600 in all; the 150 off to
    // the side add none.
    EXPECT_EQ(renderer.stats().triangles, one.triangles + 150 * 12 * 2);
}

TEST_F(GlRendererTest, AGlowMaskShinesInTheDarkWhereItIsWhite) {
    Material& material = Make(Cube()).Get<Renderer>()->material();
    sun->intensity = 0;
    const Vec3 shade = ColorAt(kMiddle);
    // The middle of the face falls at 0.5 across the mask, on the border of its two pixels. An
    // offset of -0.25 brings it to 0.25, the centre of the white one, and 0.25 to 0.75, the centre
    // of the black one.
    Picture whiteThenBlack(2, 1, {255, 255, 255, 255, 0, 0, 0, 255});
    material.SetTexture("_GlowMaskTex", whiteThenBlack);
    material.SetTextureOffset("_GlowMaskTex", {-0.25f, 0});
    EXPECT_THAT(ColorAt(kMiddle), IsAt(kOrange, 0.04f));
    material.SetTextureOffset("_GlowMaskTex", {0.25f, 0});
    EXPECT_THAT(ColorAt(kMiddle), IsAt(shade, 0.04f));
}

TEST_F(GlRendererTest, WaterAndPulsesMoveOnlyWhenTheyHaveASpeed) {
    // From above and aslant, the camera sees the slab's broad top, where the movement shows.
    camera->object().SetPosition({0, 20, -20});
    camera->object().LookAt(kZero);
    const auto picture = [this] {
        renderer.DrawOffscreen(160, 90);
        return renderer.ReadFrame().pixels;
    };
    for (const char* base : {"water", "glow"}) {
        Object& slab =
            Make(Format(R"({{"MeshRenderer": {{"mesh": {{"box": [20, 1, 20]}}, "material": "{}"}}}})", base));
        // Time passes in both rounds; without a speed, the two pictures must match to the last
        // byte.
        for (const float speed : {0.0f, 1.0f}) {
            slab.Get<Renderer>()->material().SetFloat("_speed", speed);
            const std::vector<uint8_t> before = picture();
            RunSeconds(1);
            EXPECT_EQ(picture() != before, speed > 0) << base;
        }
        DestroyNow(slab);
    }
}

TEST_F(GlRendererTest, GradingDrainsOrDeepensColourAndLiftsBlack) {
    Make(Cube());
    // A reference into the living volume, so each change below takes effect at the next draw. The
    // vignette is off so that it cannot shift the colours being measured.
    PostProcessVolume::ColorGrading& grading =
        Make(R"({"PostProcessVolume": {"vignette": {"enabled": false}}})")
            .Get<PostProcessVolume>()
            ->colorGrading;
    grading.saturation = -100;
    EXPECT_THAT(ColorAt(kMiddle), IsAt(Vec3::All(0.5f), 0.03f));
    grading.saturation = 50;
    // Half as much again of each channel's distance from the grey 0.5: 0.5 + 1.5 * 0.3 = 0.95, 0.5
    // - 1.5 * 0.1 = 0.35 and 0.5 - 1.5 * 0.3 = 0.05.
    EXPECT_THAT(ColorAt(kMiddle), IsAt({0.95f, 0.35f, 0.05f}, 0.03f));
    // Assigning the whole struct also puts saturation back to its default. The lift raises blue by
    // half of what it lacks to 1: 0.2 + 0.5 * 0.8 = 0.6.
    grading = {.lift = {0, 0, 0.5f}};
    EXPECT_THAT(ColorAt(kMiddle), IsAt(kOrange.WithZ(0.6f), 0.03f));
    grading.enabled = false;
    EXPECT_THAT(ColorAt(kMiddle), IsAt(kOrange, 0.03f));
}

TEST_F(GlRendererTest, ACameraWithAColourTargetShowsUprightOnAMaterial) {
    RenderTexture target(160, 90);
    // This camera films a scene of its own, 100 units away, where the main camera does not see it.
    Make(R"({"position": [100, 0, -20], "Camera": {"fieldOfView": 22, "backgroundColor": "#0000ff"}})")
        .Get<Camera>()
        ->target = target;
    Make(R"({"position": [103, 2, 0], "MeshRenderer": {"mesh": {"box": 3, "color": "#cc6633"}}})");
    // The quad about fills the main camera's view, so what lies at x = 103 for the other camera
    // shows near x = 3 here.
    Make(R"({"MeshRenderer": {"mesh": {"quad": [13.8, 7.8]}, "material": "unlit"}})")
        .Get<Renderer>()
        ->material()
        .SetTexture("_MainTex", target);
    EXPECT_THAT(ColorAt({3, 2, 0}), IsAt(kOrange, 0.04f));
    // The box would turn up here if the texture were upside down, and at the next point if it were
    // mirrored.
    EXPECT_THAT(ColorAt({3, -2, 0}), IsAt({0, 0, 1}, 0.04f));
    EXPECT_THAT(ColorAt({-3, 2, 0}), IsAt({0, 0, 1}, 0.04f));
}

TEST_F(GlRendererTest, ABackdropCoversTheSkyButNotWhatStandsBeforeIt) {
    Make(Cube());
    camera->backdrop = Make(R"({"Image": {"color": [1, 1, 1, 0.5]}})").Get<Graphic>();
    // Half white over the sky's 0.125 gives about 0.56, while the cube keeps its own colour.
    EXPECT_THAT(ColorAt(kCorner), IsAt(Lerp(kSky, kOne, 0.5f), 0.03f));
    EXPECT_THAT(ColorAt(kMiddle), IsAt(kOrange, 0.03f));
}

}  // namespace
}  // namespace karn
