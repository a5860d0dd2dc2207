#pragma once

#include "engine/scene/Component.h"
#include "islands/velociraptor/runner/RunnerKinds.h"

namespace Tovan::Dino::Velocirpator {

/// Scrolls the runner's ground from right to left. Two regular segments, Slope and Flat, take turns moving ahead
/// of each other, each time as a freshly drawn variant of itself; once the finish is armed, the End segment comes
/// next instead. The map's local x falls by the speed each second.
class MapScrollManager : public Component {
public:
    /// Scrolled units between two moves of a segment.
    float _newMapGenInterval = 0;
    float _mapWidth = 0;
    /// Slope, Flat and End, by `EMapObjType`; the first two have several variants as children.
    std::vector<Ref<SceneObject>> _MapObjs;
    /// Forced on every collider of the segments.
    float _mapObjColOffsetY = 0;

    /// With the variant that is placed, or none.
    Callback<Ref<SceneObject>> OnMapGenerated;
    /// With each variant that is left out.
    Callback<Ref<SceneObject>> OnMapDestroyed;

    bool _isScrolling = false;
    float _scrollSpeed = 10;

    void GenerateNewMap(float x);
    void GenerateEndMap(float x);
    EMapObjType GetNewMapTypeOrNone() const;
    void SetMapObjOffsetY(float y);
    bool CanGenNewMap() const { return _scrollingDistance >= _newMapGenInterval; }
    /// Arms the finish: the next move places the End segment. Gives that segment.
    Ref<SceneObject> EndScrollMap();
    void StartScrollMap(float speed);
    void StopScrollMap() { _isScrolling = false; }
    void ChanageMapSpeed(float speed) { _scrollSpeed = speed; }
    void SpeedUp();

    bool IsEndMap() const { return _isEndMap; }
    int CurMapIdx() const { return _curMapIdx; }
    std::string CheckFields() const override;

private:
    void Awake() override { _startX = object->LocalPosition().x; }
    void Update() override;

    /// Of the scrolled distance beyond the last move.
    float Remainder() const { return static_cast<float>(_scrolled - double(_newMapGenInterval) * _curMapIdx); }

    EMapObjType _eCurGeneratedMapObj = EMapObjType::Slope;
    /// Since the last move. It keeps what went past the interval, so that the segments meet however long the run.
    float _scrollingDistance = 0;
    /// The whole way, and where the map stood before it: the map is placed from these, so that no rounding adds up
    /// over a long run.
    double _scrolled = 0;
    double _startX = 0;
    int _curMapIdx = 0;
    bool _canEndMapGenerate = false;
    bool _isEndMap = false;

    COMPONENT(MapScrollManager, _newMapGenInterval, _mapWidth, _MapObjs, _mapObjColOffsetY)
};

}  // namespace Tovan::Dino::Velocirpator
