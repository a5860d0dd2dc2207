/*
 * Round-trips pictures through the PNG writer and feeds Decode both sound and damaged bytes. Png
 * saves to a temporary file and reads it back, while Jpeg assembles its bytes in memory, so a test
 * can claim a size without supplying pixels to match.
 */
#include "engine/core/Files.h"
#include "engine/graphics/Pictures.h"
#include "support/DrawingTest.h"

namespace {

using namespace std::string_literals;

/// A mid-grey JPEG picture of one block that claims the given size, as two big-endian numbers: height and width.
std::string Jpeg(const std::string& size) {
    // The s suffix keeps the zero bytes; a plain literal turned into a string would end at the
    // first of them.
    const auto oneCodeTable = [](char kind) { return "\xff\xc4\0\x14"s + kind + '\1' + std::string(16, '\0'); };
    return "\xff\xd8\xff\xdb\0\x43\0"s + std::string(64, '\1') + "\xff\xc0\0\x0b\x08"s + size + "\1\1\x11\0"s +
           oneCodeTable('\0') + oneCodeTable('\x10') + "\xff\xda\0\x08\1\1\0\0\x3f\0\x3f\xff\xd9"s;
}

std::string Png(const Bitmap& picture) {
    const TemporaryFolder folder;
    Pictures::SavePng(picture, folder.Path() + "/it.png");
    return *ReadFile(folder.Path() + "/it.png");
}

}  // namespace

TEST(PicturesTest, DecodesPngAndJpeg) {
    Bitmap picture(3, 2);
    picture.At(2, 0) = {10, 20, 30, 40};
    const Bitmap png = Pictures::Decode(Png(picture));
    ASSERT_EQ(png.Area(), picture.Area());
    EXPECT_EQ(png.At(2, 0), picture.At(2, 0));

    const Bitmap jpeg = Pictures::Decode(Jpeg("\0\5\0\7"s));
    ASSERT_EQ(jpeg.Area(), (PixelRect{0, 0, 7, 5}));
    EXPECT_EQ(jpeg.At(6, 4), (Color32{128, 128, 128, 255}));
}

TEST(PicturesTest, RefusesWhatIsBrokenOrAbsurd) {
    const std::string png = Png(Bitmap(40, 40, RED));
    // Bytes 16 to 19 of a PNG hold its width, so the cut at 20 ends just before the height, and
    // the replacement claims 0x7fffffff columns. In the JPEG size, 0xea60 is the width of 60000.
    const std::pair<std::string, const char*> cases[] = {
        {"", "not a PNG or JPEG"},
        {"GIF89a", "not a PNG or JPEG"},
        {png.substr(0, 20), "cut short"},
        {png.substr(0, png.size() / 2), ""},
        {std::string(png).replace(16, 4, "\x7f\xff\xff\xff"), "is refused"},
        {Jpeg("\0\5\xea\x60"s), "60000 x 5 pixels is refused"},
        {Jpeg("\0\0\0\7"s), "is refused"},
        {"\xff\xd8\xff\xe0\0\0\xff\xc0"s, "no frame header"},
    };
    for (const auto& refused : cases) {
        EXPECT_THAT([&] { Pictures::Decode(refused.first); },
                    testing::ThrowsMessage<PictureError>(HasSubstr(refused.second)));
    }
    EXPECT_THROW(Pictures::SavePng(Bitmap(1, 1), "/nowhere/it.png"), PictureError);
}
