#include "puzzle/progress/timer.h"

#include "core/config/kestal_remote_config.h"
#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/player/player_data_manager.h"
#include "core/rewards/reward_types.h"
#include "core/sound/sound_manager.h"
#include "core/statistics/statistic.h"

namespace game::puzzle {
namespace {

constexpr float kWarningSeconds = 3;
constexpr float kSecondsAfterRevive = 60;

bool IsDaily() {
    return GameManager::Instance()->GameMode() == GameMode::Daily;
}

} // namespace

void Timer::OnStart() {
    EventBroker& broker = *EventBroker::Instance();
    broker.OnUpdateIngameState.Add(this, &Timer::UpdateTime);
    broker.OnRewardIAP.Add(this, &Timer::OnRewardIAP);
    broker.OnSetTimeBonus.Add(this, &Timer::InitTimeBonus);
    broker.OnReviveLevel.Add(this, &Timer::LevelReviveHandler);
    GameManager::Instance()->OnLevelEnd.Add(this, &Timer::SetElapseTime);
    // The campaign level that is loaded after a daily challenge only gets its own mode when it starts.
    if (IsDaily()) broker.OnLevelStart.Add(this, &Timer::ChooseDuration);
    ChooseDuration();
}

float Timer::ConfiguredDuration() const {
    if (IsDaily()) return 0;
    const bool isOpener = GameManager::Instance()->LevelPassInStage() == 0;
    const int usual = isOpener ? 60 : 180;
    const int configured = isOpener ? KestalRemoteConfig::GetIntConfig("config_level_time_easy", usual)
                                    : KestalRemoteConfig::GetIntConfig("config_level_time_hard", usual);
    // With no time at all, every level would be lost as it starts.
    return static_cast<float>(configured > 0 ? configured : usual);
}

void Timer::ChooseDuration() {
    durationInForce =
        KestalRemoteConfig::GetBoolConfig("config_level_time", true) ? ConfiguredDuration() : duration;
    if (PlayerDataManager::IsTimeBonus()) durationInForce += durationInForce * bonusShare;
    EventBroker::Instance()->EmitUpdateLevelTimeLeft(TimeLeft());
}

void Timer::UpdateTime() {
    // Seconds in which the player cannot tap the board are not theirs to lose.
    if ((lesson && lesson->IsActive()) || !GameManager::Instance()->IsBoardInView()) return;
    if (isStreakBonus) {
        CountBonusIn();
    } else {
        RunClock();
    }
    EventBroker::Instance()->EmitUpdateLevelTimeLeft(TimeLeft());
}

void Timer::RunClock() {
    currentTime += Time::Delta();
    if (TimeLeft() <= kWarningSeconds && !std::exchange(last3, true))
        SoundManager::Instance()->PlaySoundFewTimeLeft();

    LevelManager& level = *LevelManager::Instance();
    if (TimeLeft() > 0 || level.Result() != LevelResult::NotDecided) return;
    Statistic::SetField(Statistic::EndGame, static_cast<int>(ReasonLose::TIMEOUT));
    level.EndGame(LevelResult::Lose);
}

// In about half a second. The extra half keeps the last whole second on the display for a moment.
void Timer::CountBonusIn() {
    const float step = 2 * Time::Delta() * static_cast<float>(bonusDuration);
    durationInForce += step;
    bonusCount += step;
    isStreakBonus = bonusCount < static_cast<float>(bonusDuration) + 0.5f;
}

void Timer::OnRewardIAP(TypeGift type) {
    if (type == TypeGift::TIME_BONUS) durationInForce += durationInForce * bonusShare;
}

void Timer::InitTimeBonus() {
    bonusDuration = Statistic::GetField(Statistic::time_bonus_second);
    bonusCount = 0;
    isStreakBonus = bonusDuration > 0 && !IsDaily();
}

void Timer::Rewind() {
    currentTime = durationInForce - kSecondsAfterRevive;
    last3 = false;
}

void Timer::LevelReviveHandler() {
    Rewind();
    // The clock's whole reading is booked again at the next end, and this much of it is not played.
    Statistic::AddField(Statistic::Time, -static_cast<int>(currentTime));
    isTimeBooked = false;
}

void Timer::SetElapseTime(LevelResult) {
    if (std::exchange(isTimeBooked, true)) return;
    LogDebug("Set elapse time");
    Statistic::AddField(Statistic::Time, RoundToInt(currentTime));
}

} // namespace game::puzzle
