/*
 * Shows the progress towards a level chest after a win and pays the chest out. Init fills the bar,
 * starts the map's animation and sets a timer; Complete then compares the same two numbers and,
 * when the distance is reached, claims the reward, moves the milestone on and calls Init for the
 * next one. Both buttons set a flag on GameManager and go through Leave, which loads the stage.
 */
#include "progression/level_chest/ui_end_level_chest.h"

#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "progression/level_chest/end_level_chest_data.h"
#include "progression/level_chest/level_map.h"
#include "progression/rewards/data_chest.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"

namespace game {

UiEndLevelChest::UiEndLevelChest() {
    AddChild<Blocker>(this, "blocker").Stretch();
    Panel& board = AddChild<Panel>(this, "board", "LEVEL CHEST");
    board.Pin(Anchor::Top, {0, -kTopBarHeight - 80}).Sized(900, 250);
    imgProgress = AddChild<ProgressBar>(board, "imgProgress").At(-50, -26).Sized(600, 64);
    imgProgress->label.object.name = "txtProgress";
    AddChild<Image>(board, "chest", "chests/gold").At(280, -18).Sized(170, 170);

    auto& row = AddChild<RowLayout>(this, "buttons", 36).Pin(Anchor::Bottom, {0, kTabBarHeight + 90});
    btnHome = AddGlyphButton(row, "btnHome", "glyphs/home").Sized(144, 140);
    btnContinue = AddChild<SlabButton>(row, "btnContinue", "Continue");
    fx = AddChild<Confetti>(this, "fx").Hidden().object;
}

void UiEndLevelChest::OnStart() {
    btnContinue->onClick.Add(this, [this] {
        // The flag is set before Leave, since Leave ends by loading the stage.
        GameManager::Instance()->SetIsAutoStart(true);
        Leave();
    });
    btnHome->onClick.Add(this, [this] {
        GameManager::Instance()->SetIsGoHome(true);
        Leave();
    });
}

void UiEndLevelChest::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    fx->SetActive(isShown);
}

void UiEndLevelChest::Init() {
    for (Button* button : {btnContinue, btnHome}) button->object.SetActive(false);
    const int progress = EndLevelChestHelper::Progress();
    const int distance = EndLevelChestData::Get().Current().Length;
    // Only the bar is clamped: a progress of 7 over 5 shows as 5 of 5, while Complete gets the 7.
    imgProgress->SetCount(std::clamp(progress, 0, distance), distance);
    Screens().LevelMap->PlayAnimation();
    // Init can run again while a timer is pending, and two calls of Complete could claim twice.
    completion.Cancel();
    completion = AfterUnscaled(1.5f, [=, this] { Complete(progress, distance); });
}

void UiEndLevelChest::Complete(int progress, int distance) {
    if (progress >= distance) {
        const EndLevelChestData& data = EndLevelChestData::Get();
        Screens().OpenPopupOpenChest(DataChest::ClaimChest(data.Current().Reward, "end_level_chest"), false);
        EndLevelChestHelper::SetCurrentMilestoneStartLevel(StageData::DisplayStage());
        // Wraps to the first entry after the last: with four entries, 3 is followed by 0.
        EndLevelChestHelper::SetCurrentMilstoneId((data.CurrentIndex() + 1) %
                                                  static_cast<int>(data.Datas.size()));
        Init();
    }
    for (Button* button : {btnContinue, btnHome}) button->object.SetActive(true);
    EndLevelChestHelper::SetLastTimeOpenProgress(progress);
}

void UiEndLevelChest::Leave() {
    OnBackPressed();
    // The map is a canvas of its own, so it is switched off separately from this one.
    Screens().LevelMap.Deactivate();
    SoundManager::Instance()->PlaySoundButton();
    GameManager::Instance()->LoadStage(true);
}

} // namespace game
