/*
 * Lists the stages as buttons and jumps to the one pressed. The buttons are made at the first
 * opening, one per stage, and each keeps its stage index for the click.
 */
#include "screens/level_picker/popup_level_sellected.h"

#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "screens/kit/kit.h"

namespace game {

ButtonSellectLevel::ButtonSellectLevel() : Placed("", palette::kNeutral) {
    onClick.Add(this, &ButtonSellectLevel::Select);
}

void ButtonSellectLevel::Init(int stageIndex) {
    id = stageIndex;
    SetCaption(fmt::format("Level {}", id + 1));
}

void ButtonSellectLevel::Select() const {
    StageData::SetCurrentStageIndex(id);
    // The index counts from 0 and the displayed stage from 1: index 4 is stage 5. Both are set
    // before QuitStage, so it runs with the new choice.
    StageData::SetDisplayStage(id + 1);
    GameManager::Instance()->QuitStage();
}

PopupLevelSellected::PopupLevelSellected() {
    Panel& board = BuildPopup("Levels", {940, 1420});
    backButton = btnBack = board.AddCloseButton("btnBack");
    content = AddChild<ScrollView>(board, "list").Stretch({80, 120, 80, 250}).content.object;
    content->Add<GridLayout>(3, Vec2(244, 100), Vec2(18, 32), Anchor::Top, Insets(0, 24));
    nextbtn = AddChild<SlabButton>(board, "nextbtn", "Win now", palette::kConfirm, "glyphs/skip")
                  .Pin(Anchor::Bottom, {0, 70});
}

void PopupLevelSellected::OnCreate() {
    btnBack->onClick.Add(this, [this] { Show(false); });
    nextbtn->onClick.Add(this, [] {
        // Without a current level the click does nothing.
        if (LevelManager* level = GameManager::Instance()->CurrentLevelManager())
            level->EndGame(LevelResult::Win);
    });
}

void PopupLevelSellected::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    // Hiding returns before the flag is touched, so only a real opening sets it; later ones keep
    // the buttons already made.
    if (!isShown || std::exchange(hasShown, true)) return;
    for (int i = 0; i < GameManager::Instance()->StageData().Count(); ++i) {
        AddChild<ButtonSellectLevel>(*content, "selectButton").Init(i);
    }
}

} // namespace game
