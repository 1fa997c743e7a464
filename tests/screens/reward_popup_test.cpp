/*
 * Opens the reward popup for one reward after another and checks its title, its amount and that
 * claiming closes it, each time with a second request made while it is open.
 */
#include "core/events/event_broker.h"
#include "core/rewards/reward_records.h"
#include "screens/router/ui_controller.h"
#include "support/journey.h"

namespace game {
namespace {

using RewardPopupTest = JourneyTest;

TEST_F(RewardPopupTest, ShowsAndClaimsTheRewardItWasLastOpenedFor) {
    StartInLobby(4);
    int coinFlights = 0;
    // Of the rewards below, the coins alone raise this event, so the count is still 1 at the end.
    // It would also grow if the repeated taps on claim were counted more than once.
    EventBroker::Instance()->OnReciveGold.Add(Screens(), [&] { ++coinFlights; });
    const auto claim = [&](std::string_view title, std::string_view amount) {
        Screens().OpenPopupRewardLucky({.Amount = 1}); // Dropped: the popup is taken.
        Wait(0.6);
        EXPECT_EQ(TextOf("PopupRewardEndGame/txtTitle"), title);
        EXPECT_EQ(Sees("txtCoinReplace") ? TextOf("txtCoinReplace") : "", amount);
        TapRepeatedly("PopupRewardEndGame/btnClaim");
        WaitForScreenGone("PopupRewardEndGame");
    };
    const auto open = [](const RewardEndGame& reward) {
        Screens().OpenPopupRewardEndGame(reward, TypeDialogReward::LUCKY_WHEEL);
    };

    open({.Type = TypeEquipment::COIN, .NumberCoinReplace = 300});
    claim("REWARD", "+300");
    EXPECT_EQ(coinFlights, 1);
    open({.Type = TypeEquipment::BOLT, .Id = 1});
    claim("NEW SCREW", "");
    open({.Type = TypeEquipment::PANEL, .Id = 1});
    claim("NEW PANEL", "");
    // 60 minutes are still written in minutes, while 90 are written in whole hours with the half
    // hour dropped.
    for (const auto& [minutes, text] : {std::pair(60, "+60m"), std::pair(90, "+1h")}) {
        Screens().OpenPopupRewardLucky({.Type = TypeGift::TIME_IMMORTAL, .Amount = minutes});
        claim("REWARD", text);
    }
    EXPECT_EQ(coinFlights, 1);
}

} // namespace
} // namespace game
