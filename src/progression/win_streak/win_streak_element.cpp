/*
 * Draws one step of the ladder: a numbered nut, grey until the streak reaches it, and an island
 * with a chest if the reward table has a pack for that step. LoadElement must run first, since it
 * sets the index that UpdateElement compares against and builds the chest parts. On a step without
 * a chest those references stay empty, and UpdateElement, OnEnable and AniChess return early.
 */
#include "progression/win_streak/win_streak_element.h"

#include "core/player/player_data_manager.h"
#include "core/sound/sound_manager.h"
#include "progression/win_streak/win_streak_tables.h"
#include "screens/kit/kit.h"
#include "services/analytics/analytics.h"

namespace game {
namespace {

constexpr float kIslandX = 310;

} // namespace

WinStreakElement::WinStreakElement() {
    Sized(1080, kHeight);
    levelBlueObj = AddChild<Image>(this, "levelBlueObj", "lobby/nut_grey").Sized(136, 136).object;
    levelYellowObj = AddChild<Image>(this, "levelYellowObj", "lobby/nut_gold").Sized(136, 136).object;
    levelTxt = AddHeading(this, "levelTxt", "", 54).At(0, 5);
}

void WinStreakElement::LoadElement(int step) {
    index = step;
    levelTxt->SetText(std::to_string(step));
    // Chests stand on the right: the climber has the left.
    if (const InfoPackage* pack = PlayerDataManager::dataWinStreakReward().TryGetStreakReaward(step))
        BuildChest(*pack);
}

bool WinStreakElement::IsTop() const {
    return index == PlayerDataManager::dataWinStreakReward().maxStreak;
}

void WinStreakElement::BuildChest(const InfoPackage& pack) {
    const auto& pictures = PlayerDataManager::dataWinStreakReward().chestSprite;
    const float size = IsTop() ? 290 : 210;

    Rect& holder = AddChild(this, IsTop() ? "rewardTopHolderObj" : "rewardHolderObj").At(kIslandX, -50);
    for (const float x : {-215.0f, -180.0f})
        AddChild<Box>(holder, "stone", kWhite.WithAlpha(0.8f), Box::kRound).At(x, 50).Sized(18, 18);
    AddChild<Image>(holder, "glow", IsTop() ? "fx/rays" : "fx/glow").At(0, size * 0.4f).Sized(Vec2(size * 2));
    AddChild<Image>(holder, "island", "win_streak/island").At(0, -44).Sized(340, 211);

    Button& button = AddChild<Button>(holder, "chestInfoBtn").Pin(Anchor::Bottom, {0, -14}).Sized(size, size);
    button.onClick.Add(this, &WinStreakElement::ChestInfoButton);
    chestInfoBtn = button.object;
    // Both pictures fill the same button, and UpdateElement shows one at a time. The picture table
    // needs an entry for the pack's name and another with " open" added.
    chestImg = AddChild<Image>(button, "chestImg", pictures.at(pack.name)).Stretch().object;
    checkImg = AddChild<Image>(button, "checkImg", pictures.at(pack.name + " open")).Stretch().object;
    AddChild<Image>(checkImg, "tick", "icons/check")
        .PinCenter(Anchor::BottomRight, {-24, 44})
        .Sized(100, 100);

    // To the chest's left, where no later step is drawn over it.
    const float width = 50 + 140 * static_cast<float>(pack.listRewardPack.size());
    // The width is 140 per gift plus 50: one gift gives 190, three give 470.
    Box& bubble = AddChild<Box>(holder, "detailObj", palette::kInk, 40).Sized(width, 180);
    bubble.Pin(Anchor::Right, {-size / 2 - 16, 60}).Scaled(0);
    AddChild<Box>(bubble, "tail", palette::kInk, 6)
        .PinCenter(Anchor::Right, {-4, 0})
        .Sized(44, 44)
        .Turned(45);
    AddChild<ChestItemRow>(bubble, "details", 130, 10).SetGifts(pack.listRewardPack);
    detailObj = bubble.object;
}

// Nut and chest follow different numbers, so an opened chest stays open after a loss: for step 5
// with a streak of 2 and a claimed mark of 5, the nut is grey and the chest open.
void WinStreakElement::UpdateElement(int currentIndex, int maxIndex) {
    levelBlueObj->SetActive(currentIndex < index);
    levelYellowObj->SetActive(currentIndex >= index);
    if (!chestImg) return;
    chestImg->SetActive(maxIndex < index);
    checkImg->SetActive(maxIndex >= index);
}

void WinStreakElement::OnEnable() {
    if (!detailObj) return;
    // A bubble cut off in the middle of its show would otherwise still be open when the panel
    // returns.
    KillTweens(detailObj);
    detailObj->SetLocalScale(0);
}

void WinStreakElement::ChestInfoButton() {
    // Presses are ignored until the bubble has folded again, 2.5 seconds in all, so two sequences
    // don't fight over its scale.
    if (IsTweening(detailObj)) return;
    SoundManager::Instance()->PlaySoundButton();
    Analytics::LogEventSelectContent("button_view_reward_win_streak");
    Sequence(detailObj)
        .Append(TweenScale(*detailObj, 1, 0.25f).SetEase(Ease::OutBack))
        .Wait(2)
        .Append(TweenScale(*detailObj, 0, 0.25f).SetEase(Ease::InBack))
        .Unscaled();
}

void WinStreakElement::AniChess() {
    if (!chestInfoBtn) return;
    KillTweens(chestInfoBtn);
    // A jump cut short leaves the chest stretched, and the next would start from that height.
    chestInfoBtn->SetLocalScale(1);
    // Four legs, up and down twice, bring the chest back to its own height.
    TweenScaleY(*chestInfoBtn, 1.2f, IsTop() ? 0.15f : 0.25f).SetLoops(4, LoopMode::BackAndForth).Unscaled();
}

} // namespace game
