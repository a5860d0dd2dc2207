#pragma once

#include "engine/scene/Reflection.h"
#include "engine/tween/Ease.h"

namespace Tovan::Dino::Gallimimus {

/// The catching game's tuning, all from its file. Times are seconds, speeds units per second, angles degrees.
struct GallimimusGame1Data {
    /// Points that win the game, and what each catch adds (negative for rotten fruit and bombs).
    int _maxScore = 0;
    int _positiveItemPoint = 0;
    int _negativeItemPoint = 0;
    int _bombItemPoint = 0;
    /// Between shakes of the tree, give or take the deviation.
    float _treeShakeInterval = 0;
    float _treeShakeDevication = 0;
    /// Draw weights of fresh fruit, rotten fruit and bombs.
    float _positiveItemRatio = 0;
    float _negativeItemRatio = 0;
    float _bombItemRatio = 0;
    /// Where under the tree a drop starts, in the local x of the items' parent.
    float _itemGenAreaMinPosX = 0;
    float _itemGenAreaMaxPosX = 0;
    float _itemGenMinAngleZ = 0;
    float _itemGenMaxAngleZ = 0;
    /// The local y where a fall ends, below the items' parent.
    float _itemEndYPos = 0;
    float _itemMoveSpeed = 0;
    float _itemMoveSpeedDeviation = 0;
    Ease _itemMoveEaseType = Ease::Linear;
    float _gallimiMoveSpeed = 0;
    Ease _gallimiMoveEaseType = Ease::Linear;
    /// Without an accepted touch, before the idle hint.
    float _gameNoActionDelay = 0;

    int MaxScore() const { return _maxScore; }
    int PositiveItemPoint() const { return _positiveItemPoint; }
    int NegativeItemPoint() const { return _negativeItemPoint; }
    int BombItemPoint() const { return _bombItemPoint; }
    float TreeShakeInterval() const { return _treeShakeInterval; }
    float TreeShakeDevication() const { return _treeShakeDevication; }
    float PositiveItemRatio() const { return _positiveItemRatio; }
    float NegativeItemRatio() const { return _negativeItemRatio; }
    float BombItemRatio() const { return _bombItemRatio; }
    float ItemGenAreaMinPosX() const { return _itemGenAreaMinPosX; }
    float ItemGenAreaMaxPosX() const { return _itemGenAreaMaxPosX; }
    float ItemGenMinAngleZ() const { return _itemGenMinAngleZ; }
    float ItemGenMaxAngleZ() const { return _itemGenMaxAngleZ; }
    float ItemEndYPos() const { return _itemEndYPos; }
    float ItemMoveSpeed() const { return _itemMoveSpeed; }
    float ItemMoveSpeedDeviation() const { return _itemMoveSpeedDeviation; }
    Ease ItemMoveEaseType() const { return _itemMoveEaseType; }
    float GallimiMoveSpeed() const { return _gallimiMoveSpeed; }
    Ease GallimiMoveEaseType() const { return _gallimiMoveEaseType; }
    float GameNoActionDelay() const { return _gameNoActionDelay; }

    DATA_OBJECT(GallimimusGame1Data, _maxScore, _positiveItemPoint, _negativeItemPoint, _bombItemPoint,
                _treeShakeInterval, _treeShakeDevication, _positiveItemRatio, _negativeItemRatio, _bombItemRatio,
                _itemGenAreaMinPosX, _itemGenAreaMaxPosX, _itemGenMinAngleZ, _itemGenMaxAngleZ, _itemEndYPos,
                _itemMoveSpeed, _itemMoveSpeedDeviation, _itemMoveEaseType, _gallimiMoveSpeed, _gallimiMoveEaseType,
                _gameNoActionDelay)
};

}  // namespace Tovan::Dino::Gallimimus
