/*
 * Follows the piggy bank from its saved values to its screens: wins and videos fill it, a purchase
 * breaks it and turns its content into tickets, and a larger pig that stays full for a day is
 * lost. The tests set the level and the content through Bank or Preferences, act through the
 * interface or the event broker, and read back both texts and stored values.
 */
#include <climits>

#include "core/events/event_broker.h"
#include "core/save/saved_values.h"
#include "economy/piggy_bank/btn_video_add_gold.h"
#include "economy/piggy_bank/piggy_data_controller.h"
#include "support/journey.h"

namespace game {
namespace {

using Bank = PiggyDataController;
using PiggyBankTest = JourneyTest;

// At most the two largest units appear, so 3725 seconds lose their last 5; a zero in the smaller
// unit stays, as in 1m 0s.
TEST(PiggyBank, TimeTexts) {
    for (const auto& [seconds, text] : {std::pair{3725, "1h 2m"}, {125, "2m 5s"}, {60, "1m 0s"}, {59, "59s"}})
        EXPECT_EQ(PiggyTimeText(seconds), text);
}

TEST(PiggyBank, AStoredLevelOutOfRangeReadsAsTheNearestPig) {
    for (const auto& [stored, level] : {std::pair{INT_MIN, 1}, {0, 1}, {2, 2}, {4, 3}, {INT_MAX, 3}}) {
        Preferences::SetInt("PigLevel", stored);
        EXPECT_EQ(Bank::GetPigLevel(), level) << stored;
    }
}

TEST_F(PiggyBankTest, IsFedByAWinAndAVideoAndBrokenAfterARestart) {
    InSeparateRun([&] {
        Bank::SetCurrentBankValue(6);
        StartInLobby(13);
        // Neither a daily win nor a replayed campaign level feeds the pig. Only the ordinary win
        // below does, taking 6 to 7; the video then adds 3.
        EventBroker::Instance()->EmitPlayerWin(GameMode::Daily);
        Manager().SetIsReplay(true);
        EventBroker::Instance()->EmitPlayerWin(GameMode::Campain);
        Manager().SetIsReplay(false);
        WinAndGoHome();
        ClearPopupsUntil();
        EXPECT_EQ(TextOf("btnPiggyBank/txtCoin"), "7/30");
        Tap("btnPiggyBank");
        Wait(1);
        EXPECT_FALSE(FindItem("btnBreakPIG1/btnBuy")->enabled);
        Tap("btnVideoAddGold");
        WaitForScreen("UIPiggyEarn");
        EXPECT_EQ(TextOf("txtProgress"), "10/30");
        WaitForScreenGone("UIPiggyEarn");
        EXPECT_FALSE(IsScreenShown("UiWin"));
    });

    Start();
    ClearPopupsUntil();
    const int tokens = Profile::GetToken();
    Tap("btnPiggyBank");
    EXPECT_EQ(TakeParams()["show_piggy_bank"]["amount"].String(), "10");
    Tap("btnBreakPIG1/btnBuy");
    Tap("btnYes");
    Tap("btnTapPiggyBank");
    Wait(1.2);
    EXPECT_EQ(TextOf("txtResult"), "SUCCESS!\nYou received 10 tickets");
    Tap("UiBreakPiggyBank/btnClaim");
    EXPECT_EQ(Profile::GetToken(), tokens + 10);
    // Breaking empties the bank and moves on to the second pig, which holds 80 instead of 30.
    EXPECT_EQ(TextOf("txtProgression"), "0/80");
    EXPECT_TRUE(Sees("btnBreakPIG2/btnBuy"));
}

TEST_F(PiggyBankTest, APurchaseThatCompletesWithTheScreenClosedPaysWhatIsStored) {
    Preferences::SetInt("PigLevel", 3);
    Bank::SetCurrentBankValue(149.6f);
    StartInLobby(13);
    EventBroker::Instance()->EmitRewardIAP(TypeGift::PIG3);
    EXPECT_EQ(Profile::GetToken(), 149);
    EXPECT_EQ(Bank::GetCurrentBankValue(), 0);
    EXPECT_EQ(Bank::GetPigLevel(), 3);
    WaitForScreen("UiBreakPiggyBank");
    Tap("btnTapPiggyBank");
    Wait(1.2);
    // The wallet takes whole tickets; the screen shows the nearest number.
    EXPECT_EQ(TextOf("txtResult"), "SUCCESS!\nYou received 150 tickets");
}

TEST_F(PiggyBankTest, OnlyALargerPigIsLostAfterADayFull) {
    StartInLobby(13);
    const auto after = [&](int seconds) {
        Do(fmt::format("skip {}", seconds));
        Wait(1);
        return Bank::GetCurrentBankValue();
    };
    Bank::AddBankValue(400);
    // 400 is cut to the 30 that the first pig holds, and this one keeps them even after more than
    // two days.
    EXPECT_EQ(after(200000), 30);

    Bank::IncreasePigLevel();
    Bank::AddBankValue(400);
    const std::string stamp = Preferences::GetString("PiggyFullTimeStamp");
    // An unreadable stamp must not count as an expired one. The good stamp is put back afterwards,
    // so the day still runs from when the pig filled.
    Preferences::SetString("PiggyFullTimeStamp", "yesterday");
    EXPECT_EQ(after(86300), 80);
    Preferences::SetString("PiggyFullTimeStamp", stamp);
    EXPECT_EQ(after(0), 80);
    // 86300 and 100 seconds complete the day of 86400: the content goes and so does the level,
    // back to the pig of 30.
    EXPECT_EQ(after(100), 0);
    EXPECT_EQ(TextOf("btnPiggyBank/txtCoin"), "0/30");
}

TEST_F(PiggyBankTest, AFullStampAheadOfTheClockCountsFromNow) {
    StartInLobby(13);
    Bank::IncreasePigLevel();
    Bank::AddBankValue(400);
    // Taken as written, this stamp would keep the pig for a year and a day.
    SetSavedDate("PiggyFullTimeStamp", Clock::Now().AddDays(365));
    const auto after = [&](int seconds) {
        Do(fmt::format("skip {}", seconds));
        Wait(1);
        return Bank::GetCurrentBankValue();
    };
    EXPECT_EQ(after(0), 80);
    EXPECT_EQ(after(86300), 80);
    EXPECT_EQ(after(200), 0);
}

TEST_F(PiggyBankTest, EachOpeningShowsOneSetOfMarks) {
    StartInLobby(13);
    for (int opening = 0; opening < 3; ++opening) {
        Tap("btnPiggyBank");
        Wait(0.5);
        const auto marks = std::ranges::count_if(
            InspectUi(), [](const UiItem& item) { return item.path.ends_with("checkpoint/txtAmount"); });
        // Marks left behind by earlier openings would make this 6 and then 9.
        EXPECT_EQ(marks, 3) << opening;
        Tap("UiPiggyBank/btnHome");
    }
}

TEST_F(PiggyBankTest, PausesALevelWhileItIsOpen) {
    Bank::SetCurrentBankValue(10);
    StartInLobby(13);
    PressPlay();
    Tap("btnPiggyBank");
    EXPECT_TRUE(Manager().IsPause());
    Tap("btnVideoAddGold");
    WaitForScreen("UIPiggyEarn");
    WaitForScreenGone("UIPiggyEarn");
    for (const char* button :
         {"btnBreakPIG1/btnBuy", "btnYes", "btnTapPiggyBank", "UiBreakPiggyBank/btnClaim"})
        Tap(button);
    // The screens opened on top must not end the pause when they close; leaving the bank does.
    EXPECT_TRUE(Manager().IsPause());
    EXPECT_EQ(Time::Scale(), 0);
    Tap("UiPiggyBank/btnHome");
    EXPECT_FALSE(Manager().IsPause());
}

} // namespace
} // namespace game
