#pragma once

#include "engine/scene/Template.h"
#include "foundation/widgets/SmoothSlider.h"
#include "islands/gallimimus/catching/GallimimusGame1Data.h"
#include "shell/stages/Minigame.h"

namespace TovanQel {
class TimerMbr;
class TovanObjectPool;
}  // namespace TovanQel

namespace Tovan::Dino::Gallimimus {

class GallimimusGame1_gallimi;
class GallimimusGame1_item;
class GallimimusGame1_ottu;
class GallimimusGame1_tree;

/// The catching game: a tree shakes down fresh fruit, rotten fruit and silly bombs, and the child taps the ground
/// where the gallimimus should run to catch them. Fresh fruit fills the gauge, the rest takes a little away; a full
/// gauge wins. The tree shakes faster as the gauge fills.
class GallimimusGame1 : public Minigame {
public:
    Asset<GallimimusGame1Data> _gameData;
    Ref<GallimimusGame1_gallimi> _gallimi;
    Ref<GallimimusGame1_ottu> _ottu;
    Ref<GallimimusGame1_tree> _tree;
    Ref<SmoothSlider> _guage;
    Template<GallimimusGame1_item> _itemPrf;
    /// The pooled items hang here: the height that they fall from.
    Ref<Transform> _itemGenSpot;
    int _itemPoolSize = 0;
    /// A hand that taps the ground beside the gallimimus while the idle hint is on.
    Ref<SceneObject> tapHint;

    void UnInitScene() override;
    /// Drops one item from the pool, if one is free.
    void DropItem();
    void OnTimerIntervalAction(float tick, int idx);
    void OnGallimiTouch(Ref<GallimimusGame1_gallimi> gallimi);

    bool IsPlaying() const { return _bGameStart; }
    int Points() const { return _curAcqPoint; }
    float TreeInterval() const { return _treeInterval; }
    Ref<TovanQel::TimerMbr> TreeTimer() const { return _treeTimer; }
    const std::vector<Ref<SceneObject>>& Items() const { return _itemObjList; }

    /// Seconds from the start.
    static constexpr float NARRATION_AT = 2;
    /// The tree starts shaking this long after the narration begins, and catching begins 4 s after that.
    static constexpr float TREE_DELAY = 1;
    static constexpr float PLAY_AT = NARRATION_AT + 4;

private:
    static constexpr float SPEED_UP_GAUGE = 0.3f;
    static constexpr float SPEED_UP_SECONDS = 0.3f;
    static constexpr float SPEED_UP_DELAY = 0.1f;
    static constexpr int FIRST_POINT_SPEED_UP = 10;
    static constexpr float FIRST_POINT_SPEED_UP_RATIO = 0.7f;
    static constexpr int SECOND_POINT_SPEED_UP = 15;
    static constexpr float SECOND_POINT_SPEED_UP_RATIO = 0.4f;
    static constexpr float POINT_SPEED_UP_DELAY = 1;
    static constexpr float BEFORE_JOY = 1;
    static constexpr float JOY_SECONDS = 3;
    /// The hint's hand taps this far from the gallimimus, on the side with more room.
    static constexpr float HINT_OFFSET_X = 260;

    void Start() override;
    void Update() override;
    void ShowIdleHint() override;
    void StartTree();
    void CatchItems();
    void Catch(Ref<GallimimusGame1_item> item);
    void AddPoint(int change);
    void SpeedUpByPoints();
    void RestartTree(float delay, float interval, float deviation);
    Routine EndGame();

    Ref<TovanQel::TimerMbr> _treeTimer;
    Ref<TovanQel::TovanObjectPool> _itemPool;
    std::vector<Ref<SceneObject>> _itemObjList;
    bool _bGameStart = false;
    int _curAcqPoint = 0;
    float _treeInterval = 0;
    bool _speedUp = false;

    COMPONENT(GallimimusGame1, _gameData, _gallimi, _ottu, _tree, _guage, _itemPrf, _itemGenSpot, _itemPoolSize,
              tapHint)
};

}  // namespace Tovan::Dino::Gallimimus
