/*
 * Loads the wheel's table, draws a slot by its chance, and keeps the drawn slot in the preferences
 * until it is paid.
 */
#include "economy/lucky_wheel/data_lucky_wheel.h"

#include "core/player/player_data_manager.h"
#include "core/save/saved_values.h"

namespace game {
namespace {

constexpr const char* kUnpaidSlotKey = "LuckyWheelUnpaidSlot";

DataLuckyWheel Load() {
    const Json json = Json::Load("tables/lucky_wheel.json");
    // The loops and the page index by kSlots, so a table of another length is refused here.
    if (json["slots"].Size() != DataLuckyWheel::kSlots) json["slots"].Fail("expected eight slots");
    DataLuckyWheel data{.NumberSpinDaily = json["videoSpinsDaily"].Int()};
    for (int i = 0; i < DataLuckyWheel::kSlots; ++i) {
        const Json slot = json["slots"][i];
        data.ListDataRewrds.push_back(DataRewardLuckyWheel::Read(slot["prize"]));
        data.probabilities[i] = slot["chance"].Float(data.probabilities[i]);
    }
    for (const Json& milestone : json["milestones"].Items())
        data.ListDataReceiveFrees.push_back(RewardEndGame::Read(milestone));
    return data;
}

} // namespace

// Walks the running total of the chances. With the default ones the totals begin 0.1, 0.3, 0.35,
// so 0.32 gives slot 2. A chance that no total exceeds falls through to slot 0.
int DataLuckyWheel::GetIdLuckyWheelRatio(float chance) const {
    float total = 0;
    for (int slot = 0; slot < std::ssize(probabilities); ++slot) {
        total += probabilities[slot];
        if (chance < total) return slot;
    }
    return 0;
}

void SaveUnpaidSlot(int slot) {
    Preferences::SetInt(kUnpaidSlotKey, slot);
}

std::optional<int> TakeUnpaidSlot() {
    const int slot = Preferences::GetInt(kUnpaidSlotKey, -1);
    // A missing key reads as -1 and ends here, as does a number that could not index the slots.
    if (slot < 0 || slot >= DataLuckyWheel::kSlots) return std::nullopt;
    // Deleted before the slot is handed out, so a second call finds nothing.
    Preferences::DeleteKey(kUnpaidSlotKey);
    return slot;
}

std::optional<TypeEquipment> WheelSkinKind(TypeGift gift) {
    switch (gift) {
        case TypeGift::HAT:
            return TypeEquipment::BG;
        case TypeGift::BOLT:
            return TypeEquipment::BOLT;
        case TypeGift::PET:
            return TypeEquipment::PANEL;
        default:
            return std::nullopt;
    }
}

const DataLuckyWheel& PlayerDataManager::DataLuckyWheel() {
    static const game::DataLuckyWheel data = Load();
    return data;
}

} // namespace game
