/*
 * Checks the state behind the game's look: light rigs, flip books, sliding masks, mesh sets,
 * pooled objects, the glow pass and the water's depth texture. Tests that need a level play a
 * small one, while others only boot or register the game and make the object in question from
 * JSON. They then advance time and read lights, materials, cameras and global textures, so no
 * rendered image is compared.
 */
#include "engine/content/template.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/graphics/picture.h"
#include "game/core/look/animated_texture.h"
#include "game/core/look/light_manager.h"
#include "game/core/look/mesh_selector.h"
#include "game/core/look/post_process.h"
#include "game/core/look/scrollable_texture.h"
#include "game/core/object_pool.h"
#include "game/game.h"
#include "support/game_test.h"

namespace karn {
namespace {

using Looks = GameTest;

TEST_F(Looks, OnlyTheLevelsRigIsLitAndItBlendsDarkAndBack) {
    PlayLevel(R"({"envType": "Lab", "entrance": {"template": "exits/entrance"}})");
    LightManager& lights = LightManager::Instance();
    Ref<Object> rig;
    for (const LightManager::EnvLight& entry : lights.envLights) {
        EXPECT_EQ(entry.globalLight->activeByItself(), entry.envType == EnvType::Lab);
        if (entry.envType == EnvType::Lab) rig = entry.globalLight;
    }
    const Light& sun = *LightManager::GetAllLights(*rig).front();
    // Kept before the blend starts, because the blend changes the intensity of the light itself.
    const float authored = sun.intensity;

    lights.ToMagicLight(true, 1);
    RunSeconds(0.5f);
    // Half of a one-second blend has passed, so half of the intensity is left.
    EXPECT_NEAR(sun.intensity, authored / 2, 0.01f);
    RunSeconds(0.6f);
    // The rig is switched off only when the blend is over, here after 1.1 seconds.
    EXPECT_FALSE(rig->activeByItself());
    lights.ToNormalLight(true, 1);
    RunSeconds(1.1f);
    EXPECT_TRUE(rig->activeByItself());
    EXPECT_FLOAT_EQ(sun.intensity, authored);

    // By now the glow cameras have their targets, at twice the canvas.
    EXPECT_EQ(GetGlobalTexture("_GlowTex")->height(), 2160);
    EXPECT_TRUE(GetGlobalTexture("_GlowDepth"));
}

TEST_F(Looks, AFlipBookRestsOnItsLastFrameEvenAfterLongFrames) {
    Boot();
    AnimatedTextureController& book =
        *Make(R"({"AnimatedTextureController": {"_material": {"shader": "Shadow"}, "textureAnimations": [
        {"Name": "Reach", "FrameRate": 30, "Textures": ["story/hand_shadow_0", "story/hand_shadow_1", "story/hand_shadow_2"]}]}})")
             .Get<AnimatedTextureController>();
    int completions = 0;
    book.OnAnimaionComplete = {&book, [&] { ++completions; }};
    // Three starts give two completions: a plain start of the clip that is already current does
    // not replay it, a forced one does.
    for (const bool force : {false, false, true}) {
        force ? book.ForceStartAnimation("reach") : book.StartAnimation("reach");
        // Three textures at 30 a second last 0.1 seconds, so a single one of these frames spans
        // the whole clip. The book must still stop at the last texture. The clip is named "Reach"
        // but started as "reach", so case does not matter.
        RunFrames(10, 0.1f);
        EXPECT_EQ(book._material->GetTexture("_ShadowTex")->name(), "hand_shadow_2");
    }
    EXPECT_EQ(completions, 2);
}

TEST_F(Looks, AGlowMaskSlidesHalfAUnitEachWay) {
    Boot();
    ScrollableTexture& slide =
        *Make(R"({"ScrollableTexture": {"scrollableMaterial": {}}})").Get<ScrollableTexture>();
    for (const bool on : {true, false}) {
        slide.SetEnabled(on, true);
        RunSeconds(1);
        // The second round starts from the 0.5 that the first one left and has to slide back to 0.
        EXPECT_NEAR(slide.scrollableMaterial->GetTextureOffset("_GlowMaskTex").y, on ? 0.5f : 0, 0.02f);
    }
}

TEST_F(Looks, AMeshSelectorFindsItsSetsByNameAndFallsBackToTheFirst) {
    Boot();
    Object& prop = Make(
        R"({"MeshSelector": {}, "children": [{"name": "Mesh", "children": [{"name": "Lab"}, {"name": "garden"}]}]})");
    MeshSelector& selector = *prop.Get<MeshSelector>();
    selector.AutoFill();
    for (const EnvType env : {EnvType::Lab, EnvType::Tree}) {
        selector.UpdateMesh(env);
        EXPECT_EQ(prop.FindChild("Mesh/Lab")->activeByItself(), env == EnvType::Lab);
        // Tree has no child of its own and must show garden. Lab comes first among the children,
        // so the fallback does not follow their order.
        EXPECT_EQ(prop.FindChild("Mesh/garden")->activeByItself(), env != EnvType::Lab);
    }
}

TEST_F(Looks, ThePoolHandsOutWhatCameBackLast) {
    Provide("templates/puff.json", "{}");
    ObjectPool& pool = NewObject("pool").Add<ObjectPool>();
    const auto take = [&](float delay) {
        return &pool.GetInstance(Load<Template>("puff"), {1, 2, 3}, kZero, delay);
    };
    // A delay of 2 or 1 sends the object back after that many seconds; the one taken with -1 stays
    // out.
    const Object* late = take(2);
    const Object* early = take(1);
    const Object* kept = take(-1);
    RunSeconds(3);
    EXPECT_FALSE(late->activeByItself());
    EXPECT_TRUE(kept->activeByItself());
    // The object called early came back after one second and late after two, so late is handed out
    // first. The five calls share three objects.
    EXPECT_EQ(take(-1), late);
    EXPECT_EQ(take(-1), early);
    EXPECT_EQ(pool.object().childCount(), 3);
}

TEST_F(Looks, TheGlowPassIsSetUpEverywhereButOnAndroid) {
    for (const bool android : {false, true}) {
        // Set before the level is played, so that the pass is set up for the chosen platform.
        host.isAndroid = android;
        PlayLevel(R"({"entrance": {"template": "exits/entrance"}})");
        driver->Wait(1.5f);
        const PostProcess& pass = *FindAll<PostProcess>().at(0);
        EXPECT_EQ(Camera::Main(), pass.object().Get<Camera>());
        EXPECT_EQ(!Camera::Main()->imageMaterial(), android);
        EXPECT_EQ(!pass.glowCamera->target, android);
        // On Android the glow target is empty, so this also demands that no glow texture of the
        // first round is still set.
        EXPECT_EQ(GetGlobalTexture("_GlowTex").get(), pass.glowCamera->target.get());
        EXPECT_EQ(GetGlobalTexture("_GlowDepth").get(), pass.glowDepthCamera->target.get());
    }
}

TEST_F(Looks, WaterKeepsTheToonCamerasDepthOnUntilItIsDestroyed) {
    RegisterGame();
    DestroyNow(Make(R"({"TempWaterController": {}})"));  // with no such camera, nothing happens

    // The toon component is disabled here, yet the water must find its camera all the same.
    const Camera& camera =
        *Make(R"({"Camera": {}, "TempToonShaderCamera": {"enabled": false}})").Get<Camera>();
    EXPECT_FALSE(camera.depthTexture);
    Object& water = Make(R"({"TempWaterController": {}})");
    EXPECT_TRUE(camera.depthTexture);
    // Hiding the water is not enough to turn the depth off again; only its destruction does that.
    water.SetActive(false);
    EXPECT_TRUE(camera.depthTexture);
    DestroyNow(water);
    EXPECT_FALSE(camera.depthTexture);
}

}  // namespace
}  // namespace karn
