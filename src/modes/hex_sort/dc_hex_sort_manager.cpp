/*
 * Keeps the count of screws that are home, and ends the level once it is one below the number of
 * holes. Screws change holes through Lift and Seat, which adjust the count along with the hole, so
 * a screw must be lifted before PutBack or Send seats it. The count follows bookings, not flights:
 * Send seats the screw at once and leaves the movement to the command stack.
 */
#include "modes/hex_sort/dc_hex_sort_manager.h"

#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/player/player_data_manager.h"
#include "core/sound/sound_manager.h"
#include "modes/hex_sort/dc_hex_sort_hole.h"
#include "puzzle/boosters/ui_booster_daily.h"
#include "puzzle/commands/command_stack.h"
#include "puzzle/commands/pin_commands.h"
#include "puzzle/commands/screw.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

/// Long enough for the last screw to land.
constexpr float kWinWaitSeconds = 0.35f;

} // namespace

void DCHexSortManager::OnAwake() {
    GameManager::Instance()->SetGameMode(GameMode::Daily);
}

void DCHexSortManager::OnStart() {
    // The flag is cleared on the first showing, so the next board to start destroys its panel.
    if (PlayerDataManager::IsFirstDailyChallenge()) {
        tutorialCanvas->SetActive(true);
        PlayerDataManager::SetFirstDailyChallenge(false);
    } else {
        tutorialCanvas->Destroy();
    }
}

DCHexSortManager::Holes DCHexSortManager::MisplacedHoles() const {
    Holes misplaced = holes;
    // Filters a copy; the board's own list keeps its order, which the solution's indices refer to.
    std::erase_if(misplaced, [](const DCHexSortHole* hole) { return !hole->HasMisplacedScrew(); });
    return misplaced;
}

void DCHexSortManager::AddCompletion() {
    ++completedCount;
    if (IsSorted()) StartRoutine(WaitForWin());
}

Routine DCHexSortManager::WaitForWin() {
    co_await Seconds(kWinWaitSeconds);
    // The clock may have run out in that moment; then the win waits for the revive.
    co_await Until([] { return GameManager::Instance()->CurrentGameState() == GameState::IN_GAME; });
    // A screw may have been lifted again during the waits, which lowers the count and calls off
    // this win.
    if (!IsSorted()) co_return;
    LevelManager::Instance()->EndGame(LevelResult::Win);
    Screens().UIBoosterDaily->EndgameDaily();
}

DCHexSortScrew& DCHexSortManager::Lift(DCHexSortHole& hole) {
    DCHexSortScrew& screw = *hole.currentScrew;
    // Asked before RemoveScrew, after which the hole holds nothing and would answer false, leaving
    // the count one too high.
    if (hole.IsScrewSameColor()) RemoveCompletion();
    screw.baseScrew.PullOut();
    hole.RemoveScrew();
    return screw;
}

void DCHexSortManager::Seat(DCHexSortScrew& screw, DCHexSortHole& hole) {
    // Compares the colours directly, as IsScrewSameColor cannot see this screw until AddScrew has
    // run.
    if (hole.color == screw.color) AddCompletion();
    hole.AddScrew(screw);
}

void DCHexSortManager::PutBack(DCHexSortScrew& screw, DCHexSortHole& hole) {
    Seat(screw, hole);
    screw.baseScrew.PushIn();
    SoundManager::Instance()->PlayScrewInSound();
}

void DCHexSortManager::Send(DCHexSortScrew& screw, DCHexSortHole& from, DCHexSortHole& to, QueueType queue) {
    Seat(screw, to);
    CommandStack::Instance()->PushCommand(
        std::make_shared<MoveCommand>(screw.baseScrew, from.object, to.object), queue);
}

void DCHexSortManager::ActiveLightblub(DCHexSortHole& emptiedHole) {
    if (!isActiveLightBulb) return;
    // Goes by the order of the holes and makes one move per call; the hole it takes from becomes
    // the free one.
    for (DCHexSortHole* source : MisplacedHoles()) {
        if (source->currentScrew->color == emptiedHole.color)
            return Send(Lift(*source), *source, emptiedHole, QueueType::Sequence);
    }
    LogError("Show Pop up No More");
}

} // namespace game
