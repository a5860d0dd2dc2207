// What the busiest effects cost: the full-screen twinkle that ends every stage, rubbing a cover away, and painting
// fast over a full-screen canvas on the graphics card, beside the floor (a frame of one full-screen picture).
//   build/foundation_bench [--benchmark_filter=REGEX]
#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/graphics/Graphics.h"
#include "engine/graphics/SpriteView.h"
#include "engine/graphics/Texture.h"
#include "foundation/effects/TovanEffect.h"
#include "kits/paint/Painter.h"
#include "kits/rubbing/SketchBook_K.h"
#include "playtest/harness/BuildPaths.h"
#include "playtest/harness/Playtest.h"
#include "support/TemporaryFolder.h"

using namespace Tovan;

namespace {

using Clock = std::chrono::steady_clock;

/// The cover of the opening stage fills the design screen.
constexpr int COVER_WIDTH = 1280, COVER_HEIGHT = 720;
/// A quick sweep of a child's finger: about 2400 units a second.
constexpr float SWEEP_STEP = 40;
constexpr float SWEEP_LEFT = 150, SWEEP_RIGHT = 1130;

/// The game on its simulated clock in a window without a display, drawing every frame.
/// A finger's way to and fro across the screen, a step a frame and a row higher at each end, back to the bottom row
/// after the top one.
class Sweep {
public:
    Vec2 At() const { return _at; }
    Vec2 Next() {
        if (_at.x + _direction * SWEEP_STEP > SWEEP_RIGHT || _at.x + _direction * SWEEP_STEP < SWEEP_LEFT) {
            _direction = -_direction;
            _at.y = _at.y > 500 ? 200 : _at.y + 60;
        }
        _at.x += _direction * SWEEP_STEP;
        return _at;
    }

private:
    Vec2 _at{SWEEP_LEFT, 200};
    float _direction = 1;
};

class Bench : public Playtest {
public:
    Bench() {
        Start({.contentFolders = {contentFolder.Path(), BuildPaths::BakedContent()}, .dataDir = dataFolder.Path()});
        OpenWindow(COVER_WIDTH, COVER_HEIGHT);
        Graphics::SetDrawing(true);
    }
    ~Bench() { Stop(); }

    void LoadScene(std::string_view yaml) {
        contentFolder.Write("Bench.scene.yaml", yaml);
        OpenScene("Bench");
    }
    /// A rubbing book with a white cover over the whole design screen, ready for a finger.
    Ref<SketchBook_K> LoadCover() {
        LoadScene("- use: common/sketchbook\n");
        const Ref<SketchBook_K> book = World::FindComponent<SketchBook_K>();
        book->sketchTexture = Texture::Create(COVER_WIDTH, COVER_HEIGHT, Color::WHITE);
        book->SketchInit();
        book->SketchStart();
        Step();
        return book;
    }
    /// Also waits for the graphics card, so that its share of the work is counted.
    double TimedFrame() {
        const auto start = Clock::now();
        Step();
        Graphics::Finish();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

private:
    TemporaryFolder contentFolder;
    TemporaryFolder dataFolder;
};

/// Making the field is timed; drawing it is counted in calls.
void FullScreenTwinkle(benchmark::State& state) {
    Bench bench;
    bench.Step();
    const Ref<TovanEffect> effects = TovanEffect::instance();
    size_t sprites = 0;
    int drawCalls = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        effects->ShowTwinkle(false);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());

        sprites = World::FindComponents<SpriteView>().size();
        bench.Step(6);
        drawCalls = Graphics::Stats().drawCalls;
        effects->KillAllEffect();
        bench.Step();
    }
    state.counters["sprites"] = double(sprites);
    state.counters["draw calls"] = drawCalls;
}
BENCHMARK(FullScreenTwinkle)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// The same scene without a finger: what any frame costs that draws the cover.
void CoverAtRest(benchmark::State& state) {
    Bench bench;
    bench.LoadCover();
    for (auto _ : state) state.SetIterationTime(bench.TimedFrame());
    state.counters["draw calls"] = Graphics::Stats().drawCalls;
}
BENCHMARK(CoverAtRest)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(150);

/// Whole frames, drawing and uploading included, while a finger sweeps to and fro across a full-screen cover. The six
/// sweeps of a run take 150 frames, each of which clears cover that was still there. With the argument 0 nothing is
/// drawn, which leaves the game's own share: the stamps, the count and the frame around them.
void FastRubbing(benchmark::State& state) {
    Bench bench;
    const bool isDrawing = state.range(0) != 0;
    const Ref<SketchBook_K> book = bench.LoadCover();

    Sweep sweep;
    bench.finger.Down(sweep.At());
    Graphics::SetDrawing(isDrawing);
    size_t uploaded = 0, largestBlock = 0;
    int frames = 0;
    for (auto _ : state) {
        bench.finger.Slide(sweep.Next());

        const size_t before = Graphics::Stats().bytesUploaded;
        state.SetIterationTime(bench.TimedFrame());
        uploaded += Graphics::Stats().bytesUploaded - before;
        largestBlock = std::max(largestBlock, Graphics::Stats().bytesUploaded - before);
        ++frames;
    }
    if (!isDrawing) return;  // nothing is uploaded then
    // A stamp covers the brush's square around every point of the move.
    const float side = 2 * book->brushRadius + 1;
    state.counters["dirty block bytes"] = (SWEEP_STEP + side) * side * sizeof(Color32);
    state.counters["largest upload bytes"] = double(largestBlock);
    state.counters["upload bytes per frame"] = double(uploaded) / std::max(frames, 1);
    state.counters["cover bytes"] = COVER_WIDTH * COVER_HEIGHT * sizeof(Color32);
}
BENCHMARK(FastRubbing)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(150)->Arg(1)->Arg(0);

/// The floor of `build/playtest bench`: a frame that draws one full-screen picture and nothing else.
void Floor(benchmark::State& state) {
    Bench bench;
    bench.OpenScene("Floor");
    bench.Step();
    for (auto _ : state) state.SetIterationTime(bench.TimedFrame());
    state.counters["draw calls"] = Graphics::Stats().drawCalls;
}
BENCHMARK(Floor)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(150);

/// A colouring painter's canvas over the whole design screen, over a backdrop, shown as the painter draws into it.
constexpr std::string_view PAINTING_SCENE = R"(
- {name: camera, position: [640, 360], Camera: {}}
- {name: backdrop, position: [640, 360], SpriteView: {sprite: kits/paint/paint#meadow, order: -10}}
- name: painter
  position: [640, 360]
  scale: 100
  SpriteView: {order: 2}
  ResizePainterQuad: {}
  Painter:
    paintType: DrawLine
    useVectorGraphic: VECTOR
    m_renderTexWidth: 1280
    m_renderTexHeight: 720
    m_penColor: "#ff6b6b"
    penMat: kits/paint/pen
    canvasMat: kits/paint/canvas
    isAutoInit: true
  PaintCanvas2Controller: {painter: /painter}
)";

/// The same board for the first painter, which makes its own quad and materials, with the same pen.
constexpr std::string_view FIRST_PAINTING_SCENE = R"(
- {name: camera, position: [640, 360], Camera: {}}
- {name: backdrop, position: [640, 360], SpriteView: {sprite: kits/paint/paint#meadow, order: -10}}
- name: painter
  position: [640, 360]
  scale: 100
  RenderTexturePainter:
    useSourceTexSize: false
    m_canvasWidth: 1280
    m_canvasHeight: 720
    paintType: DrawLine
    useVectorGraphic: VECTOR
    penTex: kits/paint/paint#pen-round
    m_penColor: "#ff6b6b"
    isAutoInit: true
    m_SortingOrder: 2
  GameViewController: {painter: /painter}
)";

/// The same canvas without a finger: what showing it costs.
void CanvasAtRest(benchmark::State& state) {
    Bench bench;
    std::string scene(PAINTING_SCENE);
    scene.replace(scene.find("VECTOR"), 6, "true");
    bench.LoadScene(scene);
    bench.Step();
    for (auto _ : state) state.SetIterationTime(bench.TimedFrame());
    state.counters["draw calls"] = Graphics::Stats().drawCalls;
}
BENCHMARK(CanvasAtRest)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(150);

/// Whole frames while a finger sweeps fast to and fro over a full-screen canvas, each frame painting the piece since
/// the last: with the first argument 1 as one capsule (a strip and a quad), with 0 as stamps of the pen 2 % of its
/// width apart (at least a pixel); with the second 1, by the first painter. Nothing is read back or uploaded.
void FastPainting(benchmark::State& state) {
    Bench bench;
    std::string scene(state.range(1) ? FIRST_PAINTING_SCENE : PAINTING_SCENE);
    scene.replace(scene.find("VECTOR"), 6, state.range(0) ? "true" : "false");
    bench.LoadScene(scene);
    bench.Step();

    Sweep sweep;
    bench.finger.Down(sweep.At());
    const size_t before = Graphics::Stats().bytesUploaded;
    int frames = 0;
    for (auto _ : state) {
        bench.finger.Slide(sweep.Next());
        state.SetIterationTime(bench.TimedFrame());
        ++frames;
    }
    state.counters["draw calls"] = Graphics::Stats().drawCalls;
    state.counters["upload bytes per frame"] = double(Graphics::Stats().bytesUploaded - before) / std::max(frames, 1);
}
BENCHMARK(FastPainting)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(150)
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1});

}  // namespace

BENCHMARK_MAIN();
