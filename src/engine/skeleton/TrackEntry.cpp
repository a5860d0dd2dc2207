/*
 * Moves the playhead and brings the event cursor, the finished flag and the shared revision into
 * line with it.
 */
#include "engine/skeleton/TrackEntry.h"

#include <algorithm>

void TrackEntry::SetTrackTime(float seconds) {
    _playhead.time = seconds > 0 ? std::min(seconds, Duration()) : 0;
    const std::vector<AnimationEvent>& events = _playhead.animation->events;
    // An event exactly at the new time stays next in line.
    _nextEvent = std::ranges::lower_bound(events, _playhead.time, {}, &AnimationEvent::time) - events.begin();
    if (_playhead.time < Duration()) _isFinished = false;
    ++_revision;
}
