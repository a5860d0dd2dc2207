/*
 * Checks textures, sprites and the uploading of their pages by two measures: the pixels that a
 * look at the screen returns and the counters in Graphics::Stats(). Most tests write sprites and
 * scenes as files, open a window, let some frames pass and take the counters as a baseline. They
 * then step frames or load a scene and compare the growth of the counters with the size of the
 * picture, so that an extra or missing upload fails even where the screen looks right.
 */
#include <initializer_list>
#include <string>
#include <thread>

#include <fmt/core.h>

#include "engine/graphics/DeferredPictures.h"
#include "engine/graphics/PageStreamer.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteView.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Scenes.h"
#include "support/DrawingTest.h"

namespace {

class TextureTest : public DrawingTest {
protected:
    // Returns the view, so that a test can scale it or take its sprite away later. The position is
    // where the pivot lands: with a pivot of {0, 0}, texture pixel (12, 22) of a sprite shown at
    // {100, 100} is screen pixel (112, 122).
    static Ref<SpriteView> Show(Asset<Sprite> sprite, Vec2 position) {
        const auto view = Spawn<SpriteView>();
        view->sprite = std::move(sprite);
        view->object->SetPosition(position);
        return view;
    }

    /// The scene "NAME.scene.yaml": an object for each sprite, named after it, that shows "SPRITE#it" in the middle.
    void WriteCentredScene(const std::string& name, std::initializer_list<std::string_view> sprites) const {
        std::string yaml;
        for (const std::string_view sprite : sprites) {
            // Doubled braces are literal ones to fmt, and {0} serves twice, as the object's name
            // and as the sprite's.
            yaml += fmt::format("- {{name: {0}, position: [640, 360], SpriteView: {{sprite: {0}#it}}}}\n", sprite);
        }
        WriteContent(name + ".scene.yaml", yaml);
    }
};

}  // namespace

TEST_F(TextureTest, ApplyUploadsOnlyTheBlockThatChanged) {
    const auto cover = Texture::Create(Assets::Load<Texture>("quarters#it")->Pixels());
    Show(Sprite::Create(cover, {0, 0}), {100, 100});
    ExpectPixels({{112, 122, RED}, {175, 125, GREEN}});
    const size_t before = Graphics::Stats().bytesUploaded;

    cover->SetPixels({10, 20, 4, 3}, std::vector(12, Color::WHITE.WithAlpha(0.5f)));
    cover->SetPixel(14, 20, Color::WHITE);
    // Lies outside the texture, so it is ignored and must not stretch the changed block.
    cover->SetPixel(-1, 500, Color::WHITE);
    ExpectPixels({{112, 122, RED}});
    cover->Apply();
    // Writing replaces pixels instead of blending into them: half white over the black screen
    // gives 128, with no red left. The red at (114, 121) lies inside the uploaded rectangle but
    // was never written.
    ExpectPixels({{112, 122, {128, 128, 128}}, {114, 120, WHITE}, {114, 121, RED}});
    // The 4 by 3 block and the pixel to the right of its top row go up as the one rectangle around
    // both, x 10 to 14 and y 20 to 22.
    EXPECT_EQ(Graphics::Stats().bytesUploaded - before, 5 * 3 * sizeof(Color32));

    // The texture is 100 wide and this block would end at 101. Unlike a single pixel, a block that
    // does not fit throws, and so does one with too few colours, 3 for 4 pixels below.
    EXPECT_THROW(cover->GetPixels({98, 0, 3, 1}), std::out_of_range);
    EXPECT_THROW(cover->SetPixels({0, 0, 2, 2}, std::vector<Color>(3)), std::out_of_range);
}

TEST_F(TextureTest, OneDrawnWhereWrittenSendsOnlyThatAndAPixelAround) {
    const auto sheet = Texture::CreateDrawnWhereWritten(200, 100);
    sheet->SetPixels({10, 20, 4, 3}, std::vector(12, Color::WHITE));
    sheet->Apply();
    Look();
    // Taken after a look at which nothing showed the sheet yet, so the upload counted below is the
    // one its first drawing causes.
    const size_t before = Graphics::Stats().bytesUploaded;
    Show(Sprite::Create(sheet, {0, 0}), {100, 100});
    ExpectPixels({{110, 120, WHITE}, {113, 122, WHITE}});
    // The 4 by 3 block with one pixel on each side is 6 by 5, far less than the whole 200 by 100.
    EXPECT_EQ(Graphics::Stats().bytesUploaded - before, 6 * 5 * sizeof(Color32));

    // A pixel in the bottom left corner: its surroundings would be 3 by 3, but the left and lower
    // edges cut them to 2 by 2.
    sheet->SetPixel(0, 99, Color::WHITE);
    sheet->Apply();
    ExpectPixels({{100, 199, WHITE}, {113, 122, WHITE}});
    EXPECT_EQ(Graphics::Stats().bytesUploaded - before, (6 * 5 + 2 * 2) * sizeof(Color32)) << "within the texture";
}

TEST_F(TextureTest, ASimulationDecodesOnlyWhatItReads) {
    WriteSprite("glass", Bitmap(4, 4, {255, 0, 0, 128}));
    // Spoils the page but not the sprite's description, so the size can still be read, while any
    // decoding of the page reports an error.
    WriteContent("white.0.png", "broken");
    LoadScene("- {name: it, SpriteView: {sprite: white#it}}");
    EXPECT_EQ(Find<SpriteView>("it")->sprite->Size(), Vec2(100, 100));
    // (9, 9) lies beyond the 4 by 4 bitmap and still gives its colour. Red stays 255 beside an
    // alpha of 128, so the colour is not multiplied by its alpha.
    EXPECT_EQ(Assets::Load<Texture>("glass#it")->GetPixel(9, 9), Color::FromBytes(255, 0, 0, 128));
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // Brings the sprite into view; drawing is the first thing that needs its pixels, so the error
    // appears only now.
    Find("it")->SetPosition({100, 100});
    Look();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("white.0.png")));
}

TEST_F(TextureTest, AWindowThatIsExpectedHasTheFirstScenesPagesDecodedWhileItOpens) {
    // Red and blue apart: decoded before the window's channel order was known, they would come out swapped.
    constexpr Color32 SKY{70, 160, 230, 255};
    WriteSprite("sky", Bitmap(1920, 1080, SKY), 1.5f);
    WriteCentredScene("First", {"sky"});
    // Must come before the load: the pages are decoded for this size while no window exists yet.
    Graphics::ExpectWindow({640, 360});
    Scenes::Load("First");
    engine->AwaitBackgroundWork();
    WriteContent("sky.0.png", "broken");  // too late to be read

    OpenWindow(640, 360);
    ExpectPixels({{0, 0, SKY}, {639, 359, SKY}});
    // The file has 1920 by 1080 pixels, nine times as many as the window, so a page decoded at the
    // file's density would break the upper bound.
    constexpr size_t PAGE = 640 * 360 * sizeof(Color32);
    EXPECT_THAT(Graphics::Stats().bytesUploaded, AllOf(testing::Ge(PAGE), testing::Lt(2 * PAGE)))
        << "at the window's density, not the file's";
}

TEST_F(TextureTest, AHeldSceneIsUploadedOverFramesAtTheDisplaysDensityAndFreedWithIt) {
    for (const char* name : {"one", "two"}) WriteSprite(name, Bitmap(1920, 1080, GREEN), 1.5f);
    WriteCentredScene("Held", {"one", "two"});
    OpenWindow();
    // Lets uploads that come with the window finish, so that they do not count towards the scene.
    Step(20);
    const GraphicsStats before = Graphics::Stats();
    constexpr size_t PAGE = 1280 * 720 * sizeof(Color32);

    // A frame may overrun the upload budget by up to one row.
    constexpr size_t ROW = 1280 * sizeof(Color32);

    const auto load = Scenes::Load("Held");
    load->AllowActivation(false);
    size_t uploaded = 0;
    int frames = 0;
    // The limit of 100 frames makes a stalled upload fail the test instead of hanging it.
    for (; uploaded < 2 * PAGE && frames < 100; ++frames) {
        Step();
        const size_t now = Graphics::Stats().bytesUploaded - before.bytesUploaded;
        EXPECT_LE(now - uploaded, PageStreamer::UPLOAD_BUDGET + ROW);
        uploaded = now;
    }
    EXPECT_EQ(uploaded, 2 * PAGE);
    // Both pages divided by the most that one frame may send gives the fewest frames possible.
    EXPECT_GE(frames, int(2 * PAGE / (PageStreamer::UPLOAD_BUDGET + ROW)));
    Step();
    EXPECT_EQ(Graphics::Stats().bytesUploaded - before.bytesUploaded, 2 * PAGE);
    load->AllowActivation(true);
    Step();
    ExpectPixels({{0, 0, GREEN}, {1279, 719, GREEN}});
    EXPECT_EQ(Graphics::Stats().bytesUploaded - before.bytesUploaded, 2 * PAGE);

    LoadScene("[]");
    EXPECT_EQ(Graphics::Stats().liveTextures, before.liveTextures);
}

TEST_F(TextureTest, RoomForThePageThatUploadsNextIsMadeBetweenFrames) {
    for (const char* name : {"one", "two", "three"}) WriteSprite(name, Bitmap(1280, 720, GREEN));
    WriteCentredScene("Held", {"one", "two", "three"});
    OpenWindow();
    Step(20);
    const GraphicsStats before = Graphics::Stats();
    // Texture memory taken since the baseline, which counts a page's room as soon as it is made,
    // however little of it is filled.
    const auto held = [&] { return Graphics::Stats().textureBytes - before.textureBytes; };
    constexpr size_t PAGE = 1280 * 720 * sizeof(Color32);

    Scenes::Load("Held")->AllowActivation(false);
    // All three pages are decoded before the first frame, so only the making of room can hold them
    // back.
    engine->AwaitBackgroundWork();
    engine->Frame(0.02);
    EXPECT_EQ(held(), 0) << "a page that arrived in a frame waits for the time after it";
    for (int frame = 0; frame < 60; ++frame) {
        engine->BetweenFrames();
        const size_t sent = Graphics::Stats().bytesUploaded - before.bytesUploaded;
        // Whole pages sent plus the one under way: with one and a half pages sent, at most two may
        // be held.
        EXPECT_LE(held(), (sent / PAGE + 1) * PAGE) << "room for the page that uploads, and no more";
        const size_t withRoom = held();
        engine->Frame(0.02);
        EXPECT_EQ(held(), withRoom) << "no room is made in a frame";
    }
    EXPECT_EQ(held(), 3 * PAGE);
}

TEST_F(TextureTest, ASceneShownBeforeItsPagesHaveArrivedTakesTheRestAtOnce) {
    WriteSprite("one", Bitmap(1280, 720, GREEN));
    WriteCentredScene("Held", {"one"});
    OpenWindow();
    Step(20);
    const size_t before = Graphics::Stats().bytesUploaded;

    const auto load = Scenes::Load("Held");
    load->AllowActivation(false);
    Step();
    // One frame's budget is less than the page, so the scene is activated with its picture only
    // partly sent.
    EXPECT_LT(Graphics::Stats().bytesUploaded - before, 1280 * 720 * sizeof(Color32));
    load->AllowActivation(true);
    Step();
    ExpectPixels({{0, 0, GREEN}, {1279, 719, GREEN}});
    // More frames must not send again what the activation already completed; the total stays at
    // exactly one page.
    Step(5);
    EXPECT_EQ(Graphics::Stats().bytesUploaded - before, 1280 * 720 * sizeof(Color32));
}

TEST_F(TextureTest, AnotherSceneStaysUntilTheNextOnesPagesHaveArrived) {
    WriteSprite("one", Bitmap(1280, 720, GREEN));
    WriteSprite("two", Bitmap(1280, 720, RED));
    WriteCentredScene("Held", {"one"});
    OpenWindow();
    LoadScene("- {name: two, position: [640, 360], SpriteView: {sprite: two#it}}");
    Step(20);
    const size_t before = Graphics::Stats().bytesUploaded;
    constexpr size_t PAGE = 1280 * 720 * sizeof(Color32);

    Scenes::Load("Held");
    Step(3);
    // Three frames are too few for the page, so the old scene must still be the one on the screen.
    ExpectPixels({{0, 0, RED}, {1279, 719, RED}});
    int frames = 3;
    for (; Scenes::Current() != "Held" && frames < 100; ++frames) Step();
    EXPECT_GE(frames, int(PAGE / (PageStreamer::UPLOAD_BUDGET + 1280 * sizeof(Color32))));
    ExpectPixels({{0, 0, GREEN}, {1279, 719, GREEN}});
    EXPECT_EQ(Graphics::Stats().bytesUploaded - before, PAGE) << "nothing is sent twice";
}

TEST_F(TextureTest, PagesAreReloadedSharperWhenTheScreenGrows) {
    WriteSprite("fine", Bitmap(300, 300, RED), 1.5f);
    // At half a screen pixel per unit, the sprite of 300 / 1.5 = 200 units needs only 100 by 100
    // pixels.
    Screen::SetSize(1280, 360);  // shown 360 pixels high, as in a window of half the size
    OpenWindow();
    Show(Assets::Load<Sprite>("fine#it"), {640, 360});
    Step(20);
    const size_t coarse = Graphics::Stats().textureBytes;

    Screen::SetSize(1280, 720);
    // The sharper page is decoded in the background in real time, hence the sleep. A change in
    // memory alone is not enough to stop, since the new page may have its room but not yet all its
    // pixels.
    for (int tries = 0; tries < 5000 && (Graphics::Stats().textureBytes == coarse || PageStreamer::IsUploading());
         ++tries) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(Graphics::Stats().textureBytes - coarse, (200 * 200 - 100 * 100) * sizeof(Color32));
    ExpectPixels({{640, 360, RED}});
}

TEST_F(TextureTest, ThinLinesDrawnSmallStayEven) {
    Bitmap stripes(400, 400);
    // Every other column is white and the rest stay clear, so an even average over black is 128.
    // At a scale of 0.3 a screen pixel spans over three columns, and picking single ones would
    // give uneven bands.
    for (int x = 0; x < 400; x += 2) stripes.Paste(Bitmap(1, 400, WHITE), x, 0);
    WriteSprite("stripes", stripes);
    Show(Assets::Load<Sprite>("stripes#it"), {640, 360})->object->SetLocalScale(0.3f);
    const Bitmap picture = Look().Cropped({600, 360, 80, 1});
    EXPECT_THAT(std::vector(picture.Pixels().begin(), picture.Pixels().end()), Each(Shows(Color32{128, 128, 128})));
}

TEST_F(TextureTest, AMostlyEmptySpriteIsDrawnOnlyWhereItHasPixels) {
    Bitmap frame(1280, 720, RED);
    // Clears all but a border 50 wide, which leaves 190,000 of 921,600 pixels, about a fifth. The
    // lone white pixel set next must survive in the coverage too.
    frame.Paste(Bitmap(1180, 620), 50, 50);
    frame.At(700, 400) = WHITE;
    WriteSprite("frame", frame);
    OpenWindow();
    const auto sprite = Assets::Load<Sprite>("frame#it");
    Show(sprite, {640, 360});

    float drawn = 0;
    for (const SpritePart& part : sprite->Coverage()) drawn += part.area.Width() * part.area.Height();
    EXPECT_THAT(drawn / (1280 * 720), AllOf(testing::Gt(0), testing::Lt(0.5f)));
    // The sprite fills the screen exactly, so both pictures can be compared pixel by pixel, and a
    // part cut too tightly shows.
    const Bitmap picture = Look();
    EXPECT_TRUE(std::equal(frame.Pixels().begin(), frame.Pixels().end(), picture.Pixels().begin(), IsNear));
}

TEST_F(TextureTest, TheSolidInsideOfASoftSpriteLooksTheSameWithoutBlending) {
    constexpr Color32 HALF_BLUE{0, 0, 255, 128}, CLEAR{};
    Bitmap pond(900, 600, HALF_BLUE);
    pond.Paste(Bitmap(820, 520, GREEN), 40, 40);
    // A small hole in the green: a solid part that covered it would be drawn without blending and
    // hide the white behind.
    pond.Paste(Bitmap(8, 8, CLEAR), 446, 296);
    WriteSprite("pond", pond);
    OpenWindow();
    // The 100 by 100 white sprite stretched over the whole screen, so that blending and its
    // absence look different.
    Show(Assets::Load<Sprite>("white#it"), {640, 360})->object->SetLocalScale({12.8f, 7.2f});
    const auto sprite = Assets::Load<Sprite>("pond#it");
    const auto view = Show(sprite, {640, 360});

    EXPECT_THAT(sprite->Coverage(), testing::Contains(testing::Field(&SpritePart::isSolid, true)));
    const Bitmap picture = Look().Cropped({190, 60, 900, 600});
    const auto overWhite = [](Color32 pixel) {
        // Blends one channel over white: for half blue, red becomes 0 + 255 - 128 = 127 and blue
        // 128 + 127 = 255.
        const auto channel = [&](int value) { return static_cast<uint8_t>(value * pixel.a / 255 + 255 - pixel.a); };
        return Color32{channel(pixel.r), channel(pixel.g), channel(pixel.b), 255};
    };
    std::vector<Color32> wanted;
    std::ranges::transform(pond.Pixels(), std::back_inserter(wanted), overWhite);
    EXPECT_TRUE(std::equal(wanted.begin(), wanted.end(), picture.Pixels().begin(), IsNear));

    // Scaled, the pond starts at 640 - 315 = 325, so x 326 is in its soft border, while the hole,
    // now under 6 pixels wide, still shows white in the middle.
    view->object->SetLocalScale(0.7f);
    ExpectPixels({{640, 360, {255, 255, 255}}, {640, 300, GREEN}, {326, 360, {127, 127, 255}}});
}

TEST_F(TextureTest, OutlivesItsEngineAndMayEndOnAnotherThread) {
    auto sprite = Sprite::Create(Texture::Create(10, 10, Color::WHITE));
    for (int run = 0; run < 2; ++run) {
        Restart();
        const auto view = Show(sprite, {100, 100});
        ExpectPixels({{100, 100, WHITE}});
        // Leaves the local variable as the sprite's last holder, so that the thread below really
        // ends it.
        view->sprite = nullptr;
    }
    const int before = Graphics::Stats().liveTextures;
    std::thread([&] { sprite = nullptr; }).join();
    // The count is read only after a frame has run on the engine's own thread.
    Step();
    EXPECT_EQ(Graphics::Stats().liveTextures, before - 1);
}

TEST_F(TextureTest, PagesThatTheSceneLeftHasLongNotShownAreReleasedAndThoseTheNextUsesComeBackBeforeIt) {
    for (const char* name : {"shown", "hidden", "shared"}) WriteSprite(name, Bitmap(640, 360, GREEN));
    WriteContent("Next.scene.yaml", "- {name: shared, position: [320, 180], SpriteView: {sprite: shared#it}}");
    OpenWindow();
    LoadScene(R"(
- {name: shown, position: [320, 180], SpriteView: {sprite: shown#it}}
- {name: hidden, active: false, position: [960, 180], SpriteView: {sprite: hidden#it}}
- {name: shared, active: false, position: [960, 540], SpriteView: {sprite: shared#it}}
)");
    constexpr int FPS = 60;
    // Long enough for the two inactive objects' pages to count as long unseen. They are still held
    // at the baseline below; the next load is what releases them.
    Step(int(PageStreamer::LONG_UNSEEN_SECONDS + 1) * FPS);
    constexpr size_t PAGE = 640 * 360 * sizeof(Color32);
    const GraphicsStats before = Graphics::Stats();

    const auto load = Scenes::Load("Next");
    load->AllowActivation(false);
    // The shared page is decoded again on a thread of its own.
    for (int tries = 0; tries < 5000 && Graphics::Stats().bytesUploaded - before.bytesUploaded < PAGE; ++tries) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(Graphics::Stats().textureBytes, before.textureBytes - PAGE) << "only the hidden page is gone";
    EXPECT_EQ(Graphics::Stats().bytesUploaded - before.bytesUploaded, PAGE) << "the shared page came back";
    Find("hidden")->SetActive(true);
    ExpectPixels({{960, 180, GREEN}});
    EXPECT_EQ(Graphics::Stats().bytesUploaded - before.bytesUploaded, 2 * PAGE) << "decoded again when drawn";

    load->AllowActivation(true);
    Step();
    ExpectPixels({{320, 180, GREEN}});
    EXPECT_EQ(Graphics::Stats().bytesUploaded - before.bytesUploaded, 2 * PAGE);
}

TEST_F(TextureTest, AStageThatHoldsBackItsPicturesSendsThemOnlyOncePreparedOrDrawn) {
    // Mostly empty, so that it has a coverage to find once its pixels are decoded.
    Bitmap frame(640, 360, RED);
    frame.Paste(Bitmap(600, 320), 20, 20);
    for (const char* name : {"later", "drawn"}) WriteSprite(name, frame);
    WriteSprite("shown", Bitmap(640, 360, GREEN));
    OpenWindow();
    LoadScene(R"(
- {name: shown, position: [320, 180], SpriteView: {sprite: shown#it}}
- name: stage
  active: false
  DeferredPictures: {}
  children:
    - {name: later, position: [960, 180], SpriteView: {sprite: later#it}}
    - {name: again, position: [320, 540], SpriteView: {sprite: shown#it}}
- {name: soon, active: false, DeferredPictures: {}, position: [960, 540], SpriteView: {sprite: drawn#it}}
)");
    constexpr size_t PAGE = (640 * 360 + 320 * 180 + 160 * 90) * sizeof(Color32);  // with its smaller levels
    const GraphicsStats built = Graphics::Stats();
    const auto stage = Find("stage")->GetComponent<DeferredPictures>();
    auto later = Assets::Load<Sprite>("later#it");
    // The stage has two pictures, but "again" uses the one that "shown" displays.
    EXPECT_EQ(stage->Waiting(), 1) << "the picture that the scene shows already is not held back";
    EXPECT_THAT(later->Coverage(), IsEmpty());

    stage->Prepare();
    for (int tries = 0; tries < 5000 && stage->Waiting() > 0; ++tries) {
        const size_t before = Graphics::Stats().bytesUploaded;
        Step();
        EXPECT_LE(Graphics::Stats().bytesUploaded - before, PageStreamer::UPLOAD_BUDGET + 640 * sizeof(Color32));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(Graphics::Stats().bytesUploaded - built.bytesUploaded, PAGE);
    EXPECT_THAT(later->Coverage(), Not(IsEmpty()));
    Find("stage")->SetActive(true);
    // The sprite spans x 640 to 1280, so 650 falls in its red border of 20 and 960 in its empty
    // middle.
    ExpectPixels({{650, 180, RED}, {960, 180, BLACK}, {320, 540, GREEN}});
    EXPECT_EQ(Graphics::Stats().bytesUploaded - built.bytesUploaded, PAGE) << "nothing is sent twice";

    // Shown before it was prepared, it is decoded on the spot and looks the same.
    Find("soon")->SetActive(true);
    ExpectPixels({{650, 540, RED}, {960, 540, BLACK}});
    EXPECT_THAT(Assets::Load<Sprite>("drawn#it")->Coverage(), Not(IsEmpty()));
    EXPECT_EQ(Graphics::Stats().bytesUploaded - built.bytesUploaded, 2 * PAGE);

    // This handle would keep the texture alive after the scene is gone.
    later = nullptr;
    LoadScene("[]");
    // At the baseline only "shown" of the three had a texture, so the count ends one lower.
    EXPECT_EQ(Graphics::Stats().liveTextures, built.liveTextures - 1) << "all three go with their scene";
}
