/*
 * Draws the quest in progress and animates the screws of the last win into it. Init shows the
 * saved state, after letting the manager restart the chain if the week has changed.
 * AnimationAddProgress instead replays the manager's cache from the old position, clears it, and
 * calls Init to settle on the saved state before the earned gifts are opened. The lobby and the
 * detail panel both use this bar, the latter without the tap that opens the list.
 */
#include "progression/weekly_quest/weekly_quest_progress_bar.h"

#include "core/player/player_data_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/ui_tweens.h"
#include "progression/rewards/feature_screen_parts.h"
#include "progression/weekly_quest/data_weekly_quest.h"
#include "progression/weekly_quest/weekly_quest_detail_panel.h"
#include "progression/weekly_quest/weekly_quest_manager.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"

namespace game {

// The end of the week is set here because the countdown built in the body reads it, possibly
// before the first Init.
WeeklyQuestProgressBar::WeeklyQuestProgressBar(bool opensDetails) : weekEnd(WeeklyQuestManager::EndOfWeek()) {
    Sized(640, 130);
    Rect& visual = AddChild(this, "visual").Stretch();
    Slab& card = AddCard(visual, "card", palette::kPanel).SetRadius(44).Stretch({40, 6, 40, 34});
    progressBar =
        AddChild<ProgressBar>(card, "currentProgressImg", palette::kConfirm).StretchX(66, 66).Tall(54);
    progressBar->At(0, 4).label.object.name = "currentProgressTxt";
    questIconImg =
        AddChild<Image>(card, "questIconImg", "weekly_quest/screws").PinCenter(Anchor::Left, {16, 4});
    questIconImg->Sized(136, 136);
    reward = AddChild<UiChestItem>(card, "reward").PinCenter(Anchor::Right, {-16, 2}).Sized(132, 132);
    allDone =
        AddChild<Image>(card, "allDone", "icons/trophy").PinCenter(Anchor::Right, {-16, 2}).Sized(124, 124);

    const auto untilWeekEnd = [this] { return weekEnd - Clock::UtcNow(); };
    CountdownPill& clock = AddChild<CountdownPill>(visual, "timeLeft", untilWeekEnd, countdown::Letters);
    clock.Pin(Anchor::Bottom).Sized(290, 46).label.object.name = "currentTimeTxt";
    clock.back.SetColor(palette::kInk);
    timeLeft = clock.countdown;
    // Init goes first, so that listeners find the chain already restarted when they read it.
    timeLeft->onExpired.Add(this, [this] {
        Init();
        onNewWeek.Raise();
    });

    if (!opensDetails) return;
    Button& detailBtn = AddChild<Button>(this, "detailBtn").Stretch();
    detailBtn.onClick.Add(this, &WeeklyQuestProgressBar::OpenDetails);
    // The button lies beside the visual, not inside it, so the drawing can shrink under the finger
    // while the tap area keeps its size.
    ShrinkWhilePressed(detailBtn, visual.object);
}

void WeeklyQuestProgressBar::Init() {
    WeeklyQuestManager& quests = *WeeklyQuestManager::Instance();
    quests.CheckNewWeek();
    weekEnd = WeeklyQuestManager::EndOfWeek();
    timeLeft->Refresh();
    LoadQuest(quests.CurrentQuestIndex(), quests.CurrentProgress());
}

// A number past the chain has no quest: the trophy takes the gift's place and the bar stands full.
void WeeklyQuestProgressBar::LoadQuest(int index, int progress) {
    const WeeklyQuest* quest = PlayerDataManager::dataWeeklyQuest().GetQuest(index);
    reward->object.SetActive(quest != nullptr);
    allDone->object.SetActive(quest == nullptr);
    if (quest) {
        reward->Init(quest->reward);
        progressBar->SetCount(progress, quest->maxProgress);
    } else {
        progressBar->SetValue(1).label.SetText("MAX");
    }
}

Routine WeeklyQuestProgressBar::AnimationAddProgress() {
    WeeklyQuestManager& quests = *WeeklyQuestManager::Instance();
    // Taken up here because ReSetCacheScew empties the cache before the gifts are shown.
    const InfoPackage earned{.type = TypeGift::NONE, .listRewardPack = quests.cacheRewards};
    int index = quests.cacheQuestIndex;
    // Counted from the start of the first quest, so the old progress is included. With 30
    // collected, 60 added and goals of 50 and 80, the total is 90: the first fill goes to 50 and
    // the second to 40 of 80.
    int screws = quests.cacheProgress + quests.cacheProgressAdded;

    while (const WeeklyQuest* quest = PlayerDataManager::dataWeeklyQuest().GetQuest(index)) {
        if (screws <= 0) break;
        co_await Fill(std::min(screws, quest->maxProgress), quest->maxProgress);
        screws -= quest->maxProgress;
        // Zero counts as completed too: a quest filled exactly gives way to the next one, shown
        // empty, and the check above then ends the loop.
        if (screws >= 0) LoadQuest(++index, 0);
    }
    quests.ReSetCacheScew();
    Init();

    if (earned.listRewardPack.empty()) co_return;
    Screens().OpenPopupOpenChest(earned, true);
    SoundManager::Instance()->PlaySoundReward();
    while (Screens().PopupOpenChest.IsActive()) co_await NextFrame();
}

Routine WeeklyQuestProgressBar::Fill(int progress, int target) {
    constexpr float kStepSeconds = 0.4f;
    KillTweens(progressBar->fill.object);
    // The target divides here, so it must not be zero; the table reader demands at least 1. The
    // label is worked back from the moving fill, so half of 80 reads as 40/80.
    const Tween filling = TweenFill(progressBar->fill, static_cast<float>(progress) / target, kStepSeconds);
    filling.SetEase(Ease::Linear).Unscaled().OnUpdate([this, target] {
        progressBar->label.SetText(fmt::format("{:.0f}/{}", progressBar->Value() * target, target));
    });
    co_await filling;
}

void WeeklyQuestProgressBar::OpenDetails() {
    SoundManager::Instance()->PlaySoundButton();
    Screens().weeklyQuestDetailPanel->Show(true, true);
}

} // namespace game
