/*
 * Builds one tween from the fields that content has set and hands out that same tween until it is
 * killed. Play, Restart and Rewind reach it through Alive(), which makes it when needed, while
 * Pause and Kill act on the handle as it stands. Begin() picks only what is animated and how far;
 * Alive() then puts timing, loops, id and events on it.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/graphics/Drawable.h"
#include "engine/tween/Animate.h"

void TweenAnimation::Awake() {
    if (_paused) {
        // Even a paused animation makes its tween here, so that it waits with its id.
        Alive().Pause();
    } else {
        Play();
    }
}

std::string TweenAnimation::CheckFields() const {
    const bool lacksPicture = _property == Property::Alpha && !GetComponent<Drawable>();
    return lacksPicture ? "expected something to fade on this object" : "";
}

Tween TweenAnimation::Alive() {
    // Fields changed while the tween lives have no effect until it is made anew.
    if (_tween) return _tween;
    _tween = Begin().Over(_duration, _ease).After(_delay).Loops(_loops, _loopType).Id(_id).KeepAlive();
    _tween.OnStep(this, [this] { onStep(); }).OnComplete(this, [this] { onComplete(); });
    if (_relative) _tween.Relative();
    if (_from) _tween.From(*_from);
    return _tween;
}

Tween TweenAnimation::Begin() const {
    const Movement move = Animate(object);
    switch (_property) {
        case Property::Position:
            return move.Position(_to);
        case Property::LocalPosition:
            return move.LocalPosition(_to);
        case Property::LocalX:
            return move.LocalX(_to.x);
        case Property::LocalY:
            // Properties of one number read it from x, even this vertical one.
            return move.LocalY(_to.x);
        case Property::Scale:
            return move.Scale(_to);
        case Property::Rotation:
            return move.Spin(_to.x);
        case Property::Alpha:
            return Animate(GetComponent<Drawable>()).Alpha(_to.x);
        case Property::PunchPosition:
            return move.PunchPosition(_to, _vibrato);
        case Property::PunchScale:
            return move.PunchScale(_to, _vibrato);
        case Property::PunchRotation:
            return move.PunchRotation(_to.x, _vibrato);
        case Property::ShakePosition:
            return move.ShakePosition(_to, _vibrato);
    }
    return {};
}
