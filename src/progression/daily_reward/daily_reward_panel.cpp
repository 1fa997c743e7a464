/*
 * Shows the free gift and the ladder of video gifts, and plays the effects of a claim. Show brings
 * the saved record up to date and loads the rows from it. After that the panel is driven by
 * OnClaimDailyReward: the rows save the claim and raise the event, and the panel moves the bar,
 * refreshes the ladder and sends coins or a heart. It never grants anything itself.
 */
#include "progression/daily_reward/daily_reward_panel.h"

#include "core/events/event_broker.h"
#include "core/player/player_data_manager.h"
#include "core/sound/vibration_uti.h"
#include "core/wallet/profile.h"
#include "engine/ui/ui_tweens.h"
#include "progression/daily_reward/daily_reward_element.h"
#include "progression/daily_reward/daily_reward_manager.h"
#include "screens/effects/coin_flight.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

// Distance between two rows, shared by the gifts, the step badges and the marker so that they stay
// level with one another.
constexpr float kRowPitch = 157;
/// The share of the bar that lies between two gifts.
constexpr float kFillPerGift = 0.297f;
constexpr Color kThemeColor = Color::Hex(0xE8558C);

DailyRewardManager& Manager() {
    return *DailyRewardManager::Instance();
}

} // namespace

DailyRewardPanel::DailyRewardPanel() {
    Panel& board = BuildPopup("DAILY REWARD", {940, 1440});
    AddBackgroundButton();
    board.ribbon.SetTone(kThemeColor);
    AddHeader(board);
    freeElements = AddChild<FreeDailyRewardElement>(board, "freeElements").At(0, 222);
    AddRow(board);
    btnClose = board.AddCloseButton();

    coins = AddChild<CoinFlight>(this, "coins");
    heartGroup = AddChild<Group>(this, "heartGroup").Hidden();
    heartHolder = AddChild<Image>(heartGroup, "heartHolder", "icons/heart_infinite").Sized(300, 300).object;
}

void DailyRewardPanel::AddHeader(Panel& board) {
    Image& stage = AddChild<Image>(board, "stage", "daily_reward/stage").At(0, 476).Sized(780, 280);
    AddChild<Image>(stage, "gift", "chests/gift_blue").At(-290, -56).Sized(140, 140).Turned(8);
    AddChild<Image>(stage, "robot", "characters/robot_happy").At(-140, 0).Sized(250, 270);
    AddChild<Image>(stage, "gift", "chests/gift_gold_open").At(36, -30).Sized(200, 200);
    coinTxt = AddChild<Pill>(stage, "balance", "", "icons/gold").At(252, -70).Sized(220, 64).label;
    coinTxt->object.name = "coinTxt";
}

void DailyRewardPanel::AddRow(Panel& board) {
    constexpr float kFirstY = -52;
    AddCaption(board, "txtHint", "Watch videos to climb today's ladder!", 38, palette::kSoftInk).At(0, 72);

    Box& track = AddChild<Box>(board, "track", palette::kInk.WithAlpha(0.8f), Box::kRound);
    // kFirstY is measured from the board's centre but the track is pinned to its top, so half the
    // height is taken off. The track's length is 157 / 0.297, about 529, which makes a fill of
    // 0.297 reach exactly one row further down.
    track.Pin(Anchor::Top, {-372, kFirstY + 6 - board.rect.Height() / 2}).Sized(34, kRowPitch / kFillPerGift);
    progressImg = AddChild<Box>(track, "progressImg", palette::kGold, Box::kRound).Stretch({6, 0});
    progressImg->SetFill(FillFrom::Top, 0);
    AddChild<Image>(track, "goal", "icons/star").PinCenter(Anchor::Bottom, {0, -10}).Sized(64, 64);

    // One element per table entry, in table order; LoadElements relies on this when it uses the
    // same index for both.
    const int count = static_cast<int>(PlayerDataManager::dataDailyReward().loopRewards.size());
    for (int i = 0; i < count; ++i) {
        loopElements.emplace_back(AddChild<LoopDailyRewardElement>(board, fmt::format("loop{}", i))
                                      .At(52, kFirstY - kRowPitch * i));
        AddChild<Badge>(track, "step", std::to_string(i + 1), kThemeColor)
            .PinCenter(Anchor::Top, {0, -kRowPitch * i - 6});
    }
    pointObj =
        AddChild<Image>(track, "pointObj", "lobby/nut_gold").PinCenter(Anchor::Top).Sized(100, 100).rect;
    AddChild<Image>(pointObj, "arrow", "glyphs/play").At(2, 3).Sized(42, 42);
}

void DailyRewardPanel::OnCreate() {
    UICanvasPopup::OnCreate();
    CloseOnClick(*btnClose);
}

void DailyRewardPanel::OnEnable() {
    EventBroker::Instance()->OnClaimDailyReward.Add(this, &DailyRewardPanel::OnClaimDailyReward);
    // Gold may have changed while the panel was disabled, and a coin flight or heart may have been
    // cut short, so all three are reset here.
    ShowBalance();
    coins->Stop();
    heartGroup->object.SetActive(false);
}

void DailyRewardPanel::OnDisable() {
    if (EventBroker* broker = EventBroker::Instance()) broker->OnClaimDailyReward.Remove(this);
    UICanvasPopup::OnDisable();
}

void DailyRewardPanel::Show(bool isShown, bool hideMain) {
    if (isShown) {
        // The order matters: the day check may set the claim index back to 0, and both the rows
        // and the bar are worked out from that index. All of it happens before the base class
        // shows the popup.
        Manager().CheckNewDay();
        LoadElements();
        UpdateProgress(false, {});
    }
    UICanvasPopup::Show(isShown, hideMain);
}

EElementStatus DailyRewardPanel::CheckElementStatus(int index) {
    return ElementStatus(index, Manager().CurrentClaimIndex());
}

void DailyRewardPanel::LoadElements() {
    const DataDailyReward& table = PlayerDataManager::dataDailyReward();
    for (int i = 0; i < std::ssize(loopElements); ++i)
        loopElements[i]->LoadElement(table.loopRewards[i], CheckElementStatus(i));
    // The free gift is never locked. While it waits it is loaded as Received, which shows its
    // countdown.
    freeElements->LoadElement(
        table.freeReward, Manager().CanClaimFreeReward() ? EElementStatus::Unlock : EElementStatus::Received);
}

void DailyRewardPanel::UpdateProgress(bool isAni, std::function<void()> onAniDone) {
    const int claimed = Manager().CurrentClaimIndex();
    // Two claims give 0.594 and three give 0.891; four would give 1.188, so the value is capped at
    // a full bar.
    const float fill = Clamp01(claimed * kFillPerGift);
    // A free claim leaves the index alone, so there is nothing to animate, and onAniDone is not
    // called.
    if (isAni && std::abs(progressImg->FillAmount() - fill) < 1e-4f) return;

    const auto showMarker = [this] { pointObj->object.SetActive(Manager().CanClaimLoopReward()); };
    KillTweens(progressImg->object);
    // The marker moves straight to the next badge, is hidden while the bar fills, and reappears
    // only if a gift is left.
    pointObj->At(0, -kRowPitch * claimed - 6);
    if (!isAni) {
        progressImg->SetFillAmount(fill);
        return showMarker();
    }
    pointObj->object.SetActive(false);
    // Captured by value, since the tween finishes long after this function has returned.
    TweenFill(*progressImg, fill, 0.5f).SetEase(Ease::Linear).Unscaled().OnComplete([=] {
        if (onAniDone) onAniDone();
        showMarker();
    });
}

void DailyRewardPanel::OnClaimDailyReward(DailyRewardElement& element) {
    // The ladder is refreshed once the bar has arrived, so the next gift unlocks at the end of the
    // half-second fill and not at the click.
    UpdateProgress(true, [this] {
        for (int i = 0; i < std::ssize(loopElements); ++i)
            loopElements[i]->UpdateElement(CheckElementStatus(i));
    });
    if (element.Reward().type == TypeGift::GOLD) AniCoin(element.actionBtn->object);
    if (element.Reward().type == TypeGift::TIME_IMMORTAL) AniHeart();
}

void DailyRewardPanel::ShowBalance() {
    coinTxt->SetText(std::to_string(Profile::GetGold()));
}

void DailyRewardPanel::AniCoin(Object& startPos) {
    coins->Fly(startPos.Position(), coinTxt->rect.Center(), [this](int coin) {
        VibrationUti::Vibrate(40);
        // The label is read again at coin 0 rather than at the claim, so the new balance appears
        // with the flight.
        if (coin == 0) ShowBalance();
    });
}

void DailyRewardPanel::AniHeart() {
    // Tweens left from an earlier heart must go first, or the old fade could hide the group in the
    // middle of the new one.
    KillTweens(heartHolder);
    KillTweens(heartGroup->object);
    heartGroup->SetAlpha(1);
    heartGroup->object.SetActive(true);
    TweenScale(heartHolder->SetLocalScale(0), 1.75f, 0.8f).Unscaled();
    // The fade starts at 0.3 and lasts 0.5 seconds, so it ends together with the 0.8 second
    // growth.
    TweenFade(*heartGroup, 0, 0.5f).SetDelay(0.3f).Unscaled().OnComplete([this] {
        heartGroup->object.SetActive(false);
    });
}

} // namespace game
