/*
 * Draws small scenes and compares single pixels with the colours expected there, so fills, drawing
 * order and button tints are judged by what reaches the screen. Scenes come from inline YAML; the
 * tests then change the components they find and draw again. Pixel y runs upwards here: a fill
 * from the bottom shows the points at 175 and hides the one at 225.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "support/DrawingTest.h"

namespace {

using ImageTest = DrawingTest;

TEST_F(ImageTest, AFillShowsTheRightQuartersWithoutMovingThePicture) {
    LoadScene(R"(
- {name: image, position: [200, 200], Image: {sprite: quarters#it, type: Filled}, RectTransform: {size: [200, 100]}}
)");
    // The image spans x 100 to 300 and y 150 to 250. Radial sweeps are measured as if it were
    // square: 0.85 covers 306 degrees, and the blue point, at 315 on a square but about 297 on
    // this 2:1 rectangle, must still be hidden.
    const struct {
        ImageFill fill;
        bool red, green, blue;
    } cases[] = {
        {{FillMethod::Horizontal, FillOrigin::Left, true, 0.5f}, true, false, true},
        {{FillMethod::Horizontal, FillOrigin::Right, true, 0.4f}, false, true, false},
        {{FillMethod::Vertical, FillOrigin::Bottom, true, 0.4f}, true, true, false},
        {{FillMethod::Vertical, FillOrigin::Top, true, 0.5f}, false, false, true},
        {{FillMethod::Radial360, FillOrigin::Top, true, 0.4f}, false, true, false},
        {{FillMethod::Radial360, FillOrigin::Top, true, 0.85f}, true, true, false},
        {{FillMethod::Radial360, FillOrigin::Left, false, 0.15f}, true, false, false},
        {{FillMethod::Radial360, FillOrigin::Top, true, 0}, false, false, false},
        {{FillMethod::Radial360, FillOrigin::Top, true, 1}, true, true, true},
    };
    const Ref<Image> image = Find<Image>("image");
    for (const auto& [fill, red, green, blue] : cases) {
        SCOPED_TRACE(fmt::format("{} from {}, {}", ToString(fill.method), ToString(fill.origin), fill.amount));
        image->fillMethod = fill.method;
        image->fillOrigin = fill.origin;
        image->fillClockwise = fill.clockwise;
        image->SetFillAmount(fill.amount);
        ExpectPixels(
            {{150, 175, red ? RED : BLACK}, {250, 175, green ? GREEN : BLACK}, {150, 225, blue ? BLUE : BLACK}});
    }
}

TEST_F(ImageTest, SortsAmongSpritesShortensWhenSlicedAndShowsItsButtonsState) {
    LoadScene(R"(
- name: canvas
  Canvas: {order: 1}
  Image: {color: [0, 0, 1]}
  children:
    - name: bar
      position: [200, 200]
      Image: {sprite: quarters#it, type: Sliced, fillAmount: 0.5}
      RectTransform: {size: [200, 100]}
    - name: button
      position: [600, 200]
      Image: {sprite: white#it}
      Button: {interactable: false, disabledColor: [0, 1, 0]}
    - {name: photo, position: [800, 200], RawImage: {uvRect: [0.5, 0, 0.5, 1]}}
- {name: over, position: [400, 200], SpriteView: {sprite: white#it, order: 2}}
- {name: under, position: [400, 500], SpriteView: {sprite: white#it}}
)");
    Bitmap photo(200, 100, RED);
    photo.Paste(Bitmap(100, 100, GREEN), 100, 0);
    Find<RawImage>("photo")->texture = Texture::Create(photo);
    ExpectPixels({{400, 200, WHITE}, {400, 500, BLUE}, {1279, 719, BLUE}});
    // A sliced image is squeezed where a filled one is cut: at 0.5 the bar ends at x 200 with red
    // and green both inside its 100 units, and 225 shows the canvas.
    ExpectPixels({{125, 175, RED}, {175, 175, GREEN}, {225, 175, BLUE}});
    // The raw image is given no size and takes that of the part it shows: half of 200 pixels, so
    // 750 to 850.
    ExpectPixels({{600, 200, GREEN}, {755, 200, GREEN}, {745, 200, BLUE}});

    Find<Button>("button")->SetInteractable(true);
    ExpectPixels({{600, 200, WHITE}});
}

}  // namespace
