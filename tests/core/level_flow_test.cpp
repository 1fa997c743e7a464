/*
 * Plays levels through the stage manager and checks what they leave behind: game state, lives,
 * attempt counts, stars, analytics events and screens. A typical test brings the game to a stage
 * with StartAt, starts or loads a level, reports a result or wins through WinStage, and lets
 * frames or game time pass before it looks, because several changes arrive later than the call
 * that asks for them. TakeParams hands over the events gathered since it was last called, so the
 * place of those calls matters. The StageTable test needs no running game and feeds JSON text
 * straight to the reader.
 */
#include "app/scenes.h"
#include "core/events/event_broker.h"
#include "core/player/player_data_manager.h"
#include "core/scene/player_controller.h"
#include "core/statistics/statistic.h"
#include "economy/profile/profile_helper.h"
#include "screens/router/ui_controller.h"
#include "support/flow_fixture.h"

namespace game {
namespace {

using LevelFlow = FlowTest;
using testing::ElementsAre;

TEST_F(LevelFlow, AStageOfTwoLevelsIsOneLevelToThePlayer) {
    StartAt(7);
    // Two attempts are stored beforehand, so the win below is the third and first_winrate comes
    // out as 1 / 3. The same win sets the stored count back to 0.
    PlayerDataManager::SetNumberPlayLevel(2, GameMode::Campain);
    int notices = 0;
    EventBroker::Instance()->OnStartLevelHard.Add(WholeRun(), [&] { ++notices; });
    EXPECT_EQ(State(), GameState::LOBBY);
    EXPECT_EQ(Manager().DataLevel().displayLevel, 7);

    Manager().StartCurrentLevel();
    // The wall clock's hours away from the game are not played.
    Do("skip 3600");
    Wait(20);
    Report(LevelResult::Win);
    // The first level is already won, so this late loss must change nothing: the state stays
    // MID_GAME and the display stage stays 7 until the second level is won too.
    Report(LevelResult::Lose);
    EXPECT_EQ(State(), GameState::MID_GAME);
    EXPECT_EQ(StageData::DisplayStage(), 7);

    WaitUntil([] { return State() == GameState::IN_GAME; }, 3);
    EXPECT_EQ(Manager().CurrentLevel(), Manager().CurrentStage().Levels[1]);
    // Both levels have started by now, yet the notice belongs to the stage and has come once.
    EXPECT_EQ(notices, 1);
    Report(LevelResult::Win);
    EXPECT_TRUE(LivesHelper::IsReliable()) << "a kill after this frame would charge a life for a win";
    Game().RunFrames(2);

    EXPECT_EQ(State(), GameState::END_GAME);
    EXPECT_EQ(Do("get display_stage")["backup"].Int(), 8);
    EXPECT_EQ(PlayerDataManager::GetNumberPlayLevel(GameMode::Campain), 0);
    EXPECT_EQ(PlayerDataManager::GetStreakPlayerPlayGame(), 1);
    const Json events = TakeParams();
    EXPECT_EQ(events["level_win"]["level"].String(), "7");
    EXPECT_NEAR(events["level_win"]["time_play"].Double(), 20, 0.1);
    EXPECT_NEAR(events["first_winrate"]["first_winrate"].Double(), 1.0 / 3, 1e-6);
    EXPECT_TRUE(events.Has("level_complete_7"));
}

TEST_F(LevelFlow, ARetryOfALaterLevelCostsOneLifeAndCanBePlayed) {
    StartAt(3);
    std::vector<LevelResult> ends;
    Manager().OnLevelEnd.Add(WholeRun(), [&](LevelResult result) { ends.push_back(result); });
    Manager().StartCurrentLevel();
    Report(LevelResult::Win);
    WaitUntil([] { return State() == GameState::IN_GAME; });
    Report(LevelResult::Lose);
    EXPECT_FALSE(Screens().CanvasInteractor->IsActive());

    // Only one loss is reported, but the listener hears two by the end, and the lives must still
    // show a single charge. The replay stays on the second level, so the count of passed levels
    // remains 1.
    Manager().ReplayLevel();
    WaitForLevel();
    EXPECT_EQ(State(), GameState::IN_GAME);
    EXPECT_EQ(Manager().LevelPassInStage(), 1);
    EXPECT_TRUE(Screens().CanvasInteractor->IsActive());
    EXPECT_EQ(LivesHelper::Lives(), 4);
    EXPECT_THAT(ends, ElementsAre(LevelResult::Win, LevelResult::Lose, LevelResult::Lose));
}

TEST_F(LevelFlow, ARevivedLevelWaitsForGameTimeAndCanThenBeWon) {
    Start();
    Report(LevelResult::Lose);
    Wait(0.1);
    Manager().Pause();
    // The revive is asked for while the game is paused, so the wait that follows must not move it
    // on: the state is still REVIVE until Resume lets game time run again.
    Manager().Revive();
    Wait(0.2);
    EXPECT_EQ(State(), GameState::REVIVE);
    Manager().Resume();
    Game().RunFrames(2);
    EXPECT_EQ(State(), GameState::IN_GAME);
    Report(LevelResult::Win);
    EXPECT_EQ(StageData::DisplayStage(), 2);
}

TEST_F(LevelFlow, QuittingCostsALifeAndTheAbandonedLevelCannotStillWin) {
    StartAt(3);
    Manager().StartCurrentLevel();
    Manager().QuitStage();
    // The level was abandoned by the call above, so this win comes too late. It must neither count
    // as a passed level nor undo the life and the attempt that quitting has cost.
    Report(LevelResult::Win);
    WaitForLevel();

    EXPECT_EQ(State(), GameState::LOBBY);
    EXPECT_EQ(Manager().LevelPassInStage(), 0);
    EXPECT_EQ(LivesHelper::Lives(), 4);
    EXPECT_EQ(PlayerDataManager::GetNumberPlayLevel(GameMode::Campain), 1);
    EXPECT_EQ(TakeParams()["level_quit"]["mode_play"].String(), "Campain");
}

TEST_F(LevelFlow, TheCampaignAfterAnotherModeStartsAsTheCampaign) {
    StartAt(3);
    Manager().SetGameMode(GameMode::Daily);
    Manager().LoadStage(false);
    WaitForLevel();
    // Set as the campaign's stage loads, so the lobby under it is the campaign's too.
    EXPECT_EQ(Manager().GameMode(), GameMode::Campain);

    WinStage([] {
        EXPECT_TRUE(
            PlayerController::Instance()->PlayerInteractor[PlayerController::kPuzzleInput]->IsActive());
    });
    EXPECT_EQ(StageData::DisplayStage(), 4);
}

TEST_F(LevelFlow, ASpecialLevelNeitherAdvancesNorCostsALife) {
    StartAt(17);
    Manager().SetGameMode(GameMode::Special);
    Manager().LoadStage(Manager().stageDataSpecial.Stages[0], false);
    WaitForLevel();
    // The lives must count as reliable while the special level is being won, since no life is at
    // stake in it; the display stage then stays at 17.
    WinStage([] { EXPECT_TRUE(LivesHelper::IsReliable()); });
    EXPECT_EQ(StageData::DisplayStage(), 17);
    EXPECT_EQ(TakeParams()["level_win"]["mode_play"].String(), "Special");
}

TEST_F(LevelFlow, PastTheLastStageTheLoopIsPlayedAndOldStarsStay) {
    const StageData campaign = StageTable::Load().campaigns[0];
    // Loop entries are indexes from zero while level numbers start at one, so an entry of 4 would
    // stand for level 5.
    const int standIn = campaign.IndexStagesLoop[0] + 1;
    Do("remote stage_data 99");
    StartAt(campaign.Count() + 1);
    EXPECT_EQ(Manager().CurrentLevel(), standIn);
    ProfileHelper::SetLevelScore(standIn, 3);
    const int total = ProfileHelper::GetOverallScore();

    WinStage([] { Statistic::SetField(Statistic::StarInStage, 1); });
    EXPECT_EQ(ProfileHelper::GetLevelScore(standIn), 3);
    EXPECT_EQ(ProfileHelper::GetLevelScore(campaign.Count() + 1), 1);
    EXPECT_EQ(ProfileHelper::GetOverallScore(), total + 1);
    EXPECT_EQ(StageData::GetCurrentStageIndex(), campaign.IndexStagesLoop[1]);
}

// One case of the star test: the stars of the first win, those of the first replay, and whether
// the total is asked for before that win.
struct StarStory {
    bool isProfileFirst;
    int stars;
    int replayStars;

    // GoogleTest finds this by argument-dependent lookup and uses it to print the parameter when a
    // case fails.
    friend void PrintTo(const StarStory& story, std::ostream* out) {
        *out << (story.isProfileFirst ? "profile first, " : "") << story.stars << " then "
             << story.replayStars;
    }
};

class StarTotal : public FlowTest, public testing::WithParamInterface<StarStory> {
protected:
    // Adds up the levels below the display stage, which itself is not won yet. Once level 11 is
    // won the display stage is 12, so levels 1 to 11 are added.
    static int SumOfPages() {
        int sum = 0;
        for (int level = 1; level < StageData::DisplayStage(); ++level)
            sum += ProfileHelper::GetLevelScore(level);
        return sum;
    }

    void Win(int stars) {
        WinStage([stars] { Statistic::SetField(Statistic::StarInStage, stars); });
    }
};

// A returning player has ten levels won and no stars stored: the estimate is 27, from the ten.
TEST_P(StarTotal, IsTheSumOfThePagesForAReturningPlayer) {
    const StarStory story = GetParam();
    StartAt(11);
    StageData::SetCurrentStageIndex(10);
    // Asking for the total before the win, or for the first time after it, must lead to the same
    // numbers: the new stars may not be mixed into the estimate for the ten older levels.
    if (story.isProfileFirst) {
        EXPECT_EQ(ProfileHelper::GetOverallScore(), 27);
    }

    Win(story.stars);
    EXPECT_EQ(ProfileHelper::GetLevelScore(11), story.stars);
    EXPECT_EQ(ProfileHelper::GetOverallScore(), 27 + story.stars);
    EXPECT_EQ(SumOfPages(), ProfileHelper::GetOverallScore());

    int best = story.stars;
    // A replay may raise the stored stars but not lower them. For a first win of 2 and a replay of
    // 1 the best runs 2, 2, 3, 3. The 3 in the list brings each story to 27 + 3 = 30, and the
    // closing 1 shows that a worse replay leaves that alone.
    for (const int replayStars : {story.replayStars, 3, 1}) {
        SCOPED_TRACE(replayStars);
        Manager().SetIsReplay(true);
        Manager().SetCurrentStage(Statistic::GetField(Statistic::ReplayLevelIndex) + 1);
        Manager().LoadStage(true);
        WaitForLevel();
        Win(replayStars);
        best = std::max(best, replayStars);
        EXPECT_EQ(ProfileHelper::GetLevelScore(11), best);
        EXPECT_EQ(SumOfPages(), ProfileHelper::GetOverallScore());
    }
    EXPECT_EQ(ProfileHelper::GetOverallScore(), 30);
}

INSTANTIATE_TEST_SUITE_P(LevelFlow, StarTotal,
                         testing::Values(StarStory{false, 2, 1}, StarStory{false, 3, 2},
                                         StarStory{true, 2, 3}, StarStory{true, 1, 2}),
                         [](const testing::TestParamInfo<StarStory>& info) {
                             // Test names must be unique and cannot hold spaces, so the text of
                             // PrintTo will not do here. StarStory{true, 2, 3} becomes
                             // ProfileFirst2Then3.
                             return fmt::format("{}{}Then{}", info.param.isProfileFirst ? "ProfileFirst" : "",
                                                info.param.stars, info.param.replayStars);
                         });

TEST_F(LevelFlow, OfOverlappingLoadsTheLatestWins) {
    StartAt(3);
    const size_t scenes = LoadedScenes().size();
    // The second load is asked for 0 to 3 frames after the first, so it meets the first at
    // different points of its work. Each time the scene count must be unchanged, with no leftover
    // of Level4, and Level5 must be the current level.
    for (int framesBetween = 0; framesBetween < 4; ++framesBetween) {
        Manager().LoadStage(Stage{{4}}, false);
        Game().RunFrames(framesBetween);
        Manager().LoadStage(Stage{{5}}, false);
        Wait(0.1);
        EXPECT_EQ(LoadedScenes().size(), scenes);
        EXPECT_EQ(Manager().CurrentLevelManager()->object.GetScene().Key(), "Level5");
    }
}

TEST_F(LevelFlow, AFailedLoadOffersARetry) {
    expectsErrors = true;
    StartAt(3);
    SetSceneCatalogue([](Scene&) { throw ContentError("the disk hiccuped"); });
    Manager().LoadStage(true);
    WaitForScreen("PopupLoadFailed");
    WaitUntil([] { return !IsLoading(); });

    // The working catalogue has to be back before the tap, because the retry loads again and would
    // otherwise fail the same way.
    SetSceneCatalogue(BuildCatalogueScene);
    Tap("Retry");
    WaitForLevel();
    EXPECT_FALSE(IsScreenShown("PopupLoadFailed"));
    EXPECT_EQ(State(), GameState::LOBBY);
}

TEST_F(LevelFlow, AFailedLoadLeadsHomeByEscape) {
    expectsErrors = true;
    StartAt(17);
    // Only Level4 fails, so the campaign stage that Escape leads to can still be built.
    SetSceneCatalogue([](Scene& scene) {
        if (scene.Key() == "Level4") throw ContentError("the disk hiccuped");
        BuildCatalogueScene(scene);
    });
    // Auto start and the special mode are both set around the failing load. Neither may carry over
    // to the way home, which must end in the campaign's lobby and not in a running level.
    Manager().SetIsAutoStart(true);
    Manager().LoadStage(Stage{{4}}, true);
    Manager().SetGameMode(GameMode::Special);
    WaitForScreen("PopupLoadFailed");
    WaitUntil([] { return !IsLoading(); });
    EXPECT_TRUE(Sees("btnRetry"));
    EXPECT_TRUE(Sees("btnHome"));

    Do("key Escape");
    WaitForLevel();
    WaitUntil([] { return !IsLoading(); });
    EXPECT_FALSE(IsScreenShown("PopupLoadFailed"));
    EXPECT_EQ(State(), GameState::LOBBY);
    EXPECT_EQ(Manager().GameMode(), GameMode::Campain);
    EXPECT_EQ(Manager().CurrentLevel(), Manager().StageOf(17).Levels[0]);
    EXPECT_TRUE(IsScreenShown("UiMainLobby"));
}

TEST_F(LevelFlow, InterstitialsKeepTheirDistance) {
    Do("remote capping_time_tier_2 100");
    StartAt(5);
    // With a distance of 100 seconds, 90 are too few, and the 11 that follow make 101, which is
    // enough. The ad then shown starts the distance anew, hence IsCapping.
    Do("skip 90");
    EXPECT_FALSE(Manager().ShowInterAdsEndGame("endgame_win"));
    Do("skip 11");
    EXPECT_TRUE(Manager().ShowInterAdsEndGame("endgame_win"));
    EXPECT_TRUE(Manager().IsCapping());

    Do("skip 101");
    // The distance has passed again after 101 seconds, so what holds the ad back now is the bought
    // time without ads, not the capping.
    PlayerDataManager::SetExpireNoAdsDate(Clock::Now().AddHours(1));
    EXPECT_FALSE(Manager().ShowInterAdsEndGame("endgame_win"));
    EXPECT_FALSE(Manager().IsCapping());
}

TEST_F(LevelFlow, SaleOffersWaitLongerAtTheEndOfALevel) {
    StartAt(17);
    Do("skip 200");
    EXPECT_FALSE(Manager().IsCappingShowSale());
    Manager().StartCurrentLevel();
    Report(LevelResult::Lose);
    // The time that was long enough in the lobby is too short once a level has ended; another 101
    // seconds end the wait.
    EXPECT_TRUE(Manager().IsCappingShowSale());
    Do("skip 101");
    EXPECT_FALSE(Manager().IsCappingShowSale());
}

TEST_F(LevelFlow, OtherModesCountTheirOwnAttemptsAndLoseAsTheCampaign) {
    StartAt(17);
    // Whether a loss of the mode is reported and counted.
    for (const auto& [mode, isReported] :
         {std::pair{GameMode::Special, true}, {GameMode::Challenge, true}, {GameMode::Daily, false}}) {
        SCOPED_TRACE(EnumName(mode));
        Manager().SetGameMode(mode);
        Manager().LoadStage(Stage{{4}}, false);
        WaitForLevel();
        // The result is dropped on purpose: taking it empties the events of the load, so that the
        // next call returns just those of this loss.
        TakeParams();
        Manager().StartCurrentLevel();
        Report(LevelResult::Lose);
        const Json loss = TakeParams();
        EXPECT_EQ(loss.Has("level_lose"), isReported);
        if (isReported) {
            // A loss in another mode is reported under the campaign's name and its display stage,
            // 17, although the level played is 4 and the attempt is counted for the mode itself.
            EXPECT_EQ(loss["level_lose"]["mode_play"].String(), "Campain");
            EXPECT_EQ(loss["level_lose"]["level"].String(), "17");
        }
        EXPECT_EQ(PlayerDataManager::GetNumberPlayLevel(mode), isReported ? 1 : 0);

        Manager().QuitStage();
        WaitForLevel();
        const Json quit = TakeParams();
        EXPECT_FALSE(quit.Has("level_quit") || quit.Has("level_lose"));
        // Quitting sends neither event but still adds an attempt to the mode, so a reported loss
        // and a quit make 2, and the quit alone makes 1 for Daily.
        EXPECT_EQ(PlayerDataManager::GetNumberPlayLevel(mode), isReported ? 2 : 1);
        EXPECT_EQ(Manager().GameMode(), GameMode::Campain);
    }
    EXPECT_EQ(PlayerDataManager::GetNumberPlayLevel(GameMode::Campain), 0);
}

TEST_F(LevelFlow, TheWinEffectClearsItselfAway) {
    StartAt(2);
    // Gives the objects of a fresh start time to settle, as the test compares exact object counts
    // before and after the effect.
    Wait(3);
    const int objects = ObjectCount();
    Manager().SpawnEffWin(Manager().object);
    EXPECT_GT(ObjectCount(), objects);
    Wait(2);
    EXPECT_EQ(ObjectCount(), objects);
}

TEST(StageTable, RefusesListsThatCouldNotBePlayed) {
    // Puts the given campaign beside three other lists that are valid, so a refusal can only come
    // from the campaign. The doubled braces are how fmt writes a single one.
    const auto read = [](std::string_view campaign) {
        StageTable::Read(
            Json::Parse(fmt::format(R"({{"campaigns":[{0}],"special":{1},"comboDash":{1},"daily":{1}}})",
                                    campaign, R"({"stages":[{"levels":[9]}]})")));
    };
    EXPECT_NO_THROW(read(R"({"stages":[{"levels":[1]}],"loop":[0]})"));
    // Most entries differ from the accepted campaign above in one point. A loop of [1] is out of
    // range there, because the only stage has index 0.
    for (const char* campaign :
         {"", R"({"stages":[],"loop":[0]})", R"({"stages":[{"levels":[]}],"loop":[0]})",
          R"({"stages":[{"levels":[1]}],"loop":[]})", R"({"stages":[{"levels":[1]}],"loop":[1]})",
          R"({"stages":[{"levels":[2]}],"loop":[0]})"}) {
        EXPECT_THROW(read(campaign), ContentError) << campaign;
    }
}

} // namespace
} // namespace game
