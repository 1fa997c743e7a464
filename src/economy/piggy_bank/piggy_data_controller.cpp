/*
 * Keeps the piggy bank's saved amount and level, fills it from wins and rewards, and empties it by
 * purchase or by timeout. The static methods work on the saved values, while the live instance
 * listens to events and checks the clock. Filling a pig above level 1 saves a date, and
 * CheckTimeStamp measures the wait from it.
 */
#include "economy/piggy_bank/piggy_data_controller.h"

#include <algorithm>

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/save/saved_values.h"
#include "core/wallet/profile.h"

namespace game {
namespace {

constexpr const char* kLevelKey = "PigLevel";
constexpr const char* kFullSinceKey = "PiggyFullTimeStamp";
constexpr int kFramesBetweenChecks = 30;

} // namespace

const D_PiggyBank& PiggyDataController::Data() {
    // Loaded at the first call and kept for the whole run, so references into it stay valid when
    // the level changes.
    static const std::vector<D_PiggyBank> datas = D_PiggyBank::LoadAll();
    const int level = GetPigLevel();
    return level == 1 || level == 2 ? datas[level - 1] : datas.back();
}

float PiggyDataController::GetCurrentBankValue() {
    return Preferences::GetFloat(DataCoinPiggy);
}

void PiggyDataController::SetCurrentBankValue(float amount) {
    Preferences::SetFloat(DataCoinPiggy, amount);
}

void PiggyDataController::AddBankValue(float amount) {
    if (IsFull()) return;
    // The cap makes the amount equal the capacity exactly, which is what IsFull compares. With
    // room for 1000, 900 + 400 is stored as 1000.
    SetCurrentBankValue(std::min(GetCurrentBankValue() + amount, Data().bankCapacity));
    if (!IsCountingDown()) return;
    // Reached only by the addition that fills the pig, as a full one returns at the top. Later
    // wins therefore cannot restart the day.
    SetSavedDate(kFullSinceKey, Clock::Now());
    if (PiggyDataController* live = Instance()) live->timeSecondLeft = 0;
}

bool PiggyDataController::IsFull() {
    return GetCurrentBankValue() == Data().bankCapacity;
}

bool PiggyDataController::IsBreakable() {
    return GetCurrentBankValue() >= Data().bankMiddleCheckpoint.front();
}

int PiggyDataController::GetPigLevel() {
    return std::clamp(Preferences::GetInt(kLevelKey, 1), 1, kLevels);
}

void PiggyDataController::SetPigLevel(int level) {
    Preferences::SetInt(kLevelKey, level);
}

void PiggyDataController::IncreasePigLevel() {
    // Level 3 stays at 3: min(3, 2) + 1. Level 1 becomes 2.
    SetPigLevel(std::min(GetPigLevel(), kLevels - 1) + 1);
}

void PiggyDataController::ResetPiggyLevel() {
    Preferences::DeleteKey(kFullSinceKey);
    SetCurrentBankValue(0);
    SetPigLevel(1);
    // Sent after the writes, so that listeners redraw an empty pig of level 1.
    EventBroker::Instance()->EmitPlayerSaveToken();
}

void PiggyDataController::CheckTimeStamp() {
    if (!IsCountingDown()) return;
    const std::optional<DateTime> fullSince = GetSavedPastDate(kFullSinceKey, Clock::Now());
    // An unreadable date is reported once, not twice a second.
    if (!fullSince) Preferences::DeleteKey(kFullSinceKey);
    // This counts up from the moment the bank filled. Without a date it is 0, so the pig is not
    // reset.
    timeSecondLeft = fullSince ? (Clock::Now() - *fullSince).WholeSeconds() : 0;
    if (timeSecondLeft >= kSecondsWhileFull) ResetPiggyLevel();
}

void PiggyDataController::OnAwake() {
    // An instance marked for destruction must not subscribe, or one win could add two tickets.
    if (isDestroy) return;
    // At creation, so that the ticket is in the bank before the buttons hear of the win.
    EventBroker::Instance()->OnPlayerWin.Add(this, &PiggyDataController::PlayerWinHandler);
    EventBroker::Instance()->OnRewardIAP.Add(this, &PiggyDataController::OnRewardIAP);
}

void PiggyDataController::OnUpdate() {
    if (Time::Frame() % kFramesBetweenChecks == 0) CheckTimeStamp();
}

void PiggyDataController::PlayerWinHandler(GameMode mode) {
    if (mode != GameMode::Campain || GameManager::Instance()->IsReplay()) return;
    AddBankValue(1);
    LogDebug("Add 1");
}

void PiggyDataController::OnRewardIAP(TypeGift gift) {
    // The range test relies on the three pig gifts standing next to each other in the enum.
    if (gift < TypeGift::PIG1 || gift > TypeGift::PIG3) return;
    // Amount and picture are taken before the bank is emptied and the level rises, since both
    // would differ afterwards. The picture is a reference into the static table and survives the
    // change of level.
    const float amount = GetCurrentBankValue();
    const std::string& skin = Data().PigSkin(Data().VisualStage(Fill()));
    Profile::AddToken(static_cast<int>(amount), "piggy_bank_broke");
    SetCurrentBankValue(0);
    IncreasePigLevel();
    OnBroke.Raise(skin, amount);
    EventBroker::Instance()->EmitPlayerSaveToken();
}

} // namespace game
