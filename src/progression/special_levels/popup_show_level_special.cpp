/*
 * Builds and runs the offer of the special stage that is due. Show looks up picture and task by
 * SpecialLevelIndex each time, since the stage due changes between showings. Play starts that
 * stage and leaves the progress alone, while Skip moves on to the next one. Both log the choice
 * and close the popup.
 */
#include "progression/special_levels/popup_show_level_special.h"

#include "core/config/constants.h"
#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"
#include "core/sound/sound_manager.h"
#include "progression/special_levels/special_levels.h"
#include "screens/kit/kit.h"
#include "screens/lobby/play_actions.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/router/ui_controller.h"
#include "services/analytics/analytics.h"

namespace game {

PopupShowLevelSpecial::PopupShowLevelSpecial() {
    Panel& board = BuildPopup("SPECIAL LEVEL", {880, 1260});
    board.ribbon.SetTone(palette::kPremium);
    btnClose = board.AddCloseButton();
    Box& stage = AddWell(board, "stage").SetGradient(Color::Hex(0xBC8AF5), Color::Hex(0x6B3BB5));
    stage.Pin(Anchor::Top, {0, -150}).Sized(720, 600);
    AddChild<Rays>(stage, "rays", kWhite.WithAlpha(0.45f)).Sized(600, 600);
    imgLevel = AddChild<Image>(stage, "imgLevel").Sized(540, 540);
    // The sum is written once, when the popup is built, from the same constant for every stage.
    AddChild<Pill>(stage, "reward", fmt::format("+{}", Constants::GOLD_WIN_SPECIAL), "icons/gold")
        .PinCenter(Anchor::Bottom, {10, -6})
        .Sized(240, 84);
    txtTask = AddCaption(board, "txtTask", "", 50).Pin(Anchor::Top, {0, -830}).Sized(760, 90);
    btnPlay = AddChild<SlabButton>(board, "btnPlay", "Play", palette::kConfirm, "glyphs/play")
                  .Pin(Anchor::Bottom, {0, 170});
    btnSkip = AddChild<TextButton>(board, "btnSkip", "Skip").Pin(Anchor::Bottom, {0, 40});
}

void PopupShowLevelSpecial::OnCreate() {
    btnSkip->onClick.Add(this, &PopupShowLevelSpecial::Skip);
    btnPlay->onClick.Add(this, &PopupShowLevelSpecial::Play);
    // Closing this way doesn't advance anything, so the same stage stays due.
    CloseOnClick(*btnClose);
}

void PopupShowLevelSpecial::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    // Hiding needs no new content.
    if (!isShown) return;
    const DataShowSpecialLevel& table = PlayerDataManager::DataShowSpecialLevel();
    imgLevel->SetSprite(table.GetSpriteShow(SpecialLevelIndex()));
    // The index is clamped to the configured stages and the table is checked for their number on
    // loading, so at() finds an entry.
    txtTask->SetText(table.noticeLevel.at(SpecialLevelIndex()));
}

void PopupShowLevelSpecial::Skip() {
    Analytics::LogEventSelectContent("button_skip_special_level");
    // Comes before the lobby's scroll is reset, so that the lobby is laid out with the new
    // progress.
    AdvanceSpecialLevel();
    Screens().UiMainLobby->ResetLayoutScroll();
    SoundManager::Instance()->PlaySoundButton();
    OnBackPressed();
}

void PopupShowLevelSpecial::Play() {
    Analytics::LogEventSelectContent("button_play_special_level");
    // Uses the same index as Show, so the stage list must keep the order of the presentation
    // table. An index beyond its end throws.
    StartSideStage(GameManager::Instance()->stageDataSpecial.Stages.at(SpecialLevelIndex()),
                   GameMode::Special);
    SoundManager::Instance()->PlaySoundStartPlay();
    OnBackPressed();
}

} // namespace game
