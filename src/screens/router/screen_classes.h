/*
 * Lets ui_controller.h name screens as template arguments without including their headers. An
 * incomplete class is enough for what LazyScreenBase offers, such as IsActive and Deactivate.
 * Using `->` or `*` on a LazyScreen needs the full class, because that may construct it.
 */
#pragma once

// The classes of the screens that the router holds. Include a screen's own header to use it.
namespace game {

class Adlib;
class AnimationLoading;
class BGController;
class CanvasButtonBooster;
class DailyRewardPanel;
class IntroWeeklyQuestPanel;
class LevelMap;
class LuckyWheel;
class PopupBattlePassEndgame;
class PopupBooster;
class PopupComboDash;
class PopupFeature;
class PopupHalloween;
class PopupHardLevel;
class PopupHint;
class PopupIntro;
class PopupLevelSellected;
class PopUpLifeOffer;
class PopupLoseLives;
class PopupLoseWinStreak;
class PopupNoAdsBrox;
class PopupNotEnoughGold;
class PopupOpenChest;
class PopupOpenChestBonusLevel;
class PopupOpenChestWinstreak;
class PopupOpenGacha;
class PopupOutOfLives;
class PopupRateGame;
class PopupRewardEndGame;
class PopupShowLevelSpecial;
class PopupSpecialLevel;
// Serves three offers, told apart by the pack in the template argument: STARTER_PACK, MEGA_BUNDLE
// and SUPER_BUNDLE.
class PopupStarterPack;
// Serves four packs in the same way: VALENTINE_PACK, VIP_30, VIP_7 and VIP_3.
class PopupValentinePack;
class ReciveWeeklyQuestPanel;
class ShopIAP;
class SimpleLobbyPanel;
class UIBattlePass;
class UIBoosterDaily;
class UIDailyChallenge;
class UIDailyReward;
class UiEndLevelChest;
class UILevelInfo;
class UILiveopsChallenge;
class UiLose;
class UiMainLobby;
class UINoAds;
class UIPauseGame;
class UiPiggyBank;
class UIPiggyEarn;
class UiProfile;
class UIRace;
// The class behind the router's UIPauseIngame; UIPauseGame has its own.
class UISetting;
class UiShopEvent;
class UiTop;
class UiTopChart;
class UiWin;
class UIWinChallenge;
class UIWinDailyChallenge;
class WeeklyQuestDetailPanel;
class WeeklyQuestGuidPanel;
class WinStreakPanel;

} // namespace game
