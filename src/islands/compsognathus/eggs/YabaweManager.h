#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class CompsognathusGame2_localPath;

namespace TovanGameQel {

class YabaweEgg;

/// Swaps two eggs of a row at a time along curves, for a given number of swaps.
///
/// Each egg under the egg parent is named after the spot it stands on, "0", "1" … The spot root holds a curve for
/// every ordered pair of spots a and b in two variants c, named "abc"; a swap moves one egg along "abc" and the
/// other along "ba" and 1 − c, so that one passes in front of the other.
class YabaweManager : public Component {
public:
    Ref<SceneObject> _yabaweObjs;
    Ref<Transform> _yabaweSpotRootTr;
    Asset<AudioClip> swapClip;
    /// Raised as each swap ends, with the number of swaps of this run so far.
    Event<int> swapEndCallback;
    Event<> allSwapEndCallback;

    /// Sets the tween time scale to `swapSpeed`, and leaves it so, and swaps `numOfSwap` times.
    void StartYabawe(int numOfSwap, float swapSpeed);
    /// Takes the places of every curve's points; run it whenever the spots may have moved.
    void UpdatePath();
    const std::vector<Ref<YabaweEgg>>& GetEggs() const { return _eggs; }
    void SwapObj();
    void OnEndSwap();
    bool IsSwapping() const { return _isSwapping; }

    std::string CheckFields() const override;

private:
    void Awake() override;
    Routine SwapAfterDelay();
    Ref<CompsognathusGame2_localPath> PathNamed(int from, int to, int variant) const;

    Ref<SceneObject> _firstObj;
    Ref<SceneObject> _secondObj;
    Ref<CompsognathusGame2_localPath> _firstObjPathTween;
    Ref<CompsognathusGame2_localPath> _secondObjPathTween;
    std::vector<Ref<YabaweEgg>> _eggs;
    /// Eggs that have come to the end of the running swap: 0 or 1.
    int _numOfEndSwapObj = 0;
    int _numOfSwap = 0;
    int _maxNumOfSwap = 0;
    bool _isSwapping = false;

    COMPONENT(YabaweManager, _yabaweObjs, _yabaweSpotRootTr, swapClip)
};

/// For a scene of the egg shuffle alone: ten swaps at the usual speed, logged.
class YabaweTest : public Component {
public:
    Ref<YabaweManager> yabaweManager;
    std::vector<Ref<YabaweEgg>> _eggs;

private:
    void Start() override;

    COMPONENT(YabaweTest, yabaweManager)
};

}  // namespace TovanGameQel
