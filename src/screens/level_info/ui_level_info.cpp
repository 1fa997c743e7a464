/*
 * Keeps the bar over a level up to date from events. Loading a level clears the time and stars,
 * starting it places the stage progress, and time and lives updates write to their pills. Show
 * sets the parts for the game mode and then turns on the canvas. Whether the time pill is active
 * also serves as state: it tells UpdateTime if the lives have already been moved down.
 */
#include "screens/level_info/ui_level_info.h"

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"
#include "core/util/helper.h"
#include "economy/lives/lives_helper.h"
#include "economy/piggy_bank/button_piggy_bank.h"
#include "engine/ui/canvas.h"
#include "puzzle/progress/stage_progress.h"
#include "puzzle/progress/star_progress.h"
#include "screens/kit/kit.h"
#include "screens/level_info/level_title.h"

namespace game {
namespace {

constexpr float kSecondRowY = -128;
constexpr float kThirdRowY = -184;
/// From here down the time is shown on red.
constexpr int kHurrySeconds = 10;
// The same as Pill's default, so a time that leaves the red gets its first look back.
constexpr Color kPillColor = palette::kInk.WithAlpha(0.78f);

} // namespace

UILevelInfo::UILevelInfo() : canvas(object.Add<Canvas>()) {
    bgTop = AddChild<Box>(this, "bgTop", palette::kInk.WithAlpha(0.25f))
                .Pin(Anchor::Top)
                .StretchX()
                .Tall(170)
                .object;
    objLevel = AddChild<LevelTitle>(this, "objLevel").PinCenter(Anchor::Top, {0, -58});
    starProgress = AddChild<StarProgress>(this, "starProgress").PinCenter(Anchor::Top, {0, kSecondRowY});
    StageProgress = AddChild<game::StageProgress>(this, "StageProgress");

    timePill = AddChild<Pill>(this, "timePill").Pin(Anchor::TopRight, {-34, -40}).Sized(216, 84);
    timeTxt = timePill->label;
    timeTxt->object.name = "timeTxt";
    liveObj = AddChild<Pill>(this, "liveObj", "", "icons/heart").Sized(132, 54);
    auto& piggy = AddChild<ButtonPiggyBank>(this, "btnPiggyBank").PinCenter(Anchor::BottomLeft, {92, 86});
    btnPiggyBank = piggy.Scaled(0.8f).object;
    AddChild<FXEarnPiggyBank>(piggy, "FXEarnPiggyBank", Vec2(500, 900))
        .OnCompleteFX.Add(&piggy, &ButtonPiggyBank::Init);
    // Hidden until Show(true); only drawing is off, as the object itself stays active.
    canvas->SetEnabled(false);
}

void UILevelInfo::OnCreate() {
    EventBroker& broker = *EventBroker::Instance();
    broker.OnUpdateLevelTimeLeft.Add(this, &UILevelInfo::UpdateTime);
    broker.OnLoadNewLevel.Add(this, &UILevelInfo::ClearLevel);
    broker.OnLevelStart.Add(this, &UILevelInfo::StartProgress);
    LivesHelper::OnLivesChanged().Add(this, &UILevelInfo::UpdateLives);
}

void UILevelInfo::Show(bool isShow) {
    // The layout is chosen before the canvas is enabled, so the last mode's parts don't show.
    if (isShow) SetTotalPlayer(GameManager::Instance()->GameMode());
    canvas->SetEnabled(isShow);
    LogDebug("Show UI Level {}", isShow ? "True" : "False");
}

void UILevelInfo::SetTotalPlayer(GameMode gameMode) {
    bgTop->SetActive(gameMode == GameMode::Daily);
    liveObj->object.SetActive(gameMode == GameMode::Campain || gameMode == GameMode::Special);
    // In the first level the robot stands there, and an arena has no screws to save.
    btnPiggyBank->SetActive(StageData::DisplayStage() > 1 && gameMode != GameMode::Arena);
    UpdateLives();
}

void UILevelInfo::UpdateTime(float timeLeft) {
    if (Time::Frame() % 2 == 0) return;
    // Cut down, not rounded: 9.9 shows 9 and is already red. A negative time shows as 0.
    const int seconds = std::max(static_cast<int>(timeLeft), 0);
    timeTxt->SetText(Helper::FormatTime(seconds / 60, seconds % 60, false));
    timePill->back.SetColor(seconds < kHurrySeconds ? palette::kWarning : kPillColor);
    // Only the first value after ClearLevel gets past here.
    if (timePill->object.IsActive()) return;
    timePill->object.SetActive(true);
    // Below the time pill: 40 from the top, 84 for its height and a gap of 14 make 138.
    liveObj->Pin(Anchor::TopRight, {-34, -138});
}

void UILevelInfo::UpdateLives() {
    const bool isUnlimited = PlayerDataManager::IsImmortalTime();
    liveObj->icon.SetSprite(isUnlimited ? "icons/heart_infinite" : "icons/heart");
    liveObj->label.SetText(isUnlimited ? "Free" : std::to_string(LivesHelper::Lives()));
}

// Undoes what UpdateTime revealed, and the lives go back to the top corner where the time pill
// would stand.
void UILevelInfo::ClearLevel() {
    starProgress->object.SetActive(false);
    timePill->object.SetActive(false);
    liveObj->Pin(Anchor::TopRight, {-34, -40});
}

// Stars are earned in a campaign stage's last level.
void UILevelInfo::StartProgress() {
    const GameManager& game = *GameManager::Instance();
    const int levels = static_cast<int>(game.CurrentStage().Levels.size());
    // In a stage of three levels this holds once two are passed.
    const bool isRated = game.GameMode() == GameMode::Campain && game.LevelPassInStage() == levels - 1;
    if (isRated) starProgress->Init();

    StageProgress->Init();
    // Stars take the second row when the level is rated, so the stage moves to the third at normal
    // size; otherwise it has the second row and is drawn larger.
    StageProgress->PinCenter(Anchor::Top, {0, isRated ? kThirdRowY : kSecondRowY}).Scaled(isRated ? 1 : 1.3f);
    // A stage with one level has no progress to show.
    StageProgress->object.SetActive(levels > 1);
}

} // namespace game
