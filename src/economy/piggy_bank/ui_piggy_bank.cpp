/*
 * Shows the piggy bank in full: the pig, the bar with its marks, the countdown, the video button
 * and the purchase that breaks the pig. Init builds what depends on the level, and Refresh then
 * draws the present amount onto it, so Init has to come first. Opening the screen and each token
 * save lead to Refresh, while OnUpdate touches just the countdown. In a level, Show pauses the
 * game and the home button resumes it.
 */
#include "economy/piggy_bank/ui_piggy_bank.h"

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/profile.h"
#include "economy/piggy_bank/btn_video_add_gold.h"
#include "economy/piggy_bank/item_piggy_check_point.h"
#include "economy/piggy_bank/piggy_data_controller.h"
#include "economy/piggy_bank/ui_break_piggy_bank.h"
#include "engine/ui/ui_tweens.h"
#include "screens/kit/kit.h"
#include "services/shop/element_pack_iap.h"

namespace game {
namespace {

using Bank = PiggyDataController;

constexpr float kBarWidth = 700;
constexpr Vec2 kButtonSize{390, 140};
constexpr int kPictureStages = 4;

} // namespace

UiPiggyBank::UiPiggyBank() {
    Panel& board = BuildPopup("PIGGY BANK", {940, 1400});
    board.At(0, -60).ribbon.SetTone(Color::Hex(0xF2679A));
    backButton = btnHome = board.AddCloseButton("btnHome");
    AddPig(board);

    imgFillProgress = AddChild<ProgressBar>(board, "imgFillProgress", palette::kPremium).At(0, -170);
    imgFillProgress->Sized(kBarWidth, 64).label.object.name = "txtProgression";
    cpointParent = AddChild(imgFillProgress, "cpointParent").object;
    txtMission = AddBody(board, "txtMission", "", 40).At(0, -352).Wide(860);

    btnAddCoinToBank = AddChild<BtnVideoAddGold>(board, "btnAddCoinToBank").At(-208, -520).Sized(kButtonSize);
    // The order matters: Refresh shows the button whose index is the pig's level minus one.
    for (const IdPack pack : {IdPack::PIG1, IdPack::PIG2, IdPack::PIG3}) {
        auto& button = AddChild<ElementPackIap>(board, "btnBreak" + EnumName(pack), pack);
        button.At(208, -520).Sized(kButtonSize).btnBuy.SetTone(palette::kPremium).SetIcon("board/hammer");
        btnBreakBanks.emplace_back(button);
    }
}

void UiPiggyBank::AddPig(Panel& board) {
    Box& stage = AddChild<Box>(board, "stage", kWhite, 44).Pin(Anchor::Top, {0, -156}).Sized(820, 580);
    stage.SetGradient(Color::Hex(0xBC8AF5), Color::Hex(0x6A45B8));
    AddChild<Image>(stage, "rays", "fx/rays").Colored(kWhite.WithAlpha(0.55f)).At(0, 0).Sized(580, 580);
    AddChild<Box>(stage, "shade", palette::kInk.WithAlpha(0.25f), Box::kRound).At(0, -166).Sized(700, 56);
    pig = AddChild<Image>(stage, "pig").Pin(Anchor::Bottom, {0, 76});
    for (int heap = 0; heap < kPictureStages; ++heap) {
        engine::Rect& heaps = AddChild(stage, fmt::format("heaps{}", heap));
        arrVisualUpgrade.emplace_back(heaps.object);
        // Stage 0 has no tickets beside the pig, but its empty holder stays in the list so that
        // index and stage agree.
        if (heap == 0) continue;
        const Sprite picture = fmt::format("gifts/token_{}", heap);
        for (const float x : {-300.0f, 300.0f})
            AddChild<Image>(heaps, "heap", picture).At(x, -104).Sized(180, 180);
    }

    txtSaveTickets = AddHeading(stage, "txtSaveTickets", "Save tickets as you play!", 44).At(0, -240);
    // The clock takes the same spot as the line above, and Refresh shows one or the other.
    Pill& clock =
        AddChild<Pill>(stage, "clock", "", "icons/clock", palette::kWarning).At(0, -240).Sized(320, 68);
    txtTimeLimit = clock.label;
    txtTimeLimit->object.name = "txtTimeLimit";
}

void UiPiggyBank::OnCreate() {
    btnHome->onClick.Add(this, &UiPiggyBank::OnClickBtnHome);
    // A payout or a reset changes the level, and with it the checkpoints, so the marks are rebuilt
    // before they are coloured.
    EventBroker::Instance()->OnPlayerSaveToken.Add(this, [this] {
        Init();
        Refresh();
    });
}

void UiPiggyBank::Init() {
    const D_PiggyBank& data = Bank::Data();
    // The exchange empties the list before the old marks are destroyed, so Refresh cannot meet one
    // of them.
    for (ItemPiggyCheckPoint* old : std::exchange(listCheckpoints, {})) old->Hidden().object.Destroy();
    for (const float amount : data.bankMiddleCheckpoint) {
        // They take turns above and below the bar.
        const float y = listCheckpoints.size() % 2 == 0 ? -data.checkPointOffset : data.checkPointOffset;
        auto& mark = AddChild<ItemPiggyCheckPoint>(cpointParent, "checkpoint", y > 0);
        // Measured from the bar's middle, with 6 pixels left free at each end. For 250 of 1000
        // this is (0.25 - 0.5) * 688 = -172. An amount beyond the capacity stays at the right end.
        mark.At((Clamp01(amount / data.bankCapacity) - 0.5f) * (kBarWidth - 12), y).Init(amount);
        listCheckpoints.emplace_back(mark);
    }
    btnAddCoinToBank->Init();
}

void UiPiggyBank::Refresh() {
    const D_PiggyBank& data = Bank::Data();
    const float amount = Bank::GetCurrentBankValue();
    for (ItemPiggyCheckPoint* mark : listCheckpoints) mark->ToggleReach(amount >= mark->currentCheckPoint);
    imgFillProgress->label.SetText(fmt::format("{}/{}", amount, data.bankCapacity));
    // A fill still running towards an older amount would compete with the new one.
    KillTweens(imgFillProgress->fill.object);
    TweenFill(imgFillProgress->fill, Bank::Fill(), data.tweenFillTime).Unscaled();
    UpgradeVisual(Bank::Fill());

    txtSaveTickets->object.SetActive(!Bank::IsCountingDown());
    txtTimeLimit->object.Parent()->SetActive(Bank::IsCountingDown());
    for (int i = 0; i < std::ssize(btnBreakBanks); ++i) {
        // One purchase button shows at a time, the one for the present level.
        btnBreakBanks[i]->object.SetActive(i == Bank::GetPigLevel() - 1);
        btnBreakBanks[i]->Init();
        btnBreakBanks[i]->SetInteractable(Bank::IsBreakable());
    }
    txtMission->SetText(amount < data.bankCapacity ? "Pass level to feed the piggy bank"
                                                   : "Break the piggy bank to get saved tickets");
}

void UiPiggyBank::Show(bool isShown, bool isHideMain) {
    LogDebug("Show Piggy Bank");
    UICanvas::Show(isShown, isHideMain);
    if (!isShown) return;
    // Needed at the first opening; later the marks are kept up to date by the token event.
    if (listCheckpoints.empty()) Init();
    // Starting from zero lets the bar fill up at each opening. The token event calls Refresh
    // without this, so the bar then moves on from where it stands.
    imgFillProgress->SetValue(0);
    Refresh();
    GameManager& game = *GameManager::Instance();
    if (game.CurrentGameState() == GameState::IN_GAME) game.Pause();
}

void UiPiggyBank::OnUpdate() {
    if (Bank::IsCountingDown()) SetTextTime();
}

void UiPiggyBank::SetTextTime() {
    // The controller counts up, so the rest of the day is the difference: after 3600 seconds,
    // 86400 - 3600 = 82800 shows "23h 0m".
    txtTimeLimit->SetText(PiggyTimeText(int64_t{Bank::kSecondsWhileFull} - Bank::Instance()->timeSecondLeft));
}

void UiPiggyBank::UpgradeVisual(float fill) {
    const int stage = Bank::Data().VisualStage(fill);
    // The pig grows by 40 per stage, from 380 to 500 at stage 3, and no further.
    pig->SetSprite(Bank::Data().PigSkin(stage)).Sized(Vec2(std::min(380 + 40 * stage, 500)));
    // A stage beyond the last holder matches none, and the heaps are then all hidden.
    for (int i = 0; i < std::ssize(arrVisualUpgrade); ++i) arrVisualUpgrade[i]->SetActive(i == stage);
}

// Takes the picture and amount from before the payout, as the bank is already empty and on its
// next level.
void UiPiggyBank::OnBankBroke(const std::string& pigSkin, float amount) {
    uiBreakPiggyBank->Init(pigSkin, amount);
}

void UiPiggyBank::OnRewardVideo() {
    const float reward = Bank::Data().coinVideoReward;
    Bank::AddBankValue(reward);
    Profile::AddGold(static_cast<int>(reward), "piggy_bank_add_gold");
    Refresh();
}

void UiPiggyBank::OnClickBtnHome() {
    SoundManager::Instance()->PlaySoundButton();
    GameManager& game = *GameManager::Instance();
    // Outside a level Show did not pause, so there may be nothing to resume.
    if (game.IsPause()) game.Resume();
    OnBackPressed();
}

} // namespace game
