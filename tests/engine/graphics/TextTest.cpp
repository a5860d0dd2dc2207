/*
 * Sets words in a box, then checks either the letters of the layout or the pixels on screen. Lines
 * reads the layout without looking at a picture, while AreaOf takes a new picture at each call and
 * measures where a colour appears. Properties are changed between calls, and the next layout or
 * picture has to follow them.
 */
#include "engine/graphics/Text.h"
#include "support/DrawingTest.h"

namespace {

class TextTest : public DrawingTest {
protected:
    static Ref<Text> Write(std::string words, Vec2 size = {0, 0}) {
        const auto text = Spawn<Text>();
        text->object->SetPosition({640, 360});
        text->text = std::move(words);
        text->fontSize = 40;
        text->size = size;
        return text;
    }

    /// The letters as they are set, without spaces and with a slash between lines.
    static std::u32string Lines(Ref<Text> text) {
        std::u32string lines;
        const auto& letters = text->Layout().letters;
        for (size_t i = 0; i < letters.size(); ++i) {
            // A new line is recognised by a changed pen height, so letters on one line must share
            // the same pen.y.
            if (i > 0 && letters[i].pen.y != letters[i - 1].pen.y) lines += U'/';
            lines += letters[i].letter.code;
        }
        return lines;
    }

    PixelRect AreaOf(Color32 color) {
        const Bitmap picture = Look();
        PixelRect area;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                // Blended edge pixels may not match, which is why callers allow a few pixels of
                // slack.
                if (IsNear(picture.At(x, y), color)) area = area.Joined({x, y, 1, 1});
            }
        }
        return area;
    }
};

}  // namespace

TEST_F(TextTest, BreaksLinesAndReadsMarkup) {
    struct Case {
        std::string text;
        float width;
        std::u32string lines;
    };
    const Case cases[] = {
        {"공룡에게 고기를 주세요", 290, U"공룡에게고기를/주세요"},
        {"one   two\r\nsix", 90, U"one/two/six"},
        {"카르노타우루스", 150, U"카르노타/우루스"},
        {"ab", 1, U"a/b"},
        {"no limit at all", 0, U"nolimitatall"},
        {"<color=red>a</color></color><color=#12>b", 0, U"a</color><color=#12>b"},
        {"a\xea\xb3 b\xff", 0, U"a?b?"},
    };
    // A width of 0 sets no limit, and a width too small for one letter still gets one on each
    // line. An unmatched closing tag or a malformed colour stays as text. Broken UTF-8 turns into
    // question marks: the cut-off pair \xea\xb3 gives one and \xff another.
    for (const Case& each : cases) EXPECT_EQ(Lines(Write(each.text, {each.width, 0})), each.lines) << each.text;
}

TEST_F(TextTest, ShrinksUntilItFitsWithoutSplittingAWord) {
    const auto text = Write("테리지노사우루스 is big", {200, 100});
    EXPECT_FALSE(text->Layout().fits);
    text->shrinkToFit = true;
    EXPECT_EQ(Lines(text), U"테리지노사우루스/isbig");
    EXPECT_TRUE(text->Layout().fits);
    // Filling more than 190 of the 200 shows that the text was not shrunk further than needed.
    EXPECT_GT(text->Layout().size.x, 190);

    text->minFontSize = 35;
    // The minimum takes precedence over fitting the box.
    EXPECT_EQ(text->Layout().fontSize, 35);
}

TEST_F(TextTest, IsDrawnAlignedColouredAndOutlinedInOneCall) {
    const auto text = Write("공<color=#ff0000>룡</color>", {400, 200});
    text->color = {0, 1, 0};
    text->outlineWidth = 4;
    text->outlineColor = {0, 0, 1};
    const PixelRect first = AreaOf(GREEN), second = AreaOf(RED), both = first.Joined(second), outline = AreaOf(BLUE);
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
    EXPECT_LE(first.Right(), second.x);
    EXPECT_NEAR(both.x + both.width / 2, 640, 2);
    EXPECT_NEAR(both.y + both.height / 2, 360, 3);
    EXPECT_NEAR(both.x - outline.x, 4, 1);
    EXPECT_NEAR(outline.Top() - both.Top(), 4, 1);

    // A coloured word may be outlined in its own darker tone, and the rest keeps the outline's colour.
    text->markupOutlineShade = 0.5f;
    const PixelRect ownTone = AreaOf({128, 0, 0, 255});
    EXPECT_NEAR(second.x - ownTone.x, 4, 1);
    // Blue is now left round the first letter alone, so it ends before the red letter does.
    EXPECT_LT(AreaOf(BLUE).Right(), second.Right());

    text->alignment = TextAlignment::UpperRight;
    // The 400 x 200 box round (640, 360) ends at x = 840 and y = 460, and the letter's ink stops
    // slightly inside it.
    EXPECT_NEAR(AreaOf(RED).Right(), 838, 3);
    EXPECT_NEAR(AreaOf(RED).Top(), 456, 4);
}

TEST_F(TextTest, IsSharpInALargeWindowAndAfterGrowing) {
    OpenWindow(2560, 1440);
    const auto text = Write("I");
    // The last scale comes twice, so the text also passes a step in which it does not grow.
    for (const float scale : {0.2f, 1.f, 2.3f, 2.3f}) {
        text->object->SetLocalScale(scale);
        Step();
    }
    // This window has two pixels to the unit, so the text at (640, 360) stands at pixel (1280,
    // 720) and the row cuts through the letter's stem.
    const Bitmap row = Look().Cropped({1200, 720, 160, 1});
    const auto count = [&](Color32 color) {
        return std::count_if(row.Pixels().begin(), row.Pixels().end(), [&](Color32 p) { return IsNear(p, color); });
    };
    EXPECT_GT(count(WHITE), 15);
    // One blended pixel on each side of the stem is allowed; a glyph enlarged from a smaller size
    // would blur over more.
    EXPECT_GE(count(WHITE) + count(BLACK), row.Width() - 2);
}

TEST_F(TextTest, SurvivesTheGlyphTextureFillingUpInMidFrame) {
    Write("공룡")->color = {1, 0, 0};
    const PixelRect alone = AreaOf(RED);
    const auto crowd = Write("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    crowd->fontSize = 250;
    crowd->object->SetY(100);
    // The red word must neither move nor lose pixels in these frames while the large letters claim
    // room for their glyphs.
    for (int frame = 0; frame < 4; ++frame) EXPECT_EQ(AreaOf(RED), alone);

    const size_t settled = Graphics::Stats().bytesUploaded;
    Look();
    // Once the glyphs have settled, another frame must not raise the upload figure.
    EXPECT_EQ(Graphics::Stats().bytesUploaded, settled);
}
