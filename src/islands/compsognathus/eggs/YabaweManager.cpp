/*
 * Shuffles a row of eggs by moving two of them at a time along a pair of opposite curves.
 * StartYabawe fixes the number of swaps and starts the first; SwapObj draws the two spots and
 * hangs each egg on the object of its curve; OnEndSwap, called by both curves, waits for the
 * second arrival, puts the eggs back and either starts the next swap after a pause or reports the
 * end. The names of the eggs are the only record of who stands where, so they have to be exchanged
 * before the next draw.
 */
#include "islands/compsognathus/eggs/YabaweManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/SoundManager.h"
#include "islands/compsognathus/CompsognathusConst.h"
#include "islands/compsognathus/eggs/CompsognathusGame2_localPath.h"
#include "islands/compsognathus/eggs/YabaweEgg.h"

namespace TovanGameQel {

namespace {

/// The egg on the front curve is drawn over the other.
constexpr int FRONT_ORDER = 1;
constexpr int BACK_ORDER = -1;
constexpr int TEST_SWAPS = 10;

void SetOrder(Ref<SceneObject> egg, int order) {
    if (const Ref<SortingGroup> group = egg->GetComponent<SortingGroup>()) group->order = order;
}

}  // namespace

void YabaweManager::Awake() {
    _eggs = _yabaweObjs->GetComponentsInChildren<YabaweEgg>();
}

std::string YabaweManager::CheckFields() const {
    if (!_yabaweObjs || !_yabaweSpotRootTr) return "the eggs and the spots are both needed";
    const int spots = _yabaweObjs->ChildCount();
    // One digit per spot keeps the three-part curve names unambiguous, so ten is the most; below
    // two there is no second spot to draw.
    if (spots < 2 || spots > 10) return "two to ten eggs";
    for (int a = 0; a < spots; ++a) {
        if (!_yabaweObjs->Find(std::to_string(a))) return fmt::format("no egg is named {}", a);
        for (int b = 0; b < spots; ++b) {
            for (int c = 0; c < 2 && a != b; ++c) {
                if (!_yabaweSpotRootTr->AsObject()->Find(fmt::format("{}{}{}", a, b, c))) {
                    return fmt::format("the curve {}{}{} is missing", a, b, c);
                }
            }
        }
    }
    return {};
}

void YabaweManager::UpdatePath() {
    for (const Ref<CompsognathusGame2_localPath>& path :
         _yabaweSpotRootTr->AsObject()->GetComponentsInChildren<CompsognathusGame2_localPath>()) {
        path->SetPath();
    }
}

void YabaweManager::StartYabawe(int numOfSwap, float swapSpeed) {
    // At least 1, because the count is already 1 when OnEndSwap first compares it for equality: a
    // target of 0 would never be met and the swaps would go on.
    _maxNumOfSwap = std::max(numOfSwap, 1);
    Tweens::SetTimeScale(swapSpeed);
    _isSwapping = true;
    SwapObj();
}

Ref<CompsognathusGame2_localPath> YabaweManager::PathNamed(int from, int to, int variant) const {
    const Ref<SceneObject> path = _yabaweSpotRootTr->AsObject()->Find(fmt::format("{}{}{}", from, to, variant));
    return path ? path->GetComponent<CompsognathusGame2_localPath>() : Ref<CompsognathusGame2_localPath>();
}

void YabaweManager::SwapObj() {
    const int spots = _yabaweObjs->ChildCount();
    const int a = Random::Range(0, spots);
    // b is drawn from the other spots alone, which is the same as drawing again until it differs.
    int b = Random::Range(0, spots - 1);
    // With three spots and a = 1, b is drawn as 0 or 1; 0 stays and 1 becomes 2.
    if (b >= a) ++b;
    _firstObj = _yabaweObjs->Find(std::to_string(a));
    _secondObj = _yabaweObjs->Find(std::to_string(b));
    const int variant = Random::Range(0, 2);
    _firstObjPathTween = PathNamed(a, b, variant);
    // For a = 0, b = 2 and variant 1 the eggs take the curves "021" and "200".
    _secondObjPathTween = PathNamed(b, a, 1 - variant);

    _firstObj->SetParent(_firstObjPathTween->object);
    _firstObj->SetLocalPosition({0, 0});
    _secondObj->SetParent(_secondObjPathTween->object);
    _secondObj->SetLocalPosition({0, 0});
    SetOrder(_firstObj, variant == 0 ? FRONT_ORDER : BACK_ORDER);
    SetOrder(_secondObj, variant == 0 ? BACK_ORDER : FRONT_ORDER);

    if (swapClip) SoundManager::instance()->PlayEffect(swapClip);
    _firstObjPathTween->StartPath({this, &YabaweManager::OnEndSwap});
    _secondObjPathTween->StartPath({this, &YabaweManager::OnEndSwap});
    ++_numOfSwap;
}

void YabaweManager::OnEndSwap() {
    // The first arrival leaves the counter at 1 and returns; the second finds 1 and finishes the
    // swap.
    if (_numOfEndSwapObj++ == 0) return;
    // Listeners run while the eggs still hang on the curves and bear their old names.
    swapEndCallback(_numOfSwap);
    _numOfEndSwapObj = 0;

    _firstObj->SetParent(_yabaweObjs);
    _secondObj->SetParent(_yabaweObjs);
    // Each now stands on the other's spot, and takes its name.
    const std::string firstName = _firstObj->Name();
    _firstObj->SetName(_secondObj->Name());
    _secondObj->SetName(firstName);
    SetOrder(_firstObj, 0);
    SetOrder(_secondObj, 0);
    _firstObjPathTween->Reset();
    _secondObjPathTween->Reset();

    if (_numOfSwap != _maxNumOfSwap) {
        StartRoutine(SwapAfterDelay());
        return;
    }
    // Cleared before the callback, so that a listener may start a new run from it.
    _numOfSwap = 0;
    _isSwapping = false;
    allSwapEndCallback();
}

Routine YabaweManager::SwapAfterDelay() {
    co_await Seconds(CompsognathusConst::SwapDelay);
    SwapObj();
}

void YabaweTest::Start() {
    yabaweManager->swapEndCallback.Listen(this, [](int swaps) { Log::Info("{} end-swap", swaps); });
    yabaweManager->allSwapEndCallback.Listen(this, [] { Log::Info("all end-swap"); });
    _eggs = yabaweManager->GetEggs();
    yabaweManager->UpdatePath();
    yabaweManager->StartYabawe(TEST_SWAPS, 1);
}

}  // namespace TovanGameQel
