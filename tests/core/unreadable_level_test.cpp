#include "app/scenes.h"
#include "drive/popups.h"
#include "economy/city/city_builder_manager.h"
#include "economy/lives/lives_helper.h"
#include "modes/character/round/character_round.h"
#include "support/flow_fixture.h"

namespace game {
namespace {

/// A lobby whose own level cannot be read, and the way home from its popup.
class UnreadableLobbyLevel : public FlowTest {
protected:
    static constexpr int kDisplayed = 31; // where the town and the arena are open
    std::string broken;
    int failures = 0;

    void SetUp() override {
        FlowTest::SetUp();
        expectsErrors = true;
        StartAt(kDisplayed);
        broken = fmt::format("Level{}", Manager().StageOf(kDisplayed).Levels[0]);
        Manager().OnLoadFailed.Add(WholeRun(), [this](const std::string&) { ++failures; });
        Break();
    }
    void Break() {
        SetSceneCatalogue([key = broken](Scene& scene) {
            if (scene.Key() == key) throw ContentError("the file is unreadable");
            BuildCatalogueScene(scene);
        });
    }
    static void Mend() { SetSceneCatalogue(BuildCatalogueScene); }
    /// Asks for the lobby's level, which fails, and goes home from the popup by the given way. Once the lobby
    /// is shown without it, only Play asks for it again.
    void FailAndGoHome(std::string_view way = "tap") {
        if (Manager().IsLobbyWithoutLevel()) {
            HidePopups(Game());
            Tap("btnHide");
        } else {
            Manager().LoadStage(true);
        }
        WaitForScreen("PopupLoadFailed");
        WaitUntil([] { return !IsLoading(); });
        way == "tap" ? Tap("Home") : static_cast<void>(Do(way));
        WaitUntil([] { return !IsLoading(); });
    }
    static bool IsInLobbyWithoutLevel() {
        return State() == GameState::LOBBY && !IsLoading() && IsScreenShown("UiMainLobby") &&
               !IsScreenShown("PopupLoadFailed") && Manager().IsLobbyWithoutLevel();
    }
};

TEST_F(UnreadableLobbyLevel, HomeReachesALobbyWithoutIt) {
    for (const std::string way : {"tap", "key Escape"}) {
        SCOPED_TRACE(way);
        FailAndGoHome(way);
        EXPECT_TRUE(IsInLobbyWithoutLevel());
    }

    // What needs no level works as ever.
    AnswerPopups(Game());
    Tap("btnSetting");
    WaitForScreen("UISetting");
    Tap("btnClose");
    WaitForScreenGone("UISetting");
    EXPECT_TRUE(IsInLobbyWithoutLevel());
}

// A town or an arena visited from there leads back to the lobby as the way home left it: the level is not
// asked for again, nor its popup shown, until the player presses Play.
TEST_F(UnreadableLobbyLevel, ATownOrAnArenaLeadsBackToTheLobbyWithoutIt) {
    FailAndGoHome();
    HidePopups(Game());
    const size_t scenes = LoadedScenes().size();
    const std::pair<std::string, std::function<void()>> visits[] = {
        {"town",
         [this] {
             Tap("btnCity");
             WaitForScreen("MapSelectUI");
             Tap("MapSelectUI/selectBtn");
             WaitUntil([] { return CityBuilderManager::Instance() && !IsLoading(); });
             Tap("BuildingUIControl/backButton");
         }},
        {"arena",
         [this] {
             Tap("btnArena");
             WaitUntil([] {
                 return CharacterRound::Instance() && State() == GameState::SHOW_ROLE && !IsLoading();
             });
             Tap("PauseButton");
             Tap("UIPauseIngame/btnHome");
         }},
    };
    for (const auto& [place, goThereAndBack] : visits) {
        SCOPED_TRACE(place);
        goThereAndBack();
        WaitUntil([] { return State() == GameState::LOBBY && !IsLoading(); }, 20);
        Wait(1);
        EXPECT_EQ(failures, 1);
        EXPECT_TRUE(IsInLobbyWithoutLevel());
        EXPECT_EQ(CityBuilderManager::Instance(), nullptr);
        EXPECT_EQ(CharacterRound::Instance(), nullptr);
        EXPECT_EQ(LoadedScenes().size(), scenes) << "the place visited is gone with no level in its stead";
        HidePopups(Game());
    }
}

// Play weighs the lives first, as it does under a level: with none it offers lives and asks for nothing, so
// that a level read meanwhile cannot start without one. With a life it asks, and the level starts.
TEST_F(UnreadableLobbyLevel, PlayWithNoLivesOffersLivesBeforeItAsksForTheLevel) {
    FailAndGoHome();
    HidePopups(Game());
    const size_t scenes = LoadedScenes().size();
    Mend();
    LivesHelper::SetLives(0);
    Tap("btnHide");
    WaitForScreen("PopupOutOfLives");
    Wait(1);
    EXPECT_EQ(State(), GameState::LOBBY);
    EXPECT_TRUE(Manager().IsLobbyWithoutLevel());
    EXPECT_EQ(LoadedScenes().size(), scenes) << "the level was asked for";
    EXPECT_FALSE(Manager().IsAutoStart());

    LivesHelper::SetLives(1);
    Tap("PopupOutOfLives/btnBack");
    WaitForScreenGone("PopupOutOfLives");
    Tap("btnHide");
    WaitUntil([] { return State() == GameState::IN_GAME && !IsLoading(); });
    EXPECT_EQ(Manager().CurrentLevel(), Manager().StageOf(kDisplayed).Levels[0]);
    EXPECT_EQ(LivesHelper::Lives(), 1) << "a start takes no life; a quit or a loss does";
    EXPECT_EQ(failures, 1);
}

// Play asks for the level again. Once it reads, by Play itself or by the Retry of the popup that Play met
// while it did not, the player is in the level and playing, with the lobby gone, as a normal start leaves
// them.
TEST_F(UnreadableLobbyLevel, PlayStartsTheLevelOnceItReads) {
    for (const bool isMendedBeforePlay : {true, false}) {
        SCOPED_TRACE(isMendedBeforePlay ? "Play" : "Retry");
        Break();
        FailAndGoHome();
        HidePopups(Game());
        ASSERT_TRUE(IsInLobbyWithoutLevel());
        if (isMendedBeforePlay) Mend();
        Tap("btnHide");
        if (!isMendedBeforePlay) {
            WaitForScreen("PopupLoadFailed");
            WaitUntil([] { return !IsLoading(); });
            Mend();
            Tap("Retry");
        }
        WaitUntil([] { return State() == GameState::IN_GAME && !IsLoading(); });
        Wait(0.5);
        EXPECT_EQ(State(), GameState::IN_GAME);
        EXPECT_FALSE(Manager().IsLobbyWithoutLevel());
        EXPECT_EQ(Manager().CurrentLevel(), Manager().StageOf(kDisplayed).Levels[0]);
        EXPECT_FALSE(IsScreenShown("UiMainLobby"));
        EXPECT_FALSE(IsScreenShown("PopupLoadFailed"));
        EXPECT_TRUE(Sees("PauseButton"));

        Manager().QuitStage();
        WaitForLevel();
        WaitUntil([] { return State() == GameState::LOBBY && !IsLoading(); });
    }
}

} // namespace
} // namespace game
