/*
 * Files the timing of each frame under its scene and stage, and works out figures from them. The
 * playtest calls `OnFrame` through its `measure` hook, while trace lines only move the time until
 * which frames count as being at a switch. The hook has room for one meter, which must go before
 * the playtest does.
 */
#include "playtest/harness/StageMeter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Scenes.h"

double StageMeter::Row::Percentile(double share, double Frame::*figure) const {
    if (frames.empty()) return 0;
    std::vector<double> values;
    for (const Frame& frame : frames) values.push_back(frame.*figure);
    // The nearest rank, counted from 0: of 10 frames, 0.5 gives index 4 and 0.95 gives index 9. A
    // share of 0 gives the smallest, and a share above 1 must not be passed.
    const size_t rank = size_t(std::max(1.0, std::ceil(share * double(values.size())))) - 1;
    std::ranges::nth_element(values, values.begin() + long(rank));
    return values[rank];
}

int StageMeter::Row::MostDrawCalls() const {
    int most = 0;
    for (const Frame& frame : frames) most = std::max(most, frame.drawCalls);
    return most;
}

double StageMeter::Row::LongestAtSwitch() const {
    double longest = 0;
    for (const Frame& frame : frames) {
        if (frame.isAtSwitch) longest = std::max(longest, frame.whole);
    }
    return longest;
}

StageMeter::StageMeter(Playtest& playtest, Solver& solver) : _playtest(playtest), _solver(solver) {
    playtest.measure = [this](double submitted, double whole) { OnFrame(submitted, whole); };
    playtest.onTrace.Listen(this, [this](const TraceLine& line) {
        if (line.kind == "scene" || line.kind == "clear") _switchUntil = line.seconds + SWITCH_SECONDS;
    });
}

StageMeter::~StageMeter() {
    _playtest.measure = nullptr;
}

void StageMeter::OnFrame(double submitted, double whole) {
    const std::string stage = _solver.CurrentStage();
    const std::string name = stage.empty() ? Scenes::Current() : Scenes::Current() + " " + stage;
    auto row = std::ranges::find(_rows, name, &Row::stage);
    if (row == _rows.end()) row = _rows.insert(row, Row{name, {}});
    const GraphicsStats stats = Graphics::Stats();
    const bool isFirst = _firstFrame == 0;
    // 0 doubles as the sign that no frame has come yet.
    if (isFirst) _firstFrame = whole;
    // A scene that begins at 2 s marks frames up to and including 3 s; the tolerance absorbs
    // rounding in the clock.
    row->frames.push_back(
        {submitted, whole, stats.drawCalls, !isFirst && Time::RealNow() <= _switchUntil + Time::TOLERANCE});
    _peakTextureBytes = std::max(_peakTextureBytes, stats.textureBytes);
}
