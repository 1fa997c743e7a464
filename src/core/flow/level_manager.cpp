/*
 * Carries a level from loaded to decided. OnStart hands it to the game manager and may start it at
 * once; EndGame later records the result before calling EndCurrentLevel, which reads it back
 * through Result. A report made during a pause waits in EndOnceResumed.
 */
#include "core/flow/level_manager.h"

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/statistics/statistic.h"
#include "puzzle/physics/physic_mechanic.h"
#include "services/analytics/analytics.h"

namespace game {
namespace {

Ref<LevelManager> instance;

} // namespace

LevelManager::LevelManager() {
    instance = this;
    // After the rest of the level, which must be ready to play when this says so.
    startOrder = 100;
}

LevelManager* LevelManager::Instance() {
    return instance;
}

IPhysicMechanic* LevelManager::PhysicMechanics() const {
    return object.Get<IPhysicMechanic>();
}

void LevelManager::OnStart() {
    GameManager& game = *GameManager::Instance();
    SetUpLevelEnvironment();
    game.OnLevelFinishedLoading(*this);

    LogInfo("load start level {}", game.IsAutoStart() ? "True" : "False");
    // The flag is cleared before the start, so one request starts one level. A level that is not
    // the current one leaves it set.
    if (game.IsAutoStart() && game.CurrentLevelManager() == this) {
        game.SetIsAutoStart(false);
        game.StartCurrentLevel();
    }
}

void LevelManager::StartLevel() {
    EventBroker::Instance()->EmitStartLevelEvent();
    // Later levels of a stage skip this, so they neither log a start nor set the play time going
    // again.
    if (GameManager::Instance()->LevelPassInStage() == 0) LogEventStartLevel();
}

void LevelManager::LogEventStartLevel() {
    const std::string mode = EnumName(GameManager::Instance()->GameMode());
    Analytics::LogEventLevelStart(StageData::DisplayStage(), mode);
    Statistic::SetFieldsString(Statistic::Timeplay, Clock::Now().ToString());
    Statistic::StartCountingSecondsInPlay();
}

void LevelManager::EndGame(LevelResult levelResult) {
    // A level that was quit lives on until the frame ends, and may still report.
    if (result != LevelResult::NotDecided || GameManager::Instance()->CurrentLevelManager() != this) return;
    if (GameManager::Instance()->IsPause()) {
        StartRoutine(EndOnceResumed(levelResult));
        return;
    }
    result = levelResult;
    // Drops other reports still waiting for the pause to end. Once Revive has cleared the result,
    // one left over could end the level again.
    StopAllRoutines();
    GameManager::Instance()->EndCurrentLevel();
}

Routine LevelManager::EndOnceResumed(LevelResult levelResult) {
    co_await Until([] { return !GameManager::Instance()->IsPause(); });
    // Passes through the checks again, so a level replaced during the pause reports nothing.
    EndGame(levelResult);
}

} // namespace game
