/*
 * Poses one skeleton at a time in a small studio of its own, takes the window's picture and cuts a
 * captioned cell out of its corner. The cells are then pasted into one sheet. Both kinds of sheet
 * first measure everything that they will show, because the zoom has to be known before the first
 * cell is taken. The actor, the ground line and the caption are shared by all cells, so each cell
 * sets them anew before its picture.
 */
#include "playtest/harness/ContactSheet.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/graphics/Batcher.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Text.h"
#include "engine/skeleton/SkeletonView.h"

namespace {

constexpr int MOMENTS = 8;
constexpr int CAST_COLUMNS = 6;
// In pixels.
constexpr int SHEET_WIDTH = 1920;
constexpr int MARGIN = 6;
constexpr int CAPTION_HEIGHT = 22;

constexpr Color32 PAPER{223, 246, 255, 255};
constexpr Color INK = Color::FromBytes(40, 70, 120);
constexpr Color GRASS = Color::FromBytes(120, 185, 90);

/// The line on which the actor stands, with a notch at its origin.
class GroundLine : public Drawable {
public:
    Rect LocalBounds() const override { return Rect::FromCenter({0, 0}, {SHEET_WIDTH, 16}); }
    void Draw(Batcher& batcher) override {
        batcher.AddQuad(nullptr, Rect::FromCenter({0, 0}, {SHEET_WIDTH, 2}), {}, GRASS);
        batcher.AddQuad(nullptr, Rect::FromCenter({0, 0}, {2, 16}), {}, GRASS);
    }
};

Rect Joined(const Rect& a, const Rect& b) {
    // Taking in both corners of b is enough to take in all of it.
    return a.Including(b.min).Including(b.max);
}

/// The largest zoom at which a cell of that width holds `size`, and is not much higher than wide.
float ZoomToFit(Vec2 size, int width) {
    const Vec2 room{width - 2 * MARGIN, width * 1.2f};
    // The tighter side decides, and small figures are enlarged at most twice. In a cell 240 wide,
    // a size of 400 by 300 gives 228 / 400 = 0.57 across and 288 / 300 = 0.96 upwards, so the zoom
    // is 0.57.
    return std::min({room.x / size.x, room.y / size.y, 2.f});
}

/// Left to right and top to bottom. The cells of one row are of one size.
Bitmap Arrange(const std::vector<Bitmap>& cells, size_t columns) {
    int top = 0;
    // The first cell of a row stands for the height of the whole row, so callers must give all
    // cells of a row the same height.
    for (size_t i = 0; i < cells.size(); i += columns) top += cells[i].Height();
    Bitmap sheet(SHEET_WIDTH, top, PAPER);
    for (size_t i = 0; i < cells.size(); ++i) {
        // Heights count upwards from the bottom of the bitmap, so the first row goes in at the top
        // and each later one below it.
        if (i % columns == 0) top -= cells[i].Height();
        sheet.Paste(cells[i], static_cast<int>(i % columns) * cells[i].Width(), top);
    }
    return sheet;
}

}  // namespace

ContactSheet::ContactSheet(Playtest& playtest) : _playtest(playtest), _studio(SceneObject::Create("sheet")) {
    const Ref<Camera> camera = SceneObject::Create("camera")->AddComponent<Camera>();
    // With the camera on the middle of the screen, a world position equals a screen position
    // counted from the bottom left, which Photograph relies on when it crops.
    camera->object->SetPosition(Screen::Size() / 2.f);
    camera->backgroundColor = Color::FromBytes(PAPER.r, PAPER.g, PAPER.b);
    const Bitmap window = playtest.Picture();
    _screen = Screen::AreaIn({window.Width(), window.Height()});
    // One studio unit becomes one pixel of the window. If 1920 screen units are shown on 960
    // pixels, the scale is 2.
    _studio->SetLocalScale(Screen::Size().x / static_cast<float>(_screen.width));

    _ground = SceneObject::Create("ground", _studio)->AddComponent<GroundLine>()->object;
    _actor = SceneObject::Create("actor", _studio)->AddComponent<SkeletonView>();
    _caption = SceneObject::Create("caption", _studio)->AddComponent<Text>();
    _caption->fontSize = 16;
    _caption->color = INK;
}

Bitmap ContactSheet::OfAnimations(const std::string& skeleton, std::vector<std::string> animations) {
    _actor->SetSkeleton(Assets::Load<SkeletonData>(skeleton));
    if (animations.empty()) {
        for (const Animation& animation : _actor->Skeleton()->Animations()) animations.push_back(animation.name);
    }
    if (animations.empty()) throw PlaytestFailure(skeleton + " has no animations");

    std::vector<Rect> extents;
    Rect all;
    for (const std::string& name : animations) all = Joined(all, extents.emplace_back(Extent(name)));
    // One or two animations get four columns of 480 pixels, so each fills two rows of larger
    // cells. From three on, each has one row of eight cells, 240 pixels wide.
    const int columns = animations.size() <= 2 ? MOMENTS / 2 : MOMENTS, width = SHEET_WIDTH / columns;
    const float zoom = ZoomToFit(all.Size(), width);

    std::vector<Bitmap> cells;
    for (size_t row = 0; row < animations.size(); ++row) {
        // The width is common to all animations, so that the origin stays in the same place across
        // the sheet. The height is the animation's own, which keeps the rows of low movements
        // short.
        const Rect area{{all.min.x, extents[row].min.y}, {all.max.x, extents[row].max.y}};
        const Ref<TrackEntry> entry = _actor->SetAnimation(animations[row], false);
        for (int moment = 0; moment < MOMENTS; ++moment) {
            // Eighths of the duration from 0 to 7/8; the very end is not shown. Extent must step
            // through the same moments, or a pose could stick out of its cell.
            entry->SetTrackTime(entry->Duration() * static_cast<float>(moment) / MOMENTS);
            const std::string caption = moment == 0 ? fmt::format("{} ({:.2f} s)", entry->Name(), entry->Duration())
                                                    : fmt::format("{:.2f}", static_cast<float>(moment) / MOMENTS);
            cells.push_back(Photograph(area, zoom, width, caption));
        }
    }
    return Arrange(cells, columns);
}

Bitmap ContactSheet::OfCast(const std::vector<std::string>& skeletons) {
    std::vector<Asset<SkeletonData>> cast;
    Rect all;
    float widest = 0;
    for (const std::string& name : skeletons) {
        _actor->SetSkeleton(cast.emplace_back(Assets::Load<SkeletonData>(name)));
        all = Joined(all, _actor->LocalBounds());
        // Widths are compared one by one and not joined, since each figure is centred in its own
        // cell. Only the vertical range is shared, which puts all feet on one level and gives all
        // cells one height.
        widest = std::max(widest, _actor->LocalBounds().Width());
    }
    const int width = SHEET_WIDTH / CAST_COLUMNS;
    const float zoom = ZoomToFit({widest, all.Height()}, width);

    std::vector<Bitmap> cells;
    for (const Asset<SkeletonData>& member : cast) {
        _actor->SetSkeleton(member);
        const Rect own = _actor->LocalBounds();
        cells.push_back(
            Photograph({{own.min.x, all.min.y}, {own.max.x, all.max.y}}, zoom, width, ShortName(member->Name())));
    }
    return Arrange(cells, CAST_COLUMNS);
}

std::string ContactSheet::ShortName(const std::string& skeleton) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole name is kept.
    const std::string file = skeleton.substr(skeleton.rfind('/') + 1);
    return file.substr(0, file.find('.'));
}

Rect ContactSheet::Extent(const std::string& animation) {
    const Ref<TrackEntry> entry = _actor->SetAnimation(animation, false);
    // OfAnimations measures every name before it photographs any, so an unknown name ends the
    // sheet here.
    if (!entry) throw PlaytestFailure("there is no animation " + animation);
    Rect extent;
    for (int moment = 0; moment < MOMENTS; ++moment) {
        entry->SetTrackTime(entry->Duration() * static_cast<float>(moment) / MOMENTS);
        extent = Joined(extent, _actor->LocalBounds());
    }
    return extent;
}

Bitmap ContactSheet::Photograph(const Rect& area, float zoom, int width, const std::string& caption) {
    const int height = static_cast<int>(area.Height() * zoom) + CAPTION_HEIGHT + 2 * MARGIN;
    if (width > _screen.width || height > _screen.height) throw PlaytestFailure("the window is too small for a sheet");
    // Puts the middle of the area over the middle of the cell and its lower edge on the margin.
    // For an area from (-50, -10) to (150, 190) at zoom 0.5 in a cell 240 wide, the origin lands
    // at (120 - 25, 6 + 5) = (95, 11).
    const Vec2 origin = Vec2(width / 2, MARGIN) - Vec2(area.Center().x, area.min.y) * zoom;
    _ground->SetLocalPosition(origin);
    _actor->object->SetLocalPosition(origin);
    _actor->object->SetLocalScale(zoom);
    _caption->object->SetLocalPosition({width / 2, height - CAPTION_HEIGHT * 2 / 3});
    _caption->text = caption;
    return _playtest.Picture().Cropped({_screen.x, _screen.y, width, height});
}
