/*
 * Moves the map left and, each time another interval has been scrolled, puts a segment ahead.
 * Update derives the map's place and the count of moves from the total distance, then asks for a
 * regular segment or, once EndScrollMap has armed it, for the End. Listeners learn of regular
 * segments through the two callbacks; the End is placed without one.
 */
#include "islands/velociraptor/runner/MapScrollManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace Tovan::Dino::Velocirpator {

std::string MapScrollManager::CheckFields() const {
    // With an interval of 0 the remainder would never shrink, and the loop in Update would not
    // end.
    if (_newMapGenInterval <= 0) return "_newMapGenInterval must be above 0";
    if (std::ssize(_MapObjs) != static_cast<int>(EMapObjType::Length)) return "_MapObjs needs Slope, Flat and End";
    return {};
}

void MapScrollManager::Update() {
    SetMapObjOffsetY(_mapObjColOffsetY);
    if (!_isScrolling) return;
    Log::Info("map speed {}", _scrollSpeed);
    _scrolled += static_cast<double>(_scrollSpeed) * Time::Delta();
    object->SetLocalX(static_cast<float>(_startX - _scrolled));
    _scrollingDistance = Remainder();
    // A loop, since one long frame can pass several intervals: with an interval of 100 and 250
    // scrolled from the start, it moves two segments and keeps 50. The End stops further moves,
    // but not the scrolling.
    while (CanGenNewMap() && !_isEndMap) {
        ++_curMapIdx;
        _scrollingDistance = Remainder();
        // In the map's own space, so it grows with the index: the first move lands at two widths.
        const float x = _mapWidth * static_cast<float>(_curMapIdx + 1);
        if (_canEndMapGenerate) {
            GenerateEndMap(x);
        } else {
            GenerateNewMap(x);
        }
    }
}

void MapScrollManager::SetMapObjOffsetY(float y) {
    for (const Ref<SceneObject>& segment : _MapObjs) {
        if (!segment->IsActive()) continue;
        for (const Ref<Collider>& collider : segment->GetComponentsInChildren<Collider>()) collider->offset = {0, y};
    }
}

// The field starts as Slope, so the first segment to be moved is Flat.
EMapObjType MapScrollManager::GetNewMapTypeOrNone() const {
    switch (_eCurGeneratedMapObj) {
        case EMapObjType::Slope:
            return EMapObjType::Flat;
        case EMapObjType::Flat:
            return EMapObjType::Slope;
        default:
            return EMapObjType::None;
    }
}

void MapScrollManager::GenerateNewMap(float x) {
    const EMapObjType type = GetNewMapTypeOrNone();
    if (type == EMapObjType::None) {
        Log::Error("Can't get new map type");
        // Listeners must accept null, here and for a segment without variants.
        return OnMapGenerated(nullptr);
    }
    _eCurGeneratedMapObj = type;
    const Ref<SceneObject> segment = _MapObjs[static_cast<int>(type)];
    segment->SetActive(true);
    segment->SetLocalX(x);
    const std::vector<Ref<SceneObject>> variants = segment->Children();
    const Ref<SceneObject> chosen =
        variants.empty() ? nullptr : variants[Random::Range(0, static_cast<int>(variants.size()))];
    for (const Ref<SceneObject>& variant : variants) {
        if (variant == chosen) continue;
        // Left-out variants are only hidden, so that a later draw can show them again.
        variant->SetActive(false);
        OnMapDestroyed(variant);
    }
    if (chosen) chosen->SetActive(true);
    OnMapGenerated(chosen);
}

void MapScrollManager::GenerateEndMap(float x) {
    const Ref<SceneObject> end = _MapObjs[static_cast<int>(EMapObjType::End)];
    end->SetActive(true);
    end->SetLocalX(x);
    _isEndMap = true;
}

Ref<SceneObject> MapScrollManager::EndScrollMap() {
    _canEndMapGenerate = true;
    return _MapObjs[static_cast<int>(EMapObjType::End)];
}

void MapScrollManager::StartScrollMap(float speed) {
    // A running map keeps its speed; ChanageMapSpeed and SpeedUp alter it on the way.
    if (_isScrolling) return;
    _scrollSpeed = speed;
    _isScrolling = true;
}

void MapScrollManager::SpeedUp() {
    _scrollSpeed += 10;
    Log::Info("speed up :: {}", _scrollSpeed);
}

}  // namespace Tovan::Dino::Velocirpator
