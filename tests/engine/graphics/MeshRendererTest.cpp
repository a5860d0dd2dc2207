/*
 * Draws meshes in front of a black screen and checks which faces, depths and texture layers reach
 * the picture. Show puts a mesh and its material on a new object in the middle of the screen, and
 * Centre or ExpectPixels then looks at the result. Each test opens its window before it draws.
 * Tests that loop destroy their object and step a frame before the next one is shown.
 */
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderTexture.h"
#include "support/DrawingTest.h"

namespace {

class MeshRendererTest : public DrawingTest {
protected:
    /// At (640, 360), in front of a black screen.
    static Ref<MeshRenderer> Show(Mesh mesh, Asset<Material> material, Color color = Color::WHITE) {
        // The renderer finds its mesh through the filter, so both sit on the same object.
        const Ref<MeshFilter> filter = Spawn<MeshFilter>("mesh");
        filter->mesh = std::make_shared<Mesh>(std::move(mesh));
        filter->object->SetLocalPosition({640, 360});
        const Ref<MeshRenderer> renderer = filter->object->AddComponent<MeshRenderer>();
        renderer->material = std::move(material);
        renderer->color = color;
        return renderer;
    }

    static Asset<Material> WithCullMode(float mode) {
        auto material = std::make_shared<Material>();
        // As the cases of the first test show, 0 draws both sides, 1 leaves out the front and 2
        // the back.
        material->SetFloat("_CullMode", mode);
        return material;
    }

    /// A quad 100 units across at depth `z`, the whole of it showing one point of the texture.
    static void AddQuad(Mesh& mesh, float z, Vec2 uv) {
        // Indices count from the start of the whole mesh: the second quad begins at vertex 4 and
        // gets 4, 5, 6, 6, 7, 4.
        const int first = static_cast<int>(mesh.vertices.size());
        for (const Vec2 corner : {Vec2{50, 50}, Vec2{50, -50}, Vec2{-50, -50}, Vec2{-50, 50}}) {
            mesh.vertices.emplace_back(corner, z);
            // With the same uv at all four corners nothing is interpolated, so the quad has a
            // single colour.
            mesh.uv.push_back(uv);
        }
        for (const int index : {0, 1, 2, 2, 3, 0}) mesh.triangles.push_back(first + index);
    }

    Color32 Centre() { return Look().At(640, 360); }
};

}  // namespace

TEST_F(MeshRendererTest, LeavesOutTheFacesThatItsCullModeNames) {
    OpenWindow();
    struct Case {
        const char* what;
        std::optional<float> cullMode;
        float yaw;
        Vec2 scale;
        bool isShown;
    };
    // A yaw of 180 turns the back to the viewer. A scale of -1 also reverses the winding on the
    // screen, but a mirrored mesh still faces the viewer and must not be culled.
    const Case cases[] = {
        {"back culled, facing", 2, 0, {1, 1}, true},
        {"back culled, turned away", 2, 180, {1, 1}, false},
        {"back culled, mirrored and facing", 2, 0, {-1, 1}, true},
        {"no material culls the back", std::nullopt, 180, {1, 1}, false},
        {"front culled, facing", 1, 0, {1, 1}, false},
        {"front culled, turned away", 1, 180, {1, 1}, true},
        {"off, facing", 0, 0, {1, 1}, true},
        {"off, turned away", 0, 180, {1, 1}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Ref<MeshRenderer> renderer =
            Show(Mesh::Quad({200, 200}), test.cullMode ? WithCullMode(*test.cullMode) : nullptr, {1, 0, 0, 1});
        renderer->object->SetLocalYaw(test.yaw);
        renderer->object->SetLocalScale(test.scale);
        EXPECT_THAT(Centre(), Shows(test.isShown ? RED : BLACK));
        // A mesh left standing would cover the centre in the next case.
        renderer->object->Destroy();
        Step();
    }
}

TEST_F(MeshRendererTest, DrawsTheNearerFaceInFrontAsTheMeshTurns) {
    OpenWindow();
    // Two texels side by side have their centres at u = 0.25, here red, and u = 0.75, here green.
    Bitmap halves(2, 1);
    halves.At(0, 0) = RED;
    halves.At(1, 0) = GREEN;
    // Both quads wind the same way, so culling would remove them together at one of the two
    // angles.
    auto material = WithCullMode(0);
    material->SetTexture("_MainTex", Texture::Create(std::move(halves)));
    // Both listing orders are tried because with only one, drawing the triangles as listed could
    // give the right colour by chance.
    for (const bool isNearListedFirst : {true, false}) {
        SCOPED_TRACE(isNearListedFirst ? "near face listed first" : "near face listed last");
        Mesh mesh;
        // The smaller z is nearer. The red quad is at -20 and the green at 20 in both rounds; only
        // their places in the mesh change.
        AddQuad(mesh, isNearListedFirst ? -20 : 20, {isNearListedFirst ? 0.25f : 0.75f, 0.5f});
        AddQuad(mesh, isNearListedFirst ? 20 : -20, {isNearListedFirst ? 0.75f : 0.25f, 0.5f});
        const Ref<MeshRenderer> renderer = Show(std::move(mesh), material);
        EXPECT_THAT(Centre(), Shows(RED)) << "the red face is in front";
        // Half a turn swaps the depths, bringing the green quad from 20 to -20.
        renderer->object->SetLocalYaw(180);
        EXPECT_THAT(Centre(), Shows(GREEN)) << "turned half round, the green one is";
        renderer->object->Destroy();
        Step();
    }
}

TEST_F(MeshRendererTest, LaysItsPaintedCanvasOverItsPicture) {
    OpenWindow();
    const auto canvas = std::make_shared<RenderTexture>(20, 20);
    // The left half stays transparent, so the picture has to show through there.
    canvas->Clear(Color::CLEAR);
    // The right half, in the canvas's pixels.
    const Color blue{0, 0, 1, 1};
    const Vertex a{{10, 0}, {}, blue}, b{{20, 0}, {}, blue}, c{{20, 20}, {}, blue}, d{{10, 20}, {}, blue};
    canvas->DrawQuads({}, std::array{a, b, c, d});
    auto material = std::make_shared<Material>();
    material->SetTexture("_MainTex", Texture::Create(Bitmap(1, 1, WHITE)));
    material->SetTexture("_PaintTex", Texture::Showing(canvas));
    Show(Mesh::Quad({200, 200}), material);
    // The quad spans x from 540 to 740, so one canvas pixel covers 10 units and the paint begins
    // at 640. The points lie in the unpainted half, in the painted half and just outside the quad.
    ExpectPixels({{590, 360, WHITE}, {690, 360, BLUE}, {760, 360, BLACK}});
}

TEST_F(MeshRendererTest, ARevealingMaterialShowsItsSourceWhereItsCanvasHasAlpha) {
    OpenWindow();
    const auto canvas = std::make_shared<RenderTexture>(20, 20);
    canvas->Clear(Color::CLEAR);
    const Color white = Color::WHITE;
    const Vertex a{{10, 0}, {}, white}, b{{20, 0}, {}, white}, c{{20, 20}, {}, white}, d{{10, 20}, {}, white};
    canvas->DrawQuads({}, std::array{a, b, c, d});
    auto material = std::make_shared<Material>();
    // This program reads the two textures set below instead of "_MainTex" and "_PaintTex".
    material->program = DrawProgram::Reveal;
    material->SetTexture("_RenderTex", Texture::Showing(canvas));
    material->SetTexture("_SourceTex", Texture::Create(Bitmap(1, 1, GREEN)));
    Show(Mesh::Quad({200, 200}), material);
    // Where the canvas is clear the black screen remains. Where it is painted the green of the
    // source appears, not the white of the paint, so only the alpha of the canvas counts.
    ExpectPixels({{590, 360, BLACK}, {690, 360, GREEN}});
}
