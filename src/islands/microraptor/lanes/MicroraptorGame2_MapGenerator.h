#pragma once

#include <array>

#include "engine/scene/Template.h"
#include "islands/microraptor/lanes/MicroraptorGame2_item.h"

/// What a cell of the sky map holds.
enum class EMicroGame2_MapBlockType { NONE = 0, NORMAL = 1, BOMB = 2, MAGNET = 3, LENGTH = 4 };

/// One item of the map, where it lies below the generator before any offset.
class MapBlockData {
public:
    MapBlockData(Vec2 position, EMicroGame2_MapBlockType type) : _position(position), _type(type) {}

    Vec2 Postion() const { return _position; }
    EMicroGame2_MapBlockType Type() const { return _type; }

private:
    Vec2 _position;
    EMicroGame2_MapBlockType _type;
};

/// Builds copies of the sky map: rows of six lanes that reach the Microraptor one after another. Each row holds one
/// insect, and a few hold a bomb or a magnet beside it.
class MicroraptorGame2_MapGenerator : public Component {
public:
    static constexpr int ROW_COUNT = 42;
    static constexpr int LANE_COUNT = 6;
    /// Units between two rows, and from the generator down to the first.
    static constexpr float ROW_HEIGHT = 200;
    static constexpr float FIRST_ROW_DEPTH = 700;
    using Map = std::array<std::array<int32_t, LANE_COUNT>, ROW_COUNT>;

    Template<Tovan::Dino::Microraptor::MicroraptorGame2_item> itemPrf;
    /// One for each lane, from the left; only their local x counts.
    std::vector<Ref<Transform>> generateSpots;
    Map iMapData1Arr;
    /// The items of the copy made last.
    std::vector<Ref<Tovan::Dino::Microraptor::MicroraptorGame2_item>> itemObjList;

    MicroraptorGame2_MapGenerator();

    /// Builds one copy, `offset` from where the map lies, and gives its items.
    std::vector<Ref<Tovan::Dino::Microraptor::MicroraptorGame2_item>> DrawMap(Vec2 offset);
    /// Row by row, lanes from the left.
    std::vector<MapBlockData> GetMapBlockData() const;
    Ref<SceneObject> GenerateItem(Vec2 localPosition);
    /// The length of one copy, in units.
    float MapLength() const { return ROW_COUNT * ROW_HEIGHT; }

    std::string CheckFields() const override;

private:
    COMPONENT(MicroraptorGame2_MapGenerator, itemPrf, generateSpots)
};
