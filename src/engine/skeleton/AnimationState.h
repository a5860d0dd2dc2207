#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/TrackEntry.h"

/// Which animations play on a skeleton, and how far they have got. Keeping time costs next to nothing: no bone is
/// touched until `Apply`.
class AnimationState {
public:
    /// An animation has taken over a track.
    Event<Ref<TrackEntry>> onStart;
    Event<std::string> onEvent;

    /// Replaces the track's animation and its queue.
    Ref<TrackEntry> Set(int track, std::shared_ptr<const Animation> animation, bool loop);
    /// Queues it behind the track's last animation; on an empty track it starts at once.
    Ref<TrackEntry> Add(int track, std::shared_ptr<const Animation> animation, bool loop);
    Ref<TrackEntry> Current(int track) const;
    bool IsEmpty() const;
    void ClearTrack(int track);
    void ClearTracks();

    void SetDefaultMix(float seconds) { _defaultMix = seconds; }
    void SetMix(const std::string& from, const std::string& to, float seconds) { _mixes[{from, to}] = seconds; }
    /// Ends every cross-fade, and lets none start from what is playing now until time has passed.
    void SkipFades();

    /// Plays `seconds * timeScale` of the animations and raises their events. Cross-fades ignore the time scale, so
    /// that a frozen skeleton still shows the animation that it was given.
    void Advance(float seconds, float timeScale);
    /// Changes whenever `Apply` may give another pose.
    uint64_t Revision() const { return _revision; }
    /// Poses all tracks, each over the lower ones.
    void Apply(LocalPose& pose) const;

private:
    using Playhead = TrackEntry::Playhead;

    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::list<std::unique_ptr<TrackEntry>> queue;
        std::vector<Playhead> fadingOut;  ///< Oldest first.
    };

    void Start(Track& track, std::unique_ptr<TrackEntry> entry);
    void Play(Track& track, float seconds);
    bool RaiseEvents(const Track& track, TrackEntry& entry);
    static void Fade(Track& track, float seconds, float timeScale);
    void RaiseEnds();

    /// Tracks are never erased, so listeners cannot pull one from under the update.
    std::map<int, Track> _tracks;
    std::vector<std::unique_ptr<TrackEntry>> _ended;
    std::map<std::pair<std::string, std::string>, float> _mixes;
    float _defaultMix = 0;
    uint64_t _revision = 0;
};
