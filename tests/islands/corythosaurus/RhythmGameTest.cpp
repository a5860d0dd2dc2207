/*
 * Plays the rhythm game from its practice note through the song to the result popup, and checks
 * the score arithmetic on its own. A test calls Open first, which sets the game, and mostly
 * StartSong next, which hits the practice note. From there the tests compare two clocks, game time
 * and the playback position of the song, because the notes and the end have to follow the song.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "islands/corythosaurus/CorythosaurusTest.h"

using namespace Tovan;

namespace {

/// The rhythm game on the island with the shipped chart, or alone with another that a test gives it.
class RhythmGameTest : public CorythosaurusTest {
protected:
    // Hides the base's Open, which the base constructor has already run. Without a chart the game
    // is reached through the island's earlier stages; with one, a small scene holding only a
    // camera and the game replaces the island.
    void Open(std::string_view chart = "") {
        if (chart.empty()) {
            game = EnterRhythm();
        } else {
            // The chart has to be written before the scene loads, since the scene names it as the
            // game's note data.
            WriteContent("testing/chart.xml", chart);
            LoadScene(
                "- {name: camera, position: [640, 360], Camera: {}}\n"
                "- {use: islands/corythosaurus/rhythm/rhythm, active: true,"
                " CorythosaurusGame3: {noteXmlData: testing/chart.xml}}\n");
            game = World::FindComponent<CorythosaurusGame3>();
        }
        // The listener is added here and not in a constructor, because game is null until one of
        // the two branches has set it.
        game->onClear.Listen(game, [this] { ++clears; });
    }

    /// Through the practice note into the song.
    void StartSong() {
        // A press before the practice does nothing, so the tap has to wait for it.
        ASSERT_TRUE(WaitUntil([this] { return game->IsTutorial(); }, 10));
        Tap(game->_wennaInput->object);
        ASSERT_TRUE(WaitUntil([this] { return game->IsPlaying(); }, 1));
    }

    void AwaitNoteInRing(bool isWenna) {
        // The double negation makes the lambda return a bool and not the note itself.
        ASSERT_TRUE(WaitUntil([&] { return !!game->NoteInRing(isWenna); }, 10));
    }
    // The position in the song, not game time; it stands still while the popup is open.
    double SongTime() const { return game->_audioSource->PlaybackTime(); }

    Ref<CorythosaurusGame3> game;
    int clears = 0;
};

TEST_F(RhythmGameTest, OnlyThePracticeNoteStartsTheSongAndTwoQuickPressesStartItOnce) {
    Open();
    Wait(3.5);
    Tap(game->_wennaInput->object);
    Tap(game->_tubaloInput->object);
    EXPECT_EQ(CountTraced("sound", "rhythm#wenna"), 0);
    EXPECT_EQ(CountTraced("sound", "rhythm#tubalo"), 0);

    ASSERT_TRUE(WaitUntil([this] { return game->IsTutorial(); }, 2));
    Tap(game->_wennaInput->object);
    // Both presses fall before the song starts, so a game that let each of them start it would
    // trace the music twice.
    Tap(game->_wennaInput->object);  // within the 0.2 s before the song begins
    Wait(1);
    EXPECT_EQ(CountTraced("music", "song#song"), 1);
    EXPECT_TRUE(game->IsPlaying());
    EXPECT_FALSE(game->_tutoNoteRoot) << "the practice note has gone";
    EXPECT_FALSE(game->_tutorialGuideObj->IsActive());
    EXPECT_TRUE(Input::IsMultiTouchEnabled());
}

TEST_F(RhythmGameTest, ThePracticeShowsItsNoteThenTheFingerWhichTicksOnlyAfterTheSecondLine) {
    Open();
    const double start = Time::Now();
    // Gives the seconds from the start until the sound is traced. It reads the clock after
    // waiting, so the sounds have to be asked for in the order they play; one asked for late would
    // get too late a time.
    const auto at = [&](std::string_view sound) {
        EXPECT_TRUE(WaitForTrace(std::string(sound), 10)) << sound;
        return Time::Now() - start;
    };
    EXPECT_NEAR(at("rhythm#narr.0"), 2, 0.05);
    ASSERT_TRUE(WaitUntil([this] { return game->_tutorialGuideObj->IsActive(); }, 5));
    EXPECT_NEAR(Time::Now() - start, 4, 0.05);
    EXPECT_TRUE(game->IsTutorial());
    EXPECT_NEAR(at("rhythm#narr.1"), 6, 0.05);
    EXPECT_EQ(CountTraced("sound", "rhythm#finger"), 0) << "the finger is quiet while Ottu speaks";
    EXPECT_GT(at("rhythm#finger"), 9);
}

TEST_F(RhythmGameTest, APressOnANoteInTheRingHitsItOnceAndOtherPressesMiss) {
    Open();
    StartSong();
    Tap(game->_tubaloInput->object);  // no note near: a miss
    EXPECT_EQ(CountTraced("sound", "rhythm#tubalo"), 1);
    EXPECT_EQ(CountTraced("anim", "tubalo 3 once"), 1);
    EXPECT_EQ(game->Score(), 0);

    AwaitNoteInRing(true);
    // The note is held from before the press, so that its state can still be read after the hit.
    const Ref<CorythosaurusGame3_note> note = game->NoteInRing(true);
    Tap(game->_wennaInput->object);
    EXPECT_EQ(game->Score(), 1);
    EXPECT_TRUE(note->Die());
    EXPECT_EQ(CountTraced("sound", "rhythm#wenna"), 2) << "with the practice note's";
    EXPECT_EQ(CountTraced("anim", "wenna 2 once"), 1);
    EXPECT_EQ(CountTraced("anim", "corytho 2 once"), 1);
    EXPECT_TRUE(game->_resultTextObj->Child(0)->IsActive()) << "a word of praise";

    Tap(game->_wennaInput->object);  // the same note cannot be hit twice
    EXPECT_EQ(game->Score(), 1);
    // This was a press on Wenna's side, yet it raises the count of the Tubalo sound from 1 to 2: a
    // miss makes that sound in either lane.
    EXPECT_EQ(CountTraced("sound", "rhythm#tubalo"), 2);
    Wait(0.2);
    EXPECT_FALSE(note->object->IsActive()) << "hidden 0.2 s after its hit";
    // Being hidden does not free the note, so its hit must not be taken as the end of its use.
    EXPECT_TRUE(note->IsUse()) << "and in use until its fall would have ended";
    Wait(0.3);
    EXPECT_FALSE(game->_resultTextObj->Child(0)->IsActive()) << "the praise is over";
}

TEST_F(RhythmGameTest, NotesFallOnTheChartsBeatAndEachLaneSpawnsItsOwn) {
    Open();
    StartSong();
    const double first = game->WennaTimes().front();
    const auto shown = [](const auto& notes) {
        return std::count_if(notes.begin(), notes.end(), [](const auto& note) { return note->IsUse(); });
    };
    ASSERT_TRUE(WaitUntil([&] { return shown(game->WennaNotes()) > 0; }, 5));
    EXPECT_NEAR(SongTime(), first + CorythosaurusGame3::NOTE_START_DELAY, 0.05);
    EXPECT_EQ(shown(game->TubaloNotes()), 0) << "Tubalo's first note comes a beat later";
    ASSERT_TRUE(WaitUntil([&] { return SongTime() >= first; }, 1));
    const Ref<CorythosaurusGame3_note> note = game->NoteInRing(true);
    ASSERT_TRUE(note);
    // At its charted time a note lies 0.3 s of falling below the lane's zero. At a speed of 500,
    // for example, that would be y = -150, and anything from -170 to -130 would pass.
    EXPECT_NEAR(note->object->LocalPosition().y, -0.3f * game->_gameData->NoteMoveSpeed(), 20);
}

TEST_F(RhythmGameTest, ThePausePopupHoldsTheSongAndItsNotesTogether) {
    Open();
    StartSong();
    AwaitNoteInRing(true);
    const Ref<CorythosaurusGame3_note> note = game->NoteInRing(true);
    const auto inFlight = [this] {
        return std::ranges::count_if(game->WennaNotes(), [](const auto& each) { return each->IsUse(); });
    };
    const auto flying = inFlight();
    PressBack();
    const double song = SongTime();
    const float y = note->object->LocalPosition().y;
    // A game that timed its end or its notes by anything that runs on during the pause would end
    // or spawn notes in this wait.
    Wait(70);  // longer than the song
    EXPECT_EQ(SongTime(), song);
    EXPECT_EQ(note->object->LocalPosition().y, y);
    EXPECT_EQ(inFlight(), flying) << "no note spawns";
    EXPECT_TRUE(game->IsPlaying()) << "no end during the pause";

    PressBack();
    Wait(0.5);
    EXPECT_NEAR(SongTime(), song + 0.5, 0.05);
    EXPECT_LT(note->object->LocalPosition().y, y);
}

TEST_F(RhythmGameTest, TheSongEndsAtItsRealEndWhateverTheChartHolds) {
    // No left-lane note, a right-lane one at once and one of nobody's, which counts but never falls.
    Open("<root><note time=\"0.1\">투발로</note><note time=\"0.2\">오뚜</note></root>");
    StartSong();
    // Taking the playback position from the present time gives the moment the song began: at 12.0
    // s with 0.3 s played, that is 11.7 s.
    const double songStart = Time::Now() - SongTime();
    EXPECT_EQ(game->MaxScore(), 2);
    Wait(0.2);
    Tap(game->_tubaloInput->object);
    EXPECT_EQ(game->Score(), 1);
    Wait(30);
    // Both charted notes are long over by now, so running out of notes must not end the game.
    EXPECT_TRUE(game->IsPlaying());

    ASSERT_TRUE(WaitUntil([this] { return !game->IsPlaying(); }, 40));
    EXPECT_NEAR(Time::Now() - songStart, game->_audioSource->clip->Length(), 0.05) << "the whole song";
    EXPECT_FALSE(Input::IsMultiTouchEnabled());
    EXPECT_TRUE(game->touchLockImg->IsLocked());
    ASSERT_TRUE(WaitUntil([this] { return game->_resultPopup->object->IsActive(); }, 2));
    // One hit of two notes is 50 percent, shown with three digits. That earns two stars, so the
    // second is lit and the third is not.
    EXPECT_EQ(game->_resultPopup->_scoreTxt->text, "050");
    EXPECT_TRUE(game->_resultPopup->_startObjs[1]->Child(1)->IsActive());
    EXPECT_FALSE(game->_resultPopup->_startObjs[2]->Child(1)->IsActive());

    Tap(game->_resultPopup->_confirmBtn->object);
    Wait(1);
    EXPECT_EQ(clears, 1);
    EXPECT_FALSE(game->_resultPopup->object->IsActive());
    EXPECT_EQ(CountTraced("sound", "rhythm#popupOk"), 1);
}

TEST(RhythmScore, StarsAndTheShownShareFollowTheShareOfNotesHit) {
    struct Case {
        int hits, notes, shown, stars;
    };
    // The cases sit on the edges: 9 of 10 just earns three stars and 3 of 10 just earns two. The
    // shown score is rounded but the stars are not: 44 of 49 is 89.8 percent, which shows as 90
    // and still gets two stars, and 2 of 7 is 28.6, which shows as 29 with one. With no notes at
    // all, the share has to come out as 0 and not as a division by zero.
    for (const Case& c : {Case{9, 10, 90, 3}, Case{3, 10, 30, 2}, Case{2, 7, 29, 1}, Case{44, 49, 90, 2},
                          Case{0, 10, 0, 1}, Case{10, 10, 100, 3}, Case{0, 0, 0, 1}}) {
        const float percent = CorythosaurusGame3::Percent(c.hits, c.notes);
        EXPECT_EQ(CorythosaurusGame3::ShownScore(percent), c.shown) << c.hits << " of " << c.notes;
        EXPECT_EQ(CorythosaurusGame3::StarsFor(percent), c.stars) << c.hits << " of " << c.notes;
    }
}

}  // namespace
