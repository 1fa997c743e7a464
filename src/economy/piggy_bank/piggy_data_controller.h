#pragma once

#include "core/flow/game_enums.h"
#include "core/rewards/reward_types.h"
#include "core/scene/singleton.h"
#include "economy/piggy_bank/piggy_bank_data.h"
#include "engine/scene/event.h"
#include "engine/scene/time.h"

namespace game {

/// The piggy bank: it saves a ticket for each campaign win, and a purchase moves them to the wallet as
/// tokens and brings the next, larger pig. Above the first level, a pig that is left full for a day is lost.
class PiggyDataController : public Singleton<PiggyDataController> {
public:
    static constexpr const char* DataCoinPiggy = "Data_Coin_Piggy";
    static constexpr int kLevels = 3;
    static constexpr int kSecondsWhileFull = 86400;

    /// Of the present level.
    static const D_PiggyBank& Data();
    static float GetCurrentBankValue();
    static void SetCurrentBankValue(float amount);
    /// As far as there is room.
    static void AddBankValue(float amount);
    /// 0..1.
    static float Fill() { return GetCurrentBankValue() / Data().bankCapacity; }
    static bool IsFull();
    static bool IsBreakable();
    /// Whether the day that a full pig waits is running.
    static bool IsCountingDown() { return IsFull() && GetPigLevel() > 1; }

    /// From 1.
    static int GetPigLevel();
    static void IncreasePigLevel();
    static void ResetPiggyLevel();
    /// Resets a pig that has been full for a day.
    void CheckTimeStamp();

    /// Seconds since the bank filled, while it counts down.
    int timeSecondLeft = 0;
    /// The bank has been paid out: the pig's sprite as it was, and its tickets.
    Event<const std::string&, float> OnBroke;

private:
    void OnAwake() override;
    void OnUpdate() override;
    static void SetPigLevel(int level);
    void PlayerWinHandler(GameMode mode);
    /// Here and not in the screen, because a purchase can complete when that is closed, or in a later run.
    void OnRewardIAP(TypeGift gift);
};

} // namespace game
