/*
 * Builds meshes from JSON records and checks their volume, placement and colours, and that faulty
 * records are refused. MeshOf stores a record under a new name and loads it through the usual
 * path. VolumeOf then tests closedness and winding together, because a hole or a triangle facing
 * the wrong way changes the sum.
 */
#include "engine/graphics/mesh.h"

#include "engine/content/value.h"
#include "support/engine_test.h"

namespace karn {
namespace {

class MeshTest : public EngineTest {
protected:
    const Mesh& MeshOf(const std::string& json) {
        // A new name for each record keeps one load from returning an earlier mesh. The first is
        // "mesh1".
        const std::string name = Format("mesh{}", ++_count);
        Provide(Format("meshes/{}.json", name), json);
        return Load<Mesh>(name);
    }

private:
    int _count = 0;
};

/// Comes out right only for a closed surface whose every triangle faces outward.
float VolumeOf(const Geometry& shape) {
    float volume = 0;
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
        const auto corner = [&](size_t k) {
            // Each triangle adds the signed volume of the tetrahedron it forms with the origin.
            // The shift does not change the sum for a closed surface, but without it a missing
            // face in a plane through the origin would add zero and go unnoticed.
            return shape.vertices[shape.indices[i + k]].position + Vec3{3, 5, 7};
        };
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(MeshTest, ShapesAreClosedAndFaceOutward) {
    // The volumes are those of the faceted shapes. A cylinder of radius 1 with 4 sides has a
    // square section of area 2, so at height 2 it holds 4. The extruded outline is 3 by 2 with a
    // notch of 1, area 5, times depth 2. A mirrored or negatively scaled shape must have its
    // triangles turned round again, or its volume would come out negative.
    const std::pair<const char*, float> volumes[]{
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": 2, "bevel": 0.5})", 5.667f},
        {R"({"box": [2, 3, 2], "taper": 0})", 4},
        {R"({"box": 1, "position": [2, 0, 0], "mirror": true, "repeat": 3, "step": [0, 2, 0]})", 6},
        {R"({"cylinder": [1, 2], "sides": 4})", 4},
        {R"({"lathe": [[1, 2], [1, 0]], "sides": 1, "sweep": 90})", 1},
        {R"({"sphere": 1, "sides": 64})", 4.17f},
        {R"({"torus": [2, 0.5], "sides": 64})", 6.27f},
        {R"({"crystal": [1, 3], "sides": 4})", 2},
        {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 2], [3, 2], [3, 0]], "depth": 2})", 10},
        {R"({"plan": [[0, 0], [2, 0], [0, 2]], "scale": [-1, 1, 1]})", 2},
        {R"({"arch": [2, 3, 1], "sides": 2})", 5},
        {R"({"tube": [[0, 0, 0, 1], [0, 3, 0]], "sides": 4})", 6},
    };
    for (const auto& [json, volume] : volumes)
        EXPECT_NEAR(VolumeOf(MeshOf(json).geometry()), volume, 0.02f) << json;
}

TEST_F(MeshTest, PartsArePosedCopiedAndColouredByTheirGroup) {
    Provide("meshes/post.json", R"({"box": [1, 4, 1], "anchor": "bottom"})");
    // The copy is placed at x = 10, turned by 90 degrees and doubled. The turn carries the parts'
    // z of 3 over to x, so their centre is at 10 + 3 * 2 = 16, and the post becomes 2 wide and 8
    // high.
    const Mesh& mesh = MeshOf(R"({"color": "wall*0.5", "at": [[10, 0, 0, 90, 2]], "parts": [
        {"mesh": "post", "position": [0, 0, 3]}, {"box": 1, "position": [0, 1, 3], "color": "#ff0000"}]})");
    EXPECT_THAT(mesh.bounds().min(), IsAt({15, 0, -1}));
    EXPECT_THAT(mesh.bounds().max(), IsAt({17, 8, 1}));
    // The post names no colour and takes the group's. The red box, which comes last, keeps its
    // own.
    EXPECT_EQ(mesh.geometry().vertices.front().paint, Paint::Wall);
    EXPECT_EQ(mesh.geometry().vertices.front().color, kGrey);
    EXPECT_EQ(mesh.geometry().vertices.back().color, (Color{1, 0, 0}));
}

TEST_F(MeshTest, FaultyRecordsAreRefused) {
    for (const char* json :
         {R"({"mesh": "mesh1"})", "{}", R"({"box": 1, "sphere": 1})", R"({"sphere": 1, "sides": 0})",
          R"({"lathe": []})", R"({"extrude": [[0, 0]]})", R"({"tube": [[0, 0, 0], [1, 1, 1]]})",
          R"({"box": 1, "color": "wal"})", R"({"box": 1, "at": [[1]]})", R"({"box": 1, "ring": 1000000})",
          R"({"parts": [], "repeat": 2000000000})",
          R"({"parts": [{"box": 1, "ring": 9000}, {"box": 1, "ring": 9000}]})",
          R"({"parts": [{"bocks": 1}]})"}) {
        EXPECT_THROW(MeshOf(json), ContentError) << json;
    }
}

}  // namespace
}  // namespace karn
