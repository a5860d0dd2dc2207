/*
 * Checks the data that the sky map is made from, then how copies of it follow one another as the
 * sky scrolls. The first test reads the map maker directly, without entering the game. The second
 * runs the sky fast, with a stop on the way, and looks for the moment at which a new copy replaces
 * the old one in the map maker's list.
 */
#include "islands/microraptor/MicroraptorTest.h"

namespace {

using namespace Tovan::Dino::Microraptor;
using Block = EMicroGame2_MapBlockType;

using SkyMapTest = MicroraptorTest;

TEST_F(SkyMapTest, EachRowHoldsOneInsectAndTheFirstLiesBelowTheGenerator) {
    const auto map = manager->inGame02.As<MicroraptorGame2>()->mapMaker;
    const std::vector<MapBlockData> blocks = map->GetMapBlockData();
    std::map<Block, int> kinds;
    std::map<float, int> insectsInRow;
    for (const MapBlockData& block : blocks) {
        ++kinds[block.Type()];
        if (block.Type() == Block::NORMAL) ++insectsInRow[block.Postion().y];
    }
    EXPECT_EQ(kinds, (std::map<Block, int>{{Block::NORMAL, 42}, {Block::BOMB, 10}, {Block::MAGNET, 3}}));
    EXPECT_EQ(insectsInRow.size(), 42);
    EXPECT_TRUE(std::ranges::all_of(insectsInRow, [](const auto& row) { return row.second == 1; }));
    EXPECT_EQ(blocks.front().Postion(), Vec2(map->generateSpots[0]->LocalPosition().x, -700));
    // 42 rows at a spacing of 200 make 8400.
    EXPECT_EQ(map->MapLength(), 8400);
}

TEST_F(SkyMapTest, ACopyJoinsARowBelowTheLastOnceTheSkyHasMovedFarEnoughAltogether) {
    const Ref<MicroraptorGame2> game = EnterLanes();
    ASSERT_TRUE(WaitUntil([&] { return game->IsPlaying(); }, 5));
    game->micro->object->SetX(-1000);  // out of the way of it all
    const Ref<MicrorpatorGame2_MapScroller> sky = game->mapScroller;
    // Copied by value, because the map maker's list later holds the next copy of the map.
    const std::vector<Ref<MicroraptorGame2_item>> first = game->mapMaker->itemObjList;
    ASSERT_EQ(first.size(), 55);
    const float woke = 0;  // where the scroller stood when the game woke
    constexpr float FAST = 6000;

    sky->StartMap(FAST);
    ASSERT_TRUE(WaitUntil([&] { return sky->object->LocalPosition().y > 4000; }, 2));
    sky->StopMap();  // a bomb: the way made so far still counts
    Wait(1);
    sky->StartMap(FAST);
    ASSERT_TRUE(WaitUntil([&] { return game->mapMaker->itemObjList.front() != first.front(); }, 2));
    sky->StopMap();
    // At 6000 a second the sky moves 100 in a sixtieth of a second, which is how far from 6680 it
    // may be when the new copy is noticed.
    EXPECT_NEAR(sky->object->LocalPosition().y - woke, 6680, FAST / 60);

    const float lastRow = first.back()->object->Position().y;
    const float nextRow = game->mapMaker->itemObjList.front()->object->Position().y;
    EXPECT_NEAR(lastRow - nextRow, 200, 0.01);
    EXPECT_LT(game->Items().size(), 2 * first.size()) << "the first rows have flown off the top";
    for (const auto& item : game->Items()) EXPECT_LE(item->object->Position().y, 3000);
}

}  // namespace
