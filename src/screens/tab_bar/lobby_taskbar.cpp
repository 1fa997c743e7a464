/*
 * Lays out the lobby's tabs with a marker behind the selected one, and keeps tab, marker and open
 * screen in step. currentTask is the shared state: taps enter through OnSelectCurrentTask, screens
 * opened elsewhere through OnChangeUITask, and OnLateUpdate catches a page that closed by itself.
 * Each path updates currentTask before it closes or opens screens, because those calls can lead
 * back here. ChangeTab handles only the looks, while CloseTask and OpenTask handle the screens.
 */
#include "screens/tab_bar/lobby_taskbar.h"

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "screens/kit/kit.h"
#include "screens/lobby/player_navigation.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/router/ui_controller.h"
#include "screens/tab_bar/button_bottom.h"
#include "services/analytics/analytics.h"
#include "services/shop/free_video_daily.h"
#include "services/shop/shop_iap.h"

namespace game {
namespace {

// One row drives the building, placing and separator lines of a tab, so the order of the table is
// the order on screen.
struct TabDefinition {
    TaskType task;
    const char* picture;
    const char* caption;
};

/// From left to right.
constexpr std::array<TabDefinition, 5> kOrderTask{{
    {TaskType::ShopIAP, "features/shop", "Shop"},
    {TaskType::DailyChallenge, "features/calendar", "Daily"},
    {TaskType::Lobby, "features/home", "Home"},
    {TaskType::ShopSkin, "features/skins", "Skins"},
    {TaskType::Ranking, "features/ranking", "Ranking"},
}};

LazyScreenBase& ScreenOf(TaskType task) {
    UiController& screens = Screens();
    switch (task) {
        case TaskType::ShopIAP:
            return screens.ShopIap;
        case TaskType::DailyChallenge:
            return screens.UIDailyChallenge;
        case TaskType::ShopSkin:
            return screens.ShopEvent;
        case TaskType::Ranking:
            return screens.UiTopChart;
        case TaskType::Lobby:
            // The lobby leaves the switch for the final return, so the function has a result on
            // every path.
            break;
    }
    return screens.UiMainLobby;
}

bool IsInLobby() {
    return GameManager::Instance()->CurrentGameState() == GameState::LOBBY;
}

} // namespace

LobbyTaskbar::LobbyTaskbar() {
    Stretch();
    bar = AddChild(this, "bar").Pin(Anchor::Bottom).StretchX().Tall(kTabBarHeight);
    Box& back = AddChild<Box>(bar, "rectImg").SetGradient(Color::Hex(0x4A5BC4), Color::Hex(0x2F3A8C));
    back.Stretch({-4, 0, -4, -4}).Blocking();
    AddChild<Box>(back, "edge", Color::Hex(0x8CA0FF)).Pin(Anchor::Top).StretchX().Tall(7);
    // The marker's foot is cut off at the bar's bottom edge, where a banner may begin.
    imgChoose = AddChild<Slab>(AddChild<Clipper>(bar, "clip").Stretch({0, -60, 0, 0}), "imgChoose",
                               Color::Hex(0x6B80EC), 44)
                    .PinCenter(Anchor::Bottom, {0, 84})
                    .rect;
    for (const TabDefinition& tab : kOrderTask) {
        // Stored by enum value, not by position on screen, so the values of TaskType must be
        // distinct and below the array's size of five.
        btnAnim[static_cast<size_t>(tab.task)] =
            AddChild<ButtonBottom>(bar, "btnTask" + EnumName(tab.task), tab.task, tab.picture, tab.caption);
    }
    AddChild<FreeVideoNotification>(Tab(TaskType::ShopIAP).notification->Parent(), "FreeVideoNotification");
    // Tab sizes depend on the bar's width, so they are worked out again at every resize, and once
    // now for the width it already has.
    bar->onResized.Add(this, &LobbyTaskbar::Arrange);
    Arrange();
    // Stays hidden until the lobby state is entered with the full lobby on show.
    bar->object.SetActive(false);
}

ButtonBottom& LobbyTaskbar::Tab(TaskType task) const {
    return *btnAnim[static_cast<size_t>(task)];
}

// Splits the bar evenly and places tabs by their centres, measured from the middle of the bar. For
// a width of 1000, each tab is 200 wide and the first sits at (200 - 1000) / 2 = -400, followed by
// -200, 0, 200 and 400.
void LobbyTaskbar::Arrange() {
    const float width = bar->Width() / kOrderTask.size();
    float x = (width - bar->Width()) / 2;
    for (const TabDefinition& tab : kOrderTask) {
        Tab(tab.task).Sized(width, kTabBarHeight).At(x, 0);
        x += width;
    }
    // A slide still running would carry the marker on to a position from the old layout.
    KillTweens(imgChoose->object);
    imgChoose->Sized(width, 270)
        .At(Tab(currentTask).object.LocalPosition().x, imgChoose->AnchoredPosition().y);
}

void LobbyTaskbar::OnCreate() {
    for (ButtonBottom* tab : btnAnim) {
        // Runs in addition to the listener the tab adds in its own constructor, so a tap on a
        // locked tab still brings up its unlock message although the selection refuses it.
        tab->onClick.Add(this, [this, tab] { OnSelectCurrentTask(tab->taskType); });
        tab->OutButton();
    }
    // Every tab was just put in its unselected pose, so the starting one has to be raised after
    // the loop.
    Tab(currentTask).InButton();
    ActiveLeft(currentTask);

    EventBroker& broker = *EventBroker::Instance();
    broker.OnOpenUITask.Add(this, &LobbyTaskbar::OnChangeUITask);
    broker.OnEnterLobbyState.Add(
        this, [this] { bar->object.SetActive(GameManager::Instance()->IsShowFullLobby()); });
    broker.OnExitLobbyState.Add(this, [this] { bar->object.SetActive(false); });
    // A popup over a page may start a level, and a side mode leaves by loading its level, a while before
    // the state changes. The page goes with the lobby.
    for (Event<>* departure : {&broker.OnExitLobbyState, &broker.OnLoadNewLevel}) {
        // currentTask is left as it is. Once the state is the lobby, OnLateUpdate finds the page
        // inactive and moves the selection home.
        departure->Add(this, [this] {
            if (currentTask != TaskType::Lobby) CloseTask(currentTask);
        });
    }
}

void LobbyTaskbar::OnLateUpdate() {
    // A page that closes itself would leave its tab selected, and the waiting level bare.
    if (currentTask == TaskType::Lobby || !IsInLobby() || ScreenOf(currentTask).IsActive()) return;
    // std::exchange yields the old task and sets the field to Lobby before ChangeTab runs, so the
    // next frame returns early instead of repeating the change.
    ChangeTab(std::exchange(currentTask, TaskType::Lobby), TaskType::Lobby, false);
    // The main lobby may already be showing, and then it is not shown a second time.
    if (!Screens().UiMainLobby->IsShow()) OpenTask(TaskType::Lobby);
}

void LobbyTaskbar::OnSelectCurrentTask(TaskType task) {
    SoundManager::Instance()->PlaySoundButton();
    // Checked after the click sound, so tapping the selected tab or a locked one is still heard
    // but changes nothing.
    if (task == currentTask || IsTaskLocked(task)) return;
    // Changed first, because opening a task's screen comes back here through OnChangeUITask.
    const TaskType old = std::exchange(currentTask, task);
    ChangeTab(old, task, false);
    CloseTask(old);
    OpenTask(task);
    Analytics::LogEventSelectContent("button_open_task_" + EnumName(task));
}

void LobbyTaskbar::OnChangeUITask(TaskType task) {
    // When OpenTask itself caused the event, the task already equals currentTask and the call ends
    // here, which stops the loop between tapping and opening.
    if (!IsInLobby() || task == currentTask || IsTaskLocked(task)) return;
    const TaskType old = std::exchange(currentTask, task);
    // Closes only the old page. The new screen is not opened here, because whoever raised the
    // event is doing that.
    CloseTask(old);
    ChangeTab(old, task, true);
}

void LobbyTaskbar::ChangeTab(TaskType old, TaskType current, bool isSpecial) {
    Tab(old).OutButton();
    Tab(current).InButton();
    if (current == TaskType::DailyChallenge)
        GameManager::Instance()->playerNavigation->ChangeStatusTutDailyChallenge(false);
    ActiveLeft(current);

    // With quick changes, the previous slide must end before a new one starts, or both would move
    // the marker.
    KillTweens(imgChoose->object);
    const Tween slide = TweenLocalMoveX(imgChoose->object, Tab(current).object.LocalPosition().x,
                                        ButtonBottom::kChangeSeconds);
    slide.Unscaled();
    // Completing the tween at once puts the marker at its end position. The flag has no effect for
    // other tabs, and OnLateUpdate passes false, so its return home slides.
    if (current == TaskType::Lobby && isSpecial) slide.Complete();
}

void LobbyTaskbar::CloseTask(TaskType task) {
    // A page that was never built has nothing to close, and IfBuilt avoids creating it just for
    // that.
    if (UICanvas* screen = ScreenOf(task).IfBuilt()) screen->OnBackPressed();
}

void LobbyTaskbar::OpenTask(TaskType task) {
    UiController& screens = Screens();
    switch (task) {
        case TaskType::ShopIAP:
            screens.OpenShopIap();
            // Sets the scroll position at every opening from the tab, so the shop does not
            // reappear where it was last left.
            return screens.ShopIap->Scrollbar->SetValue(ShopIAP::kTop);
        case TaskType::Lobby:
            return screens.UiMainLobby->Show(true, true);
        case TaskType::DailyChallenge:
            return screens.OpenUIDailyChallenge();
        case TaskType::ShopSkin:
            return screens.OpenShopEvent();
        case TaskType::Ranking:
            return screens.OpenUiTopChart();
    }
}

// Hides the line on the left of the selected tab and that of the next tab, which is the selected
// tab's right side. With Home selected, Shop, Daily and Ranking keep their lines while Home and
// Skins lose theirs.
void LobbyTaskbar::ActiveLeft(TaskType typeTask) {
    // No line touches the marker.
    bool followsSelected = false;
    for (const TabDefinition& tab : kOrderTask) {
        Tab(tab.task).ActiveLeft(tab.task != typeTask && !followsSelected);
        followsSelected = tab.task == typeTask;
    }
}

} // namespace game
