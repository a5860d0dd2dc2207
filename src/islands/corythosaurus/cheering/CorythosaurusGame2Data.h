#pragma once

#include "engine/scene/Template.h"
#include "islands/corythosaurus/cheering/CorythosaurusGame2_bubble.h"

/// The cheering game's tuning. Times are seconds, distances units, speeds units per second, angles degrees.
struct CorythosaurusGame2Data {
    int _touchScore = 0;
    int _maxScore = 0;
    float _stage1StartDelay = 0;
    float _gameNoActionDelay = 0;
    Template<CorythosaurusGame2_bubble> _bubblePrf;
    int _bubblePoolSize = 0;
    float _bubbleGenstartDelay = 0;
    float _bubbleGenInterval = 0;
    float _bubbleGenIntervalDeviation = 0;
    float _bubbleRanAngleZDeviation = 0;
    float _bubbleShakeMoveEndX = 0;
    float _bubbleShakeMoveEndXDevication = 0;
    float _bubbleShakeSpeed = 0;
    float _bubbleShakeSpeedDevication = 0;
    float _bubbleMoveSpeed = 0;
    float _bubbleMoveSpeedDeviation = 0;
    float _bubbleScaleMin = 0;
    float _bubbleScaleMax = 0;
    float _bubbleTouchEndScaleValue = 0;
    // Nothing reads this.
    int _maxBubbleScore = 0;

    int TouchScore() const { return _touchScore; }
    int MaxScore() const { return _maxScore; }
    float Stage1StartDelay() const { return _stage1StartDelay; }
    float GameNoActionDelay() const { return _gameNoActionDelay; }
    const Template<CorythosaurusGame2_bubble>& BubblePrf() const { return _bubblePrf; }
    int BubblePoolSize() const { return _bubblePoolSize; }
    float BubbleGenstartDelay() const { return _bubbleGenstartDelay; }
    float BubbleGenInterval() const { return _bubbleGenInterval; }
    float BubbleGenIntervalDeviation() const { return _bubbleGenIntervalDeviation; }
    float BubbleRanAngleZDeviation() const { return _bubbleRanAngleZDeviation; }
    float BubbleShakeMoveEndX() const { return _bubbleShakeMoveEndX; }
    float BubbleShakeMoveEndXDevication() const { return _bubbleShakeMoveEndXDevication; }
    float BubbleShakeSpeed() const { return _bubbleShakeSpeed; }
    float BubbleShakeSpeedDevication() const { return _bubbleShakeSpeedDevication; }
    float BubbleMoveSpeed() const { return _bubbleMoveSpeed; }
    float BubbleMoveSpeedDeviation() const { return _bubbleMoveSpeedDeviation; }
    float BubbleScaleMin() const { return _bubbleScaleMin; }
    float BubbleScaleMax() const { return _bubbleScaleMax; }
    float BubbleTouchEndScaleValue() const { return _bubbleTouchEndScaleValue; }
    int MaxBubbleScore() const { return _maxBubbleScore; }

    DATA_OBJECT(CorythosaurusGame2Data, _touchScore, _maxScore, _stage1StartDelay, _gameNoActionDelay, _bubblePrf,
                _bubblePoolSize, _bubbleGenstartDelay, _bubbleGenInterval, _bubbleGenIntervalDeviation,
                _bubbleRanAngleZDeviation, _bubbleShakeMoveEndX, _bubbleShakeMoveEndXDevication, _bubbleShakeSpeed,
                _bubbleShakeSpeedDevication, _bubbleMoveSpeed, _bubbleMoveSpeedDeviation, _bubbleScaleMin,
                _bubbleScaleMax, _bubbleTouchEndScaleValue, _maxBubbleScore)
};
