#pragma once

#include "engine/physics/Collider.h"
#include "foundation/actors/SpineCharacter.h"
#include "foundation/sound/SoundScData.h"

enum class EMicroGame2_MoveDir { NONE = 0, LEFT = -1, RIGHT = 1, LENGTH = 2 };
/// Nothing uses it.
enum class EMicroGame2_MoveType { NONE = -1, HOLD = 0, UNIT = 1, LENGTH = 2 };

namespace Tovan::Dino::Microraptor {

/// The Microraptor of the sky lanes: it glides in, hops from lane to lane, eats, gets a fright, races in a fever and
/// at last lands beside Pelko.
class MicroraptorGame2_micro : public Game::SpineCharacter {
public:
    /// Raised when the entry flight has ended.
    Event<> onEnterEnd;
    Asset<SoundScData> soundScData;
    Ref<SkeletonView> spinePelkoAni;
    /// The entry flight: local points, the last of them at the spot of the first lane, and its length in seconds.
    std::vector<Vec2> introEnterTweenPath;
    float introEnterSeconds = 2;
    Ref<SceneObject> shadowObj;
    /// One for each lane, from the left.
    std::vector<Ref<Transform>> moveSpots;
    Ref<Collider> collider;
    /// Where it lands, beside Pelko.
    Ref<Transform> endSpot;

    void PlayIdleAni();
    void EnterMicro();
    void Move(EMicroGame2_MoveDir direction);
    void Feed();
    void PlayEatSound();
    void Defeat();
    void StarFever();
    void EndFever();
    void EndGame();
    void StartGame() { isGameStart = true; }

    /// Neither on its way to another lane nor stunned.
    bool CanMove() const { return !isMove && !isDefeat; }
    bool IsFever() const { return isFever; }
    int Lane() const { return iCurMoveIdx; }
    Ref<SkeletonView> Skeleton() const { return SkelAni(); }

private:
    void Awake() override;
    void Start() override;
    void OnSkeletonEvent(const std::string& name);
    void Face(float direction);
    void Landed();
    Routine Rejoice();

    bool isFever = false;
    bool isMove = false;
    bool isDefeat = false;
    bool isGameStart = false;
    int iCurMoveIdx = 0;
    EMicroGame2_MoveDir moveType = EMicroGame2_MoveDir::NONE;
    /// 0, 1 or 2: it smacks its lips at every third insect.
    int acqEatAction = 0;
    int soundCloudId = -1;

    COMPONENT(MicroraptorGame2_micro, onEnterEnd, soundScData, spinePelkoAni, introEnterTweenPath, introEnterSeconds,
              shadowObj, moveSpots, collider, endSpot)
};

}  // namespace Tovan::Dino::Microraptor
