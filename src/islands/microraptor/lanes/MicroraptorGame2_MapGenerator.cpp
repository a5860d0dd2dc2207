/*
 * Turns a fixed table of 42 rows by six lanes into item objects. GetMapBlockData walks the table
 * and pairs each filled cell with a position; DrawMap adds the caller's offset, has GenerateItem
 * make the object and then gives it its kind. The x of a lane is read from generateSpots at that
 * moment, so the spots must be set before a copy is drawn.
 */
#include "islands/microraptor/lanes/MicroraptorGame2_MapGenerator.h"

#include "engine/core/Random.h"

using namespace Tovan::Dino::Microraptor;

namespace {

// The cells hold the enum's own values as integers, which lets GetMapBlockData cast them back.
constexpr int32_t O = static_cast<int32_t>(EMicroGame2_MapBlockType::NONE);
constexpr int32_t N = static_cast<int32_t>(EMicroGame2_MapBlockType::NORMAL);
constexpr int32_t B = static_cast<int32_t>(EMicroGame2_MapBlockType::BOMB);
constexpr int32_t M = static_cast<int32_t>(EMicroGame2_MapBlockType::MAGNET);

/// The insects zigzag across the lanes; 10 bombs and 3 magnets lie beside them.
// clang-format off
constexpr MicroraptorGame2_MapGenerator::Map SKY_MAP{{
    {N, O, O, O, O, O},  // 0
    {O, N, O, O, O, O},
    {O, O, N, O, O, O},
    {O, O, O, N, O, O},
    {O, O, O, O, N, O},
    {O, M, O, B, O, N},  // 5
    {O, O, O, O, N, O},
    {O, O, O, N, O, O},
    {O, O, N, O, O, O},
    {O, N, O, O, O, O},
    {N, O, O, B, O, O},  // 10
    {O, N, O, O, O, O},
    {O, O, N, O, O, O},
    {O, B, O, N, O, O},
    {O, O, N, O, O, O},
    {O, N, O, O, B, O},  // 15
    {O, O, N, O, O, O},
    {O, B, O, N, O, O},
    {O, O, O, O, N, O},
    {O, B, O, N, O, O},
    {O, O, N, O, O, O},  // 20
    {O, N, O, O, O, O},
    {N, O, O, O, M, O},
    {O, N, O, O, O, O},
    {O, O, N, O, O, O},
    {O, O, O, N, O, O},  // 25
    {O, B, O, O, N, O},
    {O, O, O, O, O, N},
    {O, B, O, O, N, O},
    {O, O, O, N, O, O},
    {O, O, N, O, O, O},  // 30
    {O, N, O, O, O, O},
    {N, O, O, B, O, O},
    {O, N, O, O, O, O},
    {O, O, N, O, O, O},
    {O, O, O, N, O, O},  // 35
    {O, O, O, O, N, O},
    {O, M, O, O, O, N},
    {O, O, O, O, N, O},
    {O, O, O, N, O, O},
    {O, O, N, O, O, O},  // 40
    {O, N, O, O, B, O},
}};
// clang-format on

constexpr std::array INSECTS{EMicroraptorGame2_itemType::FLY, EMicroraptorGame2_itemType::LADYBUG,
                             EMicroraptorGame2_itemType::DRAGONFLY};

}  // namespace

MicroraptorGame2_MapGenerator::MicroraptorGame2_MapGenerator() : iMapData1Arr(SKY_MAP) {}

// GetMapBlockData indexes generateSpots by lane without a test of its own, so it relies on this
// count being right.
std::string MicroraptorGame2_MapGenerator::CheckFields() const {
    return generateSpots.size() == LANE_COUNT ? "" : "the sky map has six lanes, and needs a spot for each";
}

std::vector<MapBlockData> MicroraptorGame2_MapGenerator::GetMapBlockData() const {
    std::vector<MapBlockData> blocks;
    for (int row = 0; row < ROW_COUNT; ++row) {
        for (int lane = 0; lane < LANE_COUNT; ++lane) {
            const int32_t code = iMapData1Arr[row][lane];
            // Skips empty cells and codes outside the enum, so that the cast below yields a real
            // type.
            if (code <= O || code >= static_cast<int32_t>(EMicroGame2_MapBlockType::LENGTH)) continue;
            // Rows run downwards: row 0 lies at y -700, row 1 at -900 and row 41 at -8900.
            const Vec2 position{generateSpots[lane]->LocalPosition().x, -ROW_HEIGHT * row - FIRST_ROW_DEPTH};
            blocks.emplace_back(position, static_cast<EMicroGame2_MapBlockType>(code));
        }
    }
    return blocks;
}

std::vector<Ref<MicroraptorGame2_item>> MicroraptorGame2_MapGenerator::DrawMap(Vec2 offset) {
    // Only the list is emptied; no item of an earlier copy is destroyed here.
    itemObjList.clear();
    for (const MapBlockData& block : GetMapBlockData()) {
        const Ref<SceneObject> item = GenerateItem(block.Postion() + offset);
        const Ref<MicroraptorGame2_item> kind = item->GetComponent<MicroraptorGame2_item>();
        switch (block.Type()) {
            case EMicroGame2_MapBlockType::BOMB:
                kind->Init(EMicroraptorGame2_itemType::BOMB);
                break;
            case EMicroGame2_MapBlockType::MAGNET:
                kind->Init(EMicroraptorGame2_itemType::MAGNET);
                break;
            // Only NORMAL gets this far, as the filter lets neither NONE nor LENGTH through. The
            // insect is drawn anew for each cell, so two copies of the map can differ.
            default:
                kind->Init(INSECTS[Random::Range(0, static_cast<int>(INSECTS.size()))]);
        }
        itemObjList.push_back(kind);
    }
    return itemObjList;
}

Ref<SceneObject> MicroraptorGame2_MapGenerator::GenerateItem(Vec2 localPosition) {
    const Ref<MicroraptorGame2_item> item = Instantiate(itemPrf, object);
    item->object->SetLocalPosition(localPosition);
    item->object->SetLocalScale(1);
    return item->object;
}
