#include "app/scenes.h"
#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"
#include "core/scene/camera_controller.h"
#include "core/scene/player_controller.h"
#include "core/scene/prefab_storage.h"
#include "core/util/notification_manager.h"
#include "economy/city/city_map_table.h"
#include "economy/piggy_bank/piggy_data_controller.h"
#include "engine/text/text_layout.h"
#include "engine/ui/layout.h"
#include "modes/hex_sort/hex_builder.h"
#include "progression/daily_reward/daily_reward_manager.h"
#include "progression/level_reward/level_reward_manager.h"
#include "progression/weekly_quest/weekly_quest_manager.h"
#include "puzzle/board/brox_interaction.h"
#include "puzzle/boosters/booster_setup.h"
#include "puzzle/build/level_frame.h"
#include "puzzle/look/board_effects.h"
#include "screens/base/back_key.h"
#include "screens/effects/render_controller.h"
#include "screens/kit/buttons.h"
#include "screens/level_info/ui_level_info.h"
#include "screens/load_failed/popup_load_failed.h"
#include "screens/lobby/lobby_backdrop.h"
#include "screens/lobby/player_navigation.h"
#include "screens/overlays/animation_loading.h"
#include "screens/overlays/popup_no_internet.h"
#include "screens/router/ui_controller.h"
#include "screens/tab_bar/lobby_taskbar.h"
#include "screens/top_bar/ui_top.h"
#include "services/ads/inter_ingame.h"
#include "services/shop/iap_controller.h"
#include "services/startup/game_service.h"

// The main scene: what is there for the whole run. Components are created in the order they are added here,
// and every one of them exists before the first is created.
namespace game {
namespace {

template <class T>
T& AddRoot(Scene& scene, std::string name) {
    return scene.Create(std::move(name)).Add<T>();
}

/// What the game manager leans on when it is created, and the game manager.
GameManager& AddManagers(Scene& scene) {
    AddRoot<PlayerDataManager>(scene, "PlayerDataManager");
    AddRoot<EventBroker>(scene, "EventBroker");
    AddRoot<LevelRewardManager>(scene, "LevelRewardManager");
    AddRoot<DailyRewardManager>(scene, "DailyRewardManager");
    AddRoot<WeeklyQuestManager>(scene, "WeeklyQuestManager");
    AddRoot<PiggyDataController>(scene, "PiggyDataController");

    GameManager& game = AddRoot<GameManager>(scene, "GameManager");
    game.levelRewardManager = LevelRewardManager::Instance();
    game.dailyRewardManager = DailyRewardManager::Instance();
    game.weeklyQuestManager = WeeklyQuestManager::Instance();
    StageTable stages = StageTable::Load();
    // The lobby's own level builds the town button from it: a broken table stops the start here, naming the
    // file and the place, rather than the lobby's level at every load.
    CityMapTable::Maps();
    game.stageData = std::move(stages.campaigns);
    game.stageDataSpecial = std::move(stages.special);
    return game;
}

void AddServices(Scene& scene, GameManager& game) {
    AddRoot<GameService>(scene, "GameService");
    AddRoot<NotificationManager>(scene, "NotificationManager");
    AddRoot<InterIngame>(scene, "InterIngame");
    game.iap = AddRoot<IapController>(scene, "IapController");
}

/// What every level is played with.
void AddPlayfield(Scene& scene, GameManager& game) {
    game.mainCamera = AddRoot<CameraController>(scene, "MainCamera");
    AddRoot<RenderController>(scene, "RenderController");
    AddRoot<PrefabStorage>(scene, "PrefabStorage");
    game.effWinTemplate = &effects::Celebration();
    BuildBoardServices(scene);
}

void AddLevelButtons(UiController& screens) {
    RowLayout& row =
        AddChild<RowLayout>(LayerRoot(ScreenLayer::Hud), "levelButtons", 16).Pin(Anchor::TopLeft, {30, -30});
    screens.PauseButton = AddGlyphButton(row, "PauseButton", "glyphs/pause").Sized(104, 104).Hidden();
    screens.ReplayButton = AddGlyphButton(row, "ReplayButton", "glyphs/retry").Sized(104, 104).Hidden();
}

/// What surrounds the lobby and its pages.
void AddLobbyFrame(Scene& scene, GameManager& game) {
    UiController& screens = *game.uiController;
    screens.bgLoop = AddChild<LobbyBackdrop>(LayerRoot(ScreenLayer::Lobby), "bgLoop").Hidden().object;
    screens.TopBar = AddChild<UiTop>(LayerRoot(ScreenLayer::TopBar), "UiTop");
    auto& taskbar = AddChild<LobbyTaskbar>(LayerRoot(ScreenLayer::TabBar), "LobbyTaskbar");
    game.playerNavigation = scene.Create("PlayerNavigation").Add<PlayerNavigation>(taskbar);
}

void AddOverlays(UiController& screens) {
    screens.LoadingAnimation =
        AddChild(LayerRoot(ScreenLayer::Cover), "Loading").Stretch().object.Add<AnimationLoading>();
    screens.Loading = screens.LoadingAnimation->object;
    Rect& watch = AddChild(LayerRoot(ScreenLayer::Overlay), "PopupNoInternet").Stretch();
    screens.PopupNotiNoInternet = watch.object.Add<PopupNoInternet>().notice;
}

/// The screens that are there from the start; the router builds the others when they are first opened.
void AddScreens(Scene& scene, GameManager& game) {
    game.uiController = AddRoot<UiController>(scene, "UiController");
    UiController& screens = *game.uiController;
    screens.object.Add<BackKey>();
    screens.CanvasInteractor =
        AddChild<PlayerController>(LayerRoot(ScreenLayer::Interactor), "CanvasInteractor").object;
    PlayerController::Instance()->PlayerInteractor[PlayerController::kPuzzleInput]->Add<BroxInteraction>();
    screens.LevelInfoDisplay = AddChild<UILevelInfo>(LayerRoot(ScreenLayer::Hud), "LevelInfoDisplay");
    AddLevelButtons(screens);
    BuildBoosters(scene);
    BuildHexSortServices(scene);
    AddLobbyFrame(scene, game);
    AddOverlays(screens);
    game.OnLoadFailed.Add(game, PopupLoadFailed::Open);
}

} // namespace

void BuildMainScene(Scene& scene) {
    SetInlineSprites({"icons/gold"});
    GameManager& game = AddManagers(scene);
    AddServices(scene, game);
    AddPlayfield(scene, game);
    AddScreens(scene, game);
}

} // namespace game
