#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Reflection.h"

namespace Tovan::Dino::Stegoceras {

/// The duel's tuning, all from its file. Positions are local to the stage, speeds units per second.
struct StegocerasGame2Data {
    /// Where the Stegoceras stops as it walks in.
    Vec2 _stegoMoveEndPos{0};
    float _stegoMoveSpeed = 0;
    /// Where each rival stops as it walks in.
    Vec2 _enemyMoveEndPos{0};
    float _enemyMoveSpeed = 0;
    /// For each bout, N: the gauge moves by multiples of 1/N.
    std::vector<int> _enemyNumOfTouch;

    Vec2 StegoMoveEndPos() const { return _stegoMoveEndPos; }
    float StegoMoveSpeed() const { return _stegoMoveSpeed; }
    Vec2 EnemyMoveEndPos() const { return _enemyMoveEndPos; }
    float EnemyMoveSpeed() const { return _enemyMoveSpeed; }
    const std::vector<int>& EnemyNumOfTouch() const { return _enemyNumOfTouch; }

    DATA_OBJECT(StegocerasGame2Data, _stegoMoveEndPos, _stegoMoveSpeed, _enemyMoveEndPos, _enemyMoveSpeed,
                _enemyNumOfTouch)
};

enum class StegocerasGame2_StegoState { None = -1, Run = 0, Wait = 1, Attack = 2, Defeat = 3, Length = 4 };
enum class StegocerasGame2_EnemyState {
    None = -1,
    Run = 0,
    Wait = 1,
    Attack = 2,
    Defeat = 3,
    Die = 4,
    Avoid = 5,
    Length = 6
};
enum class StegocerasGame2_AvoidType { None = -1, Jump = 0, Step = 1, Rotate = 2, Length = 3 };

/// How a bout's rival answers a butt while it waits.
struct StegoEnemyInfo {
    /// A butt is dodged when a draw in [0, 1] is at most this.
    float avoidRatio = 0;
    std::vector<StegocerasGame2_AvoidType> avoidPatternList;

    StegoEnemyInfo() = default;
    StegoEnemyInfo(float ratio, std::vector<StegocerasGame2_AvoidType> patterns)
        : avoidRatio(ratio), avoidPatternList(std::move(patterns)) {}
};

}  // namespace Tovan::Dino::Stegoceras
