#pragma once

#include "core/flow/game_enums.h"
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

    /// A lesson in the level's own scene, if it has one: the clock stands while that is shown.
    Ref<Object> lesson;

protected:
    /// The seconds that the remote values allow.
    virtual float ConfiguredDuration() const;
    virtual void LevelReviveHandler();
    virtual void SetElapseTime(LevelResult result);
    /// Leaves the minute that a revive gives.
    void Rewind();

    /// Seconds played.
    float currentTime = 0;
    /// What a bought time bonus adds to the duration.
    float bonusShare = 0.3f;

private:
    void ChooseDuration();
    void UpdateTime();
    void RunClock();
    void CountBonusIn();
    void OnRewardIAP(TypeGift type);
    void InitTimeBonus();

    // Seconds.
    float duration;
    float durationInForce = 0;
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
