#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "engine/tween/Tween.h"

/// All running tweens and sequences, updated in the order of their creation. A tween inside a sequence is
/// reached only through that sequence.
class Tweens : public Service<Tweens> {
public:
    Tweens();
    ~Tweens();

    static void Kill(const TweenId& id) { ForEach(id, &Tween::Kill); }
    static void Pause(const TweenId& id) { ForEach(id, &Tween::Pause); }
    static void Play(const TweenId& id) { ForEach(id, &Tween::Play); }
    static void Restart(const TweenId& id) { ForEach(id, &Tween::Restart); }
    static void Rewind(const TweenId& id) { ForEach(id, &Tween::Rewind); }
    static bool IsPlaying(const TweenId& id);
    /// Kills the tweens that animate this object or component, and the sequences that it owns.
    static void KillTarget(Owner target);
    static void KillAll();

    /// Applies on top of the game's time scale, to tweens alone.
    static float TimeScale() { return Get()._timeScale; }
    static void SetTimeScale(float scale) { Get()._timeScale = scale > 0 ? scale : 0; }

    static int Count();

    static Ref<Timeline> Add(std::unique_ptr<Timeline> timeline);
    /// Hands a tween over to a sequence; null if it is not running by itself.
    static std::unique_ptr<Timeline> Take(Ref<Timeline> timeline);
    void Update();

private:
    static std::vector<Tween> Matching(const std::function<bool(const Timeline&)>& matches);
    static std::vector<Tween> Bearing(const TweenId& id);
    template <class Operation>
    static void ForEach(const TweenId& id, Operation operation) {
        for (const Tween& tween : Bearing(id)) (tween.*operation)();
    }

    /// Holds gaps where a sequence has taken a tween, until the next update.
    std::vector<std::unique_ptr<Timeline>> _timelines;
    float _timeScale = 1;
};
