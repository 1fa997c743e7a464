#pragma once

#include "core/scene/singleton.h"

namespace game {
enum class TypeGift;
}

// A namespace of its own, because the engine's timed calls go by the same name.
namespace game::puzzle {

/// A level's clock: it runs while the level is played, and loses it when no time is left. A timed level has
/// one in its scene; Instance() is null in any other.
class Timer : public Singleton<Timer> {
public:
    /// `duration` counts only while the remote value "config_level_time" is off.
    explicit Timer(float duration = 180) : duration(duration) {}

    /// Seconds; below zero on the frame of the loss.
    float TimeLeft() const { return durationInForce - currentTime; }

    void OnStart() override;

private:
    void ChooseDuration();
    void UpdateTime();
    void RunClock();
    void CountBonusIn();
    void OnRewardIAP(TypeGift type);
    void InitTimeBonus();
    void LevelReviveHandler();
    void SetElapseTime();

    // Seconds.
    float duration;
    float durationInForce = 0;
    float currentTime = 0;
    int bonusDuration = 0;
    float bonusCount = 0;

    /// The warning has sounded.
    bool last3 = false;
    /// Bonus seconds are being counted in, and the clock waits.
    bool isStreakBonus = false;
    /// A loss ends an attempt, and so does the retry after it; its seconds count once.
    bool isTimeBooked = false;
};

} // namespace game::puzzle
