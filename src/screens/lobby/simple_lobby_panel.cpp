/*
 * Runs the reduced lobby: showing it refreshes the play button and the road, and a press on play
 * hands over to TryStartCampaignLevel. The panel hides itself only when that call reports that the
 * level has started.
 */
#include "screens/lobby/simple_lobby_panel.h"

#include "core/flow/game_manager.h"
#include "screens/kit/buttons.h"
#include "screens/lobby/lobby_backdrop.h"
#include "screens/lobby/play_actions.h"
#include "screens/road/level_kind.h"
#include "screens/road/manager_button_play.h"
#include "screens/road/manager_level_item.h"
#include "screens/router/ui_controller.h"

namespace game {

SimpleLobbyPanel::SimpleLobbyPanel() {
    managerLevel = AddChild<ManagerLevelItem>(this, "managerLevel").Stretch({0, kHorizonDepth, 0, 0});
    btnPlay =
        AddChild<ManagerButtonPlay>(this, "btnPlay", "playBtn").Pin(Anchor::Bottom, {0, kTabBarHeight + 88});
}

void SimpleLobbyPanel::OnCreate() {
    btnPlay->button.onClick.Add(this, &SimpleLobbyPanel::OnClickBtnPlay);
}

void SimpleLobbyPanel::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    Screens().bgLoop->SetActive(isShown);
    if (isShown) {
        Init();
    } else {
        Screens().LevelMap.Deactivate();
    }
}

void SimpleLobbyPanel::Init() {
    // The second argument is fixed at false because this lobby does not treat special levels
    // apart.
    btnPlay->Init(IsHardLevel(StageData::DisplayStage()), false, true);
    managerLevel->Init();
}

void SimpleLobbyPanel::SetupAnimationLevelUp() {
    // No animation is played here; the stage is just loaded.
    GameManager::Instance()->LoadStage(false);
}

void SimpleLobbyPanel::OnClickBtnPlay() {
    // On false the player may be out of lives or the level may be loading again, so the lobby has
    // to stay up.
    if (!TryStartCampaignLevel()) return;
    managerLevel->CancelAnim();
    Show(false, true);
}

} // namespace game
