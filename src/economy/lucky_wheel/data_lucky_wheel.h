#pragma once

#include <optional>
#include <vector>

#include "core/prelude.h"
#include "core/rewards/reward_records.h"

namespace game {

/// What the lucky wheel pays, from tables/lucky_wheel.json.
struct DataLuckyWheel {
    static constexpr int kSlots = 8;

    int NumberSpinDaily = 0;
    /// Clockwise from the top.
    std::vector<DataRewardLuckyWheel> ListDataRewrds;
    /// Skins for a number of spins.
    std::vector<RewardEndGame> ListDataReceiveFrees;
    /// One for each slot. What they lack of 1 goes to the first.
    std::vector<float> probabilities{0.1f, 0.2f, 0.05f, 0.1f, 0.15f, 0.2f, 0.1f, 0.1f};

    /// The slot for a `chance` from 0 to 1.
    int GetIdLuckyWheelRatio(float chance = Random::Shared().Value()) const;
};

/// The slot of the spin under way is saved with its price, so that a turn which is cut short can still pay.
void SaveUnpaidSlot(int slot);
/// Gives that slot once.
std::optional<int> TakeUnpaidSlot();

/// On the wheel, and nowhere else, the gifts HAT, BOLT and PET stand for a background, a screw and a panel.
std::optional<TypeEquipment> WheelSkinKind(TypeGift gift);

} // namespace game
