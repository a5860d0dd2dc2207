/*
 * Sends the Stegoceras against the stones and the bomb, and checks the stones' states, the traced
 * sounds and the freeing of the friends. A stone goes from Normal to CRASH to DIE, one step for
 * each hit, and the friends come free once a butt finds no stone covering them. Taps start a
 * charge only when play has begun, two seconds in, and when no other charge is under way. Some
 * tests therefore crack stones directly, which leaves out the charge and the search for the
 * friends that follows it.
 */
#include "engine/tween/Tweens.h"
#include "islands/stegoceras/StegocerasTest.h"
#include "islands/stegoceras/wall/StegocerasGame1_bomb.h"
#include "islands/stegoceras/wall/StegocerasGame1_brick.h"
#include "islands/stegoceras/wall/StegocerasGame1_prisoner.h"
#include "islands/stegoceras/wall/StegocerasGame1_stego.h"

namespace {

using namespace Tovan::Dino::Stegoceras;
using State = StegocerasGame1_brickState;

class WallTest : public StegocerasTest {
protected:
    WallTest() : game(EnterWall()) {
        game->onClear.Listen(game, [this] { ++clears; });
        Step();  // the wall is built as the game starts
    }

    /// Taps the stone and waits until the Stegoceras is home again.
    void Butt(Ref<StegocerasGame1_brick> brick) {
        Tap(brick->object);
        EXPECT_TRUE(game->IsHeadButt());
        EXPECT_TRUE(WaitUntil([this] { return !game->IsHeadButt(); }, 5));
    }
    // Two hits take a whole stone through CRASH to DIE without a charge, so the game does not look
    // for the friends afterwards.
    void Break(Ref<StegocerasGame1_brick> brick) {
        brick->DestroyAction(0, false, false);
        brick->DestroyAction(0, false, false);
    }
    // The game is asked anew on each call, so a test that hits the same stone twice keeps the
    // result.
    Ref<StegocerasGame1_brick> Covering() const { return game->CoveringBricks().front(); }

    Ref<StegocerasGame1> game;
    int clears = 0;
};

TEST_F(WallTest, TheFriendsHideBehindTheWallAtSpotsOfTheirOwn) {
    EXPECT_EQ(game->Prisoners().size(), 3u);
    EXPECT_EQ(game->Bricks().size(), 25u);
    std::set<std::string> spots;
    for (const Ref<StegocerasGame1_prisoner>& prisoner : game->Prisoners()) {
        const Ref<SceneObject> spot = prisoner->object->Parent();
        spots.insert(spot->Name());
        const float x = prisoner->object->LocalPosition().x;
        // The friend at spot 0 stands to the left of its spot's centre, and those at the other
        // spots to the right.
        if (spot->Name() == "0") {
            EXPECT_LE(x, 0);
        } else {
            EXPECT_GE(x, 0);
        }
        EXPECT_NEAR(prisoner->object->LocalScale().x, 0.55f, 1e-4f);
        EXPECT_FALSE(prisoner->VisibleCharacter()) << prisoner->object->Name() << " shows through the wall";
    }
    EXPECT_EQ(spots.size(), 3u);
}

TEST_F(WallTest, AStoneCracksAtTheFirstButtAndBreaksAtTheSecond) {
    const Ref<StegocerasGame1_brick> brick = Covering();
    Wait(1.2);
    Tap(brick->object);
    EXPECT_FALSE(game->IsHeadButt()) << "play begins two seconds in";

    // 1.2 and 1 make 2.2 seconds, just past the start of play.
    Wait(1);
    Butt(brick);
    EXPECT_EQ(brick->State(), State::CRASH);
    EXPECT_EQ(CountTraced("sound", "wall#brick0"), 1);
    EXPECT_EQ(CountTraced("sound", "wall#brick1"), 0);

    Butt(brick);
    EXPECT_EQ(brick->State(), State::DIE);
    EXPECT_EQ(CountTraced("sound", "wall#brick1"), 1);
    EXPECT_FALSE(brick->GetCollider()->IsEnabled());
    // The fall of a broken stone takes about two seconds and leaves it at 0.3 of its size. Its
    // collider is off from the start, so it takes no touch meanwhile.
    Wait(2.1);
    EXPECT_NEAR(brick->object->LocalScale().x, 0.3f, 1e-3f);

    Tap(brick->object);  // nothing stands there now: the tap gets its ring, and no charge
    EXPECT_FALSE(game->IsHeadButt());
}

TEST_F(WallTest, NothingStartsAChargeWhileOneIsUnderWay) {
    Wait(2.2);
    const std::vector<Ref<StegocerasGame1_brick>> covering = game->CoveringBricks();
    Tap(covering.front()->object);
    Wait(0.1);
    Tap(covering.back()->object);
    Tap(covering.front()->object);
    EXPECT_TRUE(game->IsHeadButt());
    EXPECT_TRUE(WaitUntil([this] { return !game->IsHeadButt(); }, 5));
    int cracked = 0;
    // Adds 1 for each stone that is no longer whole. A total of 1 shows that neither the second
    // stone nor the second tap on the first had an effect.
    for (const Ref<StegocerasGame1_brick>& brick : game->Bricks()) cracked += brick->State() != State::Normal;
    EXPECT_EQ(cracked, 1);
    EXPECT_EQ(CountTraced("sound", "wall#brick0"), 1);
}

TEST_F(WallTest, TheBombHopsOnItsClockAndItsBlastCracksAllAroundIt) {
    const double start = Time::Now();
    // Read before the hop. The clock starts with play, so the sound is due after 2 seconds and
    // this time.
    const float first = game->NextHopSeconds();
    EXPECT_NEAR(SecondsUntil("wall#bomb", start), 2 + first, 0.05);
    const Ref<StegocerasGame1_bomb> bomb = game->_bomb;
    // The blast area moves along with the bomb, so its bounds may be read only after the landing.
    EXPECT_TRUE(WaitUntil([&] { return !Tweens::IsPlaying(bomb.Get()); }, 5)) << "it lands";

    const Rect blast = bomb->ExlpoAreaCol()->Bounds();
    std::vector<Ref<StegocerasGame1_brick>> inBlast;
    for (const Ref<StegocerasGame1_brick>& brick : game->Bricks()) {
        if (brick->GetCollider()->Bounds().Intersects(blast)) inBlast.push_back(brick);
    }
    ASSERT_FALSE(inBlast.empty());
    // This stone goes from CRASH to DIE in the blast while the others only crack, which is why the
    // loop over the others begins at 1.
    inBlast.front()->DestroyAction(0, false, false);  // one already cracked breaks in the blast, silently
    // Taken after the direct hit, so that only the knocks of the blast are counted.
    const int knocks = CountTraced("sound", "wall#brick0");
    Tap(bomb->object);
    EXPECT_TRUE(bomb->IsExplo());
    EXPECT_TRUE(WaitUntil([this] { return !game->IsHeadButt(); }, 5));
    EXPECT_EQ(inBlast.front()->State(), State::DIE);
    for (size_t i = 1; i < inBlast.size(); ++i) EXPECT_EQ(inBlast[i]->State(), State::CRASH);
    EXPECT_EQ(CountTraced("sound", "wall#explo"), 1);
    EXPECT_EQ(CountTraced("sound", "wall#brick0"), knocks + 1) << "one knock for the whole blast";
    EXPECT_EQ(CountTraced("sound", "wall#brick1"), 0);
    EXPECT_FALSE(bomb->object->IsActive()) << "gone once it has gone off";
}

TEST_F(WallTest, ABombThatHopsWhileItGoesOffCanBeButtedAgain) {
    Wait(2.2);
    const Ref<StegocerasGame1_bomb> bomb = game->_bomb;
    bomb->Init();
    // Set off directly, so that the moment of the next hop within the blast can be chosen exactly.
    bomb->Explo({});
    Wait(0.2);
    bomb->Init();  // the next hop shows it again, fizzing, in place of the blast
    Wait(0.1);
    EXPECT_FALSE(bomb->IsExplo());
    EXPECT_TRUE(bomb->object->IsActive());
    // Long enough for the first blast to have reached the point where it hides the bomb, had the
    // hop not replaced it.
    Wait(1);
    EXPECT_TRUE(bomb->object->IsActive()) << "the replaced blast does not hide it later";
}

TEST_F(WallTest, TheLastCoveringStoneFreesTheFriendsAndTheGameClearsOnce) {
    Wait(2.2);
    std::vector<Ref<StegocerasGame1_brick>> covering = game->CoveringBricks();
    // One covering stone is held back for the butts, and the others are broken without a charge.
    const Ref<StegocerasGame1_brick> last = covering.back();
    covering.pop_back();
    for (const Ref<StegocerasGame1_brick>& brick : covering) Break(brick);
    Wait(0.5);
    EXPECT_TRUE(game->IsPlaying()) << "only a butt looks for the friends";
    Butt(last);
    EXPECT_TRUE(game->IsPlaying()) << "a cracked stone still hides";
    // A plain tap, because Butt would return only when the Stegoceras is home, and the moment at
    // which play ends has to be caught.
    Tap(last->object);
    const double hit = Time::Now();
    EXPECT_TRUE(WaitUntil([this] { return !game->IsPlaying(); }, 5));
    const double end = Time::Now();
    EXPECT_LT(end - hit, 1.5);
    EXPECT_NEAR(SecondsUntil("wall#disappear", end), 1, 0.05);
    EXPECT_NEAR(SecondsUntil("wall#run", end), 3, 0.05);
    EXPECT_NEAR(SecondsUntil("wall#ending", end), 6, 0.05);
    for (const Ref<StegocerasGame1_prisoner>& prisoner : game->Prisoners()) {
        // Each spot is named by its number, which is also the index of the friend's goal among the
        // children of the end spots.
        const int spot = std::stoi(prisoner->object->Parent()->Name());
        const Vec2 goal = game->_endMoveSpot->Child(spot)->Position();
        EXPECT_LT(glm::distance(prisoner->object->Position(), goal), 1.f);
        // The sign of x only tells which way the friend faces. Its size has grown from 0.55 to 1.
        EXPECT_NEAR(std::abs(prisoner->object->LocalScale().x), 1, 1e-3f);
    }
    EXPECT_NEAR(SecondsUntil("clear StegocerasGame1", end), 9, 0.05);
    EXPECT_EQ(clears, 1);
}

TEST_F(WallTest, AfterAQuietSpellAFingerTapsAStoneBeforeAFriend) {
    // The first finger comes between 20.5 and 21.5 seconds after the game is entered, the next
    // between 7.5 and 8.5 seconds after the tap.
    Wait(20.5);
    EXPECT_EQ(CountTraced("sound", "noTouch"), 0);
    EXPECT_FALSE(game->hand->IsActive());
    Wait(1);
    EXPECT_EQ(CountTraced("sound", "noTouch"), 1);
    ASSERT_TRUE(game->hand->IsActive());
    const std::vector<Ref<StegocerasGame1_brick>> covering = game->CoveringBricks();
    EXPECT_EQ(game->hand->Position(), covering.front()->object->Position());

    Tap(covering.front()->object);
    EXPECT_FALSE(game->hand->IsActive());
    Wait(7.5);
    EXPECT_EQ(CountTraced("sound", "noTouch"), 1) << "the butt started the watch again";
    Wait(1);
    EXPECT_EQ(CountTraced("sound", "noTouch"), 2);
}

}  // namespace
