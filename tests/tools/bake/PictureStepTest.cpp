/*
 * Bakes small drawings into atlas pages and checks where each sprite lands, how large it is and
 * which colours its pixels have. BakeSvg writes and bakes one drawing and keeps its parsed atlas,
 * which the other helpers read, so it has to run before them. A lookup goes from the sprite's
 * entry to its page, and from there to the decoded PNG. The last test bakes broken drawings
 * instead and looks only at the messages.
 */
#include <fmt/format.h>
#include <png.h>

#include "tools/bake/BakeTest.h"

using namespace testing;

class PictureStep : public BakeTest {
protected:
    // The drawing is always x.svg, so a further call replaces both the drawing and the atlas that
    // the helpers read.
    void BakeSvg(const std::string& body, const std::string& attributes = "") {
        Write("x.svg", Svg(body, attributes));
        Bake();
        _atlas = BakedYaml("x.atlas.yaml");
    }

    // Two to four numbers, because a pivot has two, while bounds, frame, border and pixels have
    // four.
    std::vector<float> Field(const std::string& sprite, const std::string& name) const {
        return _atlas["sprites"][sprite][name].Numbers(2, 4);
    }

    const ContentNode& PageOf(const std::string& sprite) const {
        return _atlas["pages"].Items().at(_atlas["sprites"][sprite]["page"].Int());
    }

    /// 0xAARRGGBB at (x, y) pixels from the sprite's top left corner.
    uint32_t Pixel(const std::string& sprite, int x, int y) const {
        png_image image{.version = PNG_IMAGE_VERSION};
        png_image_begin_read_from_file(&image, BakedPath(PageOf(sprite)["file"].Text()).c_str());
        // Bytes in the order B, G, R, A read as 0xAARRGGBB in a little-endian uint32_t. Another
        // format would swap the colours in the expected values.
        image.format = PNG_FORMAT_BGRA;
        std::vector<uint32_t> pixels(size_t(image.width) * image.height);
        png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
        const std::vector<float> box = Field(sprite, "pixels");
        // The box holds the sprite's left and top on its page. With a box at (10, 20) on a page
        // 300 wide, pixel (1, 1) is at 21 * 300 + 11 = 6311. Negative x and y reach the padding
        // around the sprite; an index past the page throws.
        return pixels.at((int(box[1]) + y) * image.width + int(box[0]) + x);
    }

private:
    ContentNode _atlas;
};

TEST_F(PictureStep, CutsEachGroupAloneAndKeepsItsPlace) {
    BakeSvg(R"(<g id='under'><circle cx='50' cy='50' r='40' fill='#00f'/></g>
               <g id='variant' display='none' opacity='.2' transform='translate(-300 0)' data-pivot='bottom'>
                 <rect x='10' y='20' width='30' height='40' fill='#f00'/></g>
               <g id='over'><circle cx='50' cy='50' r='10' fill='#0f0'/></g>)",
            "data-density='2'");

    // Outside the viewBox, with a clear rim of one pixel, and premultiplied.
    EXPECT_THAT(Field("variant", "bounds"), ElementsAre(-290.5, 19.5, 31, 41));
    // The rim is half a unit at density 2. The rectangle spans -290 to -260, so its middle is
    // -275, and its bottom at 60 moves to 60.5 with the rim.
    EXPECT_THAT(Field("variant", "pivot"), ElementsAre(-275, 60.5));
    EXPECT_EQ(Pixel("variant", 0, 0), 0u);
    // Opacity .2 gives an alpha of 0.2 * 255 = 51 = 0x33, and premultiplied red is the same 0x33.
    EXPECT_EQ(Pixel("variant", 1, 1), 0x33330000u);

    EXPECT_THAT(Field("under", "pivot"), ElementsAre(50, 50));
    // Pixel 81 is 40.5 units from the left edge at 9.5, the centre of the circle. It stays blue
    // although "over" paints green there.
    EXPECT_EQ(Pixel("under", 81, 81), 0xff0000ffu);
    EXPECT_EQ(Pixel("over", 2, 2), 0u);
}

TEST_F(PictureStep, FramesBordersAndPagesOfTheirOwn) {
    BakeSvg(R"(<g id='backdrop' data-frame='0 0 200 180'><rect x='-50' width='900' height='900' fill='#123'/></g>
               <g id='holed' data-frame='0 0 200 180'><path d='M0 0h200v180H0zM9 9v1h1V9z'/></g>
               <g id='hill' data-frame='viewBox' data-pivot='0 100'><rect y='60' width='900' height='90'/></g>
               <g id='panel' data-frame='viewBox' data-border='1 2 3 4'><circle cx='50' cy='50' r='9'/></g>
               <g id='cover' data-frame='viewBox' data-readable='true'><circle cx='50' cy='50' r='9'/></g>)");

    EXPECT_TRUE(PageOf("backdrop")["opaque"].Bool());
    // The frame of 200 by 180 at 1.5 pixels per unit, with the much larger rectangle cut off at
    // its edges.
    EXPECT_THAT(PageOf("backdrop")["size"].Numbers(2, 2), ElementsAre(300, 270));
    EXPECT_EQ(Pixel("backdrop", 299, 269), 0xff112233u);
    // The inner square runs against the outer path, so it cuts a hole, and a single unit of it is
    // enough to make the page not opaque.
    EXPECT_FALSE(PageOf("holed")["opaque"].Bool());

    EXPECT_THAT(Field("hill", "frame"), ElementsAre(0, 0, 100, 100));
    // The top edge is at 60 * 1.5 = 90 pixels and the rim starts at 89, which is 59.33 units. The
    // other sides are cut by the frame and get no rim.
    EXPECT_THAT(Field("hill", "bounds"), ElementsAre(0, FloatNear(59.33, 0.01), 100, FloatNear(40.67, 0.01)));
    EXPECT_THAT(Field("hill", "pivot"), ElementsAre(0, 100));

    // A sprite with a border keeps its whole frame and is not trimmed to the small circle.
    EXPECT_THAT(Field("panel", "bounds"), ElementsAre(0, 0, 100, 100));
    EXPECT_THAT(Field("panel", "border"), ElementsAre(1, 2, 3, 4));

    EXPECT_TRUE(PageOf("cover")["readable"].Bool());
    // One pixel per unit here, against 1.5 for the backdrop in the same drawing.
    EXPECT_THAT(Field("cover", "pixels"), ElementsAre(0, 0, 100, 100));
}

TEST_F(PictureStep, SpritesSpillOntoMorePagesAndKeepTheirPadding) {
    constexpr int COUNT = 12;
    std::string body;
    for (int i = 0; i < COUNT; ++i) {
        // Each sprite has its own shade of blue, so a pixel taken from a neighbour shows up as a
        // wrong number.
        body += fmt::format("<g id='s{}'><rect width='{}' height='{}' fill='#0000{:02x}'/></g>", i, 1200 + 50 * i,
                            250 - 5 * i, i);
    }
    BakeSvg(body, "data-density='1'");

    EXPECT_EQ(BakedYaml("x.atlas.yaml")["pages"].Items().size(), 2u);
    for (int i = 0; i < COUNT; ++i) {
        const std::string sprite = fmt::format("s{}", i);
        // The padding repeats the edge colour for at least four pixels: -4 is the fourth before
        // the corner, and size + 3 the fourth past the opposite one.
        EXPECT_EQ(Pixel(sprite, -4, -4), 0xff000000u + i);
        EXPECT_EQ(Pixel(sprite, 1200 + 50 * i + 3, 250 - 5 * i + 3), 0xff000000u + i);
    }
}

TEST_F(PictureStep, MeasuresGlowsAndKoreanText) {
    BakeSvg(R"svg(<filter id='b' x='-5' y='-5' width='11' height='11'><feGaussianBlur stdDeviation='12'/></filter>
                  <g id='glow'><circle r='20' filter='url(#b)'/></g>
                  <g id='title'><text font-family='NanumSquareRound' font-size='100'>공룡 섬</text></g>)svg");
    // The bare circle is 40 wide, so a frame over 85 has to include the blur.
    EXPECT_GT(Field("glow", "frame")[2], 85);
    EXPECT_NEAR(Field("title", "frame")[2], 290, 20);
}

TEST_F(PictureStep, FaultsNameTheirLine) {
    // The file exists but has no "fern", which sets a missing id apart from a missing file.
    Write("lent.defs.svg", Svg("<g id='palm'/>"));
    ExpectFaults("x.svg", {{Svg("<g id='a'>\n</h>"), "x.svg:3: "},
                           {Svg("<g id='a'/>"), "x.svg:2: \"a\" draws nothing"},
                           {Svg("<g id='a'/>\n<g id='a'/>"), "x.svg:3: the id \"a\" is used twice"},
                           {Svg("<rect width='9' height='9'/>"), "x.svg:2: this <rect> is in no sprite"},
                           {Svg("<g id='a'>\n<use href='#b'/></g>"), "x.svg:3: there is no id \"b\""},
                           {Svg("<g id='a'><use href='lent.defs.svg#fern'/></g>"), "no id \"fern\" in lent.defs.svg"},
                           {Svg("<g id='a' fill='url(gone.svg#p)'/>"), "x.svg:2: there is no file gone.svg"},
                           {Svg("<g id='a' data-pivot='1'/>"), "x.svg:2: expected a pivot"},
                           {Svg("<g id='a' data-pivto='1 1'/>"), "not \"data-pivto\""},
                           {Svg("<g id='a' data-border='20'><circle r='9'/></g>"), "larger than its frame"},
                           {Svg("<g id='a'><circle r='90000'/></g>"), "lower its data-density"}});
}
