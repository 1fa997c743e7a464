/*
 * Plays through the lobby and levels and checks which events were reported. Most tests look for
 * event names in the journal file, which keeps growing during a test, so they show that an event
 * was written but not when or how often. The quit test reads the parameters of the reported events
 * instead, through TakeParams.
 */
#include "platform/storage/storage.h"
#include "puzzle/board/brox_controller.h"
#include "puzzle/board/brox_screw.h"
#include "support/journey.h"

namespace game {
namespace {

/// Plays, and reads back what reached the data folder.
class AnalyticsJourney : public JourneyTest {
protected:
    static void ExpectInJournal(std::initializer_list<std::string> names) {
        // With no file the text is empty, so a missing journal fails once for each name.
        const std::string journal = platform::ReadDataFile("analytics.jsonl").value_or("");
        for (const std::string& name : names)
            EXPECT_TRUE(journal.find('"' + name + '"') != std::string::npos) << name;
    }
};

TEST_F(AnalyticsJourney, AWinAndAQuitAreReported) {
    StartInLobby(13);
    WinAndGoHome();
    ExpectInJournal({"level_start", "level_win", "first_winrate", "user_segment", "earn"});
    ClearPopupsUntil();
    PressPlay();
    GoHome();
    ExpectInJournal({"level_lose", "level_quit", "lose_streak"});
}

TEST_F(AnalyticsJourney, AQuitReportsTheScrewsTakenAsEveryLossDoes) {
    StartInLobby(13);
    PressPlay();
    const auto takeFirstScrew = [this] {
        // Looks the board up at each call, so that no reference is kept across the replay.
        const BroxController& board = *BroxController::Instance();
        const int screw = board.PostitonScrew(*board.solution.front());
        TakeScrew(screw);
        // The reported sequence ends each screw with a comma, so one screw numbered 7 reads "7,".
        return fmt::format("{},", screw);
    };
    // By the replay button, and then by the way home.
    std::string taken = takeFirstScrew();
    // The result is thrown away: only what is reported from here on counts.
    TakeParams();
    Tap("ReplayButton");
    ConfirmQuit();
    WaitForPlay();
    EXPECT_EQ(TakeParams()["level_lose"]["sequence_screw"].String(), taken);

    DismissPopups();
    taken = takeFirstScrew();
    GoHome();
    const Json loss = TakeParams()["level_lose"];
    EXPECT_EQ(loss["sequence_screw"].String(), taken);
    // The reason is reported as the enumerator's number written as text.
    EXPECT_EQ(loss["reason_lose"].String(), std::to_string(static_cast<int>(ReasonLose::QUIT)));
}

TEST_F(AnalyticsJourney, AReplayHasEventsOfItsOwn) {
    StartInLobby(13);
    Manager().SetIsReplay(true);
    PressPlay();
    GoHome();
    ExpectInJournal({"replay_lose"});
    ClearPopupsUntil();
    // Set again for the second play rather than relied on to outlast the way home.
    Manager().SetIsReplay(true);
    WinStage();
    Wait(1);
    ExpectInJournal({"replay_win"});
}

TEST_F(AnalyticsJourney, TheLobbysButtonsAreReported) {
    StartInLobby(45);
    // The buttons to tap in order, then the event expected. No name occurs twice, so one case's
    // event cannot pass for another's.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"btnOffers", "btnNoAds"}, "button_open_noads_lobby"},
        {{"btnOffers", "btnLifeOffer"}, "button_open_life_offer"},
        {{"btnGift"}, "button_open_reward_7_day"},
        {{"btnLuckySpin"}, "button_open_lucky_spin"},
        {{"btnPiggyBank"}, "show_piggy_bank"},
        {{"winStreakBtn/actionBtn"}, "button_open_win_streak"},
        {{"btnChallenge/m_button"}, "button_open_popup_combodash"},
        {{"btnTaskShopIAP"}, "button_open_task_ShopIAP"},
        {{"btnTaskLobby", "btnBattlePass"}, "button_open_battle_pass"}};
    for (const auto& [taps, name] : cases) {
        // A popup left open by the case before could cover the next button.
        DismissPopups();
        for (const std::string& button : taps) Tap(button);
        Wait(0.5);
        ExpectInJournal({name});
    }
}

} // namespace
} // namespace game
