/*
 * Checks Util's helpers for polygons, shaking, sprite materials, textures and picture files. Each
 * test makes its own small input, and the expected values can be worked out by hand.
 */
#include "engine/core/Time.h"
#include "engine/graphics/SpriteView.h"
#include "foundation/util/Util.h"
#include "support/EngineTest.h"

using namespace Tovan;

namespace {

using UtilToolsTest = EngineTest;

TEST_F(UtilToolsTest, APolygonHoldsItsLeftEdgeButNotItsRightOrItsNotch) {
    const std::vector<Vec2> notched{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
    const std::pair<Vec2, bool> cases[] = {
        {{0, 2}, true}, {{4, 2}, false}, {{2, 3}, false}, {{1, 1}, true}, {{-1, 1}, false}};
    for (const auto& [point, isInside] : cases) EXPECT_EQ(Util::IsInside(point, notched), isInside) << point.x;
    EXPECT_FALSE(Util::IsInside({0, 0}, std::vector<Vec2>()));
    // The two corners are the upper left and the lower right, so y falls from the first to the
    // second.
    EXPECT_TRUE(Util::IsInside({1, 1}, {0, 2}, {2, 0}));
}

TEST_F(UtilToolsTest, AShakeBegunInAPauseStillEndsWhereItBegan) {
    const Ref<SceneObject> tree = SceneObject::Create("tree"), fruit = SceneObject::Create("fruit");
    tree->SetLocalPosition({10, 20});
    // The shake is created while time stands still, and must still take the positions of this
    // moment as those to return to.
    Time::SetScale(0);
    Step();
    const Sequence shake = Util::Shake({tree, fruit});
    Time::SetScale(1);
    Wait(0.5);
    EXPECT_NE(fruit->LocalPosition(), Vec2(0));
    // Both objects are displaced by the same amount, so the distance between them stays as it was
    // before the shake.
    EXPECT_LT(glm::distance(tree->LocalPosition() - fruit->LocalPosition(), {10, 20}), 0.01);

    // Losing one of its objects halfway must neither break the shake nor keep the other from
    // returning exactly.
    fruit->Destroy();
    Wait(0.6);
    EXPECT_FALSE(shake.IsAlive());
    EXPECT_EQ(tree->LocalPosition(), Vec2(10, 20));
}

TEST_F(UtilToolsTest, TheTwoMaterialsBlackenAndRestoreASprite) {
    const Ref<SpriteView> view = Spawn<SpriteView>();
    Util::SetImageBlack(view);
    EXPECT_EQ(view->material->Tint(), Color::BLACK);
    Util::SetImageOrigin(view);
    EXPECT_EQ(view->material->Tint(), Color::WHITE);
}

TEST_F(UtilToolsTest, TexturesAreAveragedAndCopiedByRegion) {
    Bitmap ramp(4, 1);
    for (int x = 0; x < 4; ++x) ramp.At(x, 0) = {uint8_t(x * 60), 0, 0, 255};
    const Asset<Texture> source = Texture::Create(ramp);
    const auto reds = [](const Asset<Texture>& texture) {
        std::vector<int> values;
        for (const Color32 pixel : texture->Pixels().Pixels()) values.push_back(pixel.r);
        return values;
    };
    // The values fit a sample at i * 4 / width - 0.5, held at 0 on the left and mixed from the two
    // neighbours. For width 2, pixel 1 reads at 1.5, between 60 and 120, which gives 90; for width
    // 8, pixel 2 reads at 0.5, which gives 30.
    EXPECT_THAT(reds(Util::ResizeTexture(source, {2, 1})), ElementsAre(0, 90));
    EXPECT_THAT(reds(Util::ResizeTexture(source, {8, 1})), ElementsAre(0, 0, 30, 60, 90, 120, 150, 180));

    const Asset<Texture> clone = Util::GetClone(source);
    // Pixels 2 and 3 land at the clone's left end, while its right half keeps its old values. The
    // unchanged source shows that the clone has pixels of its own.
    Util::CopyTexture(source, Rect::FromCorner({2, 0}, {2, 1}), clone);
    EXPECT_THAT(reds(clone), ElementsAre(120, 180, 120, 180));
    EXPECT_THAT(reds(source), ElementsAre(0, 60, 120, 180));
}

TEST_F(UtilToolsTest, PictureFilesThatAreOddlyNamedOrBrokenGiveNothing) {
    // The name is the last part of the address, query included, and it counts only if it contains
    // .png; an earlier part that does is not enough.
    EXPECT_EQ(Util::get_img_name("http://host/ads/egg.png?v=2"), "egg.png?v=2");
    EXPECT_EQ(Util::get_img_name("http://host/egg.jpg"), "");
    EXPECT_EQ(Util::get_img_name("egg.png/more"), "");

    // The file begins like a PNG but stops within the signature, so it exists and still cannot be
    // decoded.
    dataFolder.Write("broken.png", "\x89PNG\r\n");
    EXPECT_FALSE(Util::get_texture(dataFolder.Path() + "/broken.png"));
    EXPECT_FALSE(Util::get_texture(dataFolder.Path() + "/absent.png"));
}

}  // namespace
