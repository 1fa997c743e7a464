#pragma once

#include <functional>

#include "core/rewards/reward_types.h"
#include "screens/router/lazy_screen.h"
#include "screens/router/screen_classes.h"

namespace engine {
class Button;
}

namespace game {

struct DataRewardLuckyWheel;
struct InfoPackage;
struct LevelReward;
struct RewardEndGame;

enum class TypeDialogReward { LUCKY_WHEEL, END_GAME };

/// The screen router: knows every screen of the main scene and how each is opened.
class UiController : public Component {
public:
    void Init() {}

    // Around a level.
    void OpenLoading(bool isLoading);
    /// After the interstitial, if one is due.
    void OpenUiWin(int gold);
    void OpenUiLose();
    void OpenPopupBooster();
    void OpenPopupHint();
    /// Dropped while the reward popup is shown, as is the next.
    void OpenPopupRewardEndGame(const RewardEndGame& reward, TypeDialogReward type);
    /// For a skin that was new when it was won.
    void OpenPopupRewardEndGame(const RewardEndGame& reward, TypeDialogReward type, bool isNewSkin);
    void OpenPopupRewardLucky(const DataRewardLuckyWheel& reward);
    void ActivePopupNotiNoInternet(bool isActive);
    /// These two arm a notice for the next lift of the loading cover.
    void SetShowLevelHard(bool isHard);
    void SetShowLevelSpecial();
    /// A notice that the game has opened over the level, and that stays until the player dismisses it. The
    /// goods of a purchase may come after the level has gone on.
    bool IsLessonShown() const {
        return PopupFeature.IsActive() || PopupIntro.IsActive() || PopupOpenChest.IsActive();
    }
    /// One pulse for each coin that flies into the top bar.
    void VibraCoin();
    /// Closes the pages and popups over the lobby as a level starts from it, whichever of them started it,
    /// so that none lies over the level. The popups that wait their turn keep it for the return home.
    void CloseLobbyScreens();

    // Shop and offers.
    /// `uiLose` is the screen to return to, if any.
    void OpenShopIap(game::UiLose* uiLose = nullptr);
    /// Does nothing for a pack that has no popup.
    void OpenPopupPack(IdPack pack);
    void OpenPopupStarterPack();
    void OpenUILifeOffer();
    void OpenPackSaleHalloween();
    /// For what costs `price` gold, which the wallet lacks: the popup says how much more it takes.
    void OpenPopupNotEnoughGold(int price);

    // Progression.
    void OpenPopupOpenChest(int id);
    void OpenPopupOpenChest(const InfoPackage& package, bool isForceOpen);
    void OpenPopupOpenChest(const LevelReward& package);
    void OpenPopupOpenChestWinstreal(const InfoPackage& package, std::function<void()> onActionDone);
    void OpenUiBattlePass();
    void OpenPopupBattlePassEndgame();
    void OpenPopupLoseStreak();
    void OpenDailyReward();
    void OpenUILiveOpsChallenge();
    void OpenUIWinChallenge();
    void OpenUIDailyChallenge();
    void OpenUIWinDailyChallenge();
    void OpenPopupEndLevelChest();
    void OpenLevelMap();

    // Economy.
    void OpenPopupLoseLives(game::UiLose* uiLose);
    void OpenPopupOutOfLives();
    void OpenLuckyWheel();
    void OpenShopEvent();
    void OpenPopupOpenGacha(const RewardEndGame& reward);
    void OpenUIRace();
    void OpenPiggyBank();
    void OpenUIPiggyEarn(int amount);
    void OpenUiProfile();
    void OpenUiTopChart();
    /// The city's towns, with the current one in the middle.
    void OpenMapSelect();

    // What is there from the start; the main scene sets these.
    Ref<Object> Loading;
    Ref<Object> PopupNotiNoInternet;
    Ref<Object> CanvasInteractor;
    Ref<Object> bgLoop;
    Ref<UiTop> TopBar;
    Ref<Button> PauseButton;
    Ref<Button> ReplayButton;
    Ref<AnimationLoading> LoadingAnimation;
    Ref<UILevelInfo> LevelInfoDisplay;
    Ref<game::CanvasButtonBooster> CanvasButtonBooster;
    Ref<game::UIBoosterDaily> UIBoosterDaily;
    Ref<BGController> BGControl;

    // The lobby and its pages.
    LazyScreen<game::UiMainLobby> UiMainLobby{"UiMainLobby", ScreenLayer::Lobby};
    LazyScreen<game::SimpleLobbyPanel> simpleLobbyPanel{"simpleLobbyPanel", ScreenLayer::Lobby};
    LazyScreen<game::LevelMap> LevelMap{"LevelMap", ScreenLayer::Lobby};
    LazyScreen<game::ShopIAP> ShopIap{"ShopIap", ScreenLayer::Pages};
    LazyScreen<game::UiShopEvent> ShopEvent{"ShopEvent", ScreenLayer::Pages};
    LazyScreen<game::UIDailyChallenge> UIDailyChallenge{"UIDailyChallenge", ScreenLayer::Pages};
    LazyScreen<game::UiTopChart> UiTopChart{"UiTopChart", ScreenLayer::Pages};

    // Around a level.
    LazyScreen<game::UiWin> UiWin{"UiWin"};
    LazyScreen<game::UiLose> UiLose{"UiLose"};
    LazyScreen<game::UIPauseGame> UIPauseGame{"UIPauseGame"};
    LazyScreen<game::UISetting> UIPauseIngame{"UIPauseIngame"};
    LazyScreen<game::Adlib> Adlib{"Adlib", ScreenLayer::Hud};
    LazyScreen<game::UiLeaderBoardIngame> UiLeaderBoardIngame{"UiLeaderBoardIngame", ScreenLayer::Hud};
    LazyScreen<game::PopupBooster> PopupBooster{"PopupBooster"};
    LazyScreen<game::PopupIntro> PopupIntro{"PopupIntro"};
    LazyScreen<game::PopupHint> PopupHint{"PopupHint"};
    LazyScreen<game::PopupHardLevel> PopupHardLevel{"PopupHardLevel"};
    LazyScreen<game::PopupFeature> PopupFeature{"PopupFeature"};
    LazyScreen<game::PopupSpecialLevel> PopupSpecialLevel{"PopupSpecialLevel"};
    LazyScreen<game::PopupShowLevelSpecial> PopupShowLevelSpecial{"PopupShowLevelSpecial"};
    LazyScreen<game::PopupRewardEndGame> PopupRewardEndGame{"PopupRewardEndGame"};
    LazyScreen<game::PopupRateGame> PopupRateGame{"PopupRateGame"};
    LazyScreen<game::PopupLevelSellected> PopupLevelSellected{"PopupLevelSellected"};

    // Offers.
    LazyScreen<game::PopupStarterPack, IdPack::STARTER_PACK> PopupStarterPack{"PopupStarterPack"};
    LazyScreen<game::PopupStarterPack, IdPack::MEGA_BUNDLE> PopupMegaBundle{"PopupMegaBundle"};
    LazyScreen<game::PopupStarterPack, IdPack::SUPER_BUNDLE> PopupSuperBundle{"PopupSuperBundle"};
    LazyScreen<game::PopupValentinePack, IdPack::VALENTINE_PACK> PopupValentinePack{"PopupValentinePack"};
    LazyScreen<game::PopupValentinePack, IdPack::VIP_30> PopupVIP30{"PopupVIP30"};
    LazyScreen<game::PopupValentinePack, IdPack::VIP_7> PopupVIP7{"PopupVIP7"};
    LazyScreen<game::PopupValentinePack, IdPack::VIP_3> PopupVIP3{"PopupVIP3"};
    LazyScreen<game::PopUpLifeOffer> PopupLifeOffer{"PopupLifeOffer"};
    LazyScreen<game::PopupNoAdsBrox> PopupNoAdsBrox{"PopupNoAdsBrox"};
    LazyScreen<game::UINoAds> UINoAds{"UINoAds"};
    LazyScreen<game::PopupHalloween> PopupHalloween{"PopupHalloween"};
    LazyScreen<game::PopupNotEnoughGold> PopupNotEnoughGold{"PopupNotEnoughGold"};

    // Progression.
    LazyScreen<game::PopupOpenChest> PopupOpenChest{"PopupOpenChest"};
    LazyScreen<game::PopupOpenChestBonusLevel> popupOpenChestBonusLevel{"popupOpenChestBonusLevel"};
    LazyScreen<game::PopupOpenChestWinstreak> popupOpenChestWinstreak{"popupOpenChestWinstreak"};
    LazyScreen<game::UiEndLevelChest> PopupEndLevelChest{"PopupEndLevelChest"};
    LazyScreen<game::UIBattlePass> UIBattlePass{"UIBattlePass"};
    LazyScreen<game::PopupBattlePassEndgame> PopupBattlePassEndgame{"PopupBattlePassEndgame"};
    LazyScreen<game::WinStreakPanel> winStreakPanel{"winStreakPanel"};
    LazyScreen<game::PopupLoseWinStreak> PopupLoseWinStreak{"PopupLoseWinStreak"};
    LazyScreen<game::ReciveWeeklyQuestPanel> reciveWeeklyQuestPanel{"reciveWeeklyQuestPanel"};
    LazyScreen<game::WeeklyQuestDetailPanel> weeklyQuestDetailPanel{"weeklyQuestDetailPanel"};
    LazyScreen<game::WeeklyQuestGuidPanel> weeklyQuestGuidPanel{"weeklyQuestGuidPanel"};
    LazyScreen<game::IntroWeeklyQuestPanel> introWeeklyQuestPanel{"introWeeklyQuestPanel"};
    LazyScreen<game::UIDailyReward> UIDailyReward{"UIDailyReward"};
    LazyScreen<game::PopupDailyRewardStartOver> PopupStartOver{"PopupStartOver"};
    LazyScreen<game::DailyRewardPanel> dailyRewardPanel{"dailyRewardPanel"};
    LazyScreen<game::UILiveopsChallenge> UILiveopsChallenge{"UILiveopsChallenge"};
    LazyScreen<game::PopupComboDash> PopupComboDash{"PopupComboDash"};
    LazyScreen<game::UIWinChallenge> UIWinChallenge{"UIWinChallenge"};
    LazyScreen<game::UIWinDailyChallenge> UIWinDailyChallenge{"UIWinDailyChallenge"};

    // Economy.
    LazyScreen<game::PopupLoseLives> PopupLoseLives{"PopupLoseLives"};
    LazyScreen<game::PopupOutOfLives> PopupOutOfLives{"PopupOutOfLives"};
    LazyScreen<game::LuckyWheel> LuckeyWheel{"LuckeyWheel"};
    LazyScreen<game::UIRace> UIRace{"UIRace"};
    LazyScreen<game::UiPiggyBank> UiPiggyBank{"UiPiggyBank"};
    LazyScreen<game::UIPiggyEarn> UiPiggyEarn{"UiPiggyEarn"};
    LazyScreen<game::UiProfile> UiProfile{"UiProfile"};
    LazyScreen<game::PopupOpenGacha> PopupOpenGacha{"PopupOpenGacha"};
    LazyScreen<game::MapSelectUI> MapSelectUI{"MapSelectUI"};
    LazyScreen<game::MapUnlockAnnouncement> MapUnlockAnnouncement{"MapUnlockAnnouncement"};

private:
    void OnStart() override;
    void OpenPopupHard();
    void OpenPopupSpecial();

    bool isShowHard = false;
};

/// The game manager's router.
UiController& Screens();

} // namespace game
