/*
 * Saves the first picture at once and holds later ones in memory, thinned out as the stage goes
 * on, until `Finish` picks the middle and the end.
 */
#include "playtest/harness/StageShots.h"

#include "engine/core/Time.h"
#include "engine/graphics/Pictures.h"
#include "playtest/harness/Playtest.h"

namespace {

/// Odd, so that thinning keeps both the first and the latest.
constexpr size_t MAX_PICTURES = 9;

}  // namespace

StageShots::StageShots(Playtest& playtest, std::string stem) : _playtest(playtest), _stem(std::move(stem)) {
    _playtest.Shot(_stem + "-start.png");
    Update();
}

void StageShots::Update() {
    if (Time::RealNow() < _nextDue) return;
    _pictures.push_back(_playtest.Picture());
    if (_pictures.size() == MAX_PICTURES) {
        // Each erasure moves the rest down, so this drops every second one: 0, 2, 4, 6 and 8 stay,
        // evenly spaced at the doubled interval.
        for (size_t i = 1; i < _pictures.size(); ++i) _pictures.erase(_pictures.begin() + i);
        _interval *= 2;
    }
    _nextDue = Time::RealNow() + _interval;
}

void StageShots::Finish(bool isInSight) {
    // Of 5 pictures, index 2.
    Pictures::SavePng(_pictures[_pictures.size() / 2], _stem + "-middle.png");
    Pictures::SavePng(isInSight ? _playtest.Picture() : _pictures.back(), _stem + "-end.png");
}
