/*
 * Gives typed access to the player's small saved values. The getters and setters go to the save on
 * every call and keep no copy here, so the next reader sees a change, and a setter replaces the
 * value rather than adding to it. Several getters supply a starting value for when nothing is
 * stored. The keys are the save format: a getter and its setter must use the same one, and a
 * renamed key would leave old progress unread.
 */
#include "core/player/player_data_manager.h"

#include "core/config/constants.h"
#include "core/flow/data_level.h"
#include "core/rewards/data_texture.h"
#include "core/save/mirrored_values.h"
#include "core/save/saved_values.h"
#include "core/util/helper.h"
#include "economy/lucky_wheel/data_lucky_wheel.h"
#include "modes/character/stats.h"

namespace game {
namespace {

// The parts are joined without a separator. The slot's name is part of the key, so a change in
// what EnumName gives would hide the skins players already own.
std::string SkinKey(const char* base, TypeEquipment type, int id) {
    return fmt::format("{}{}{}", base, EnumName(type), id);
}

// Skin ids run from 0 to one less than the number of icons. Slots without a list here count 0, so
// GetAvailableSkin returns nothing for them.
int SkinCount(TypeEquipment type) {
    const DataTexture& icons = PlayerDataManager::DataTexture();
    switch (type) {
        case TypeEquipment::BG:
            return static_cast<int>(icons.ListIconBG.size());
        case TypeEquipment::BOLT:
            return static_cast<int>(icons.ListIconBolts.size());
        case TypeEquipment::PANEL:
            return static_cast<int>(icons.ListIconPanel.size());
        default:
            return 0;
    }
}

} // namespace

const DataTexture& PlayerDataManager::DataTexture() {
    // Loaded on the first call and kept until the program ends, so the reference stays valid. The
    // type needs its game:: because this function's name hides it.
    static const game::DataTexture table = game::DataTexture::Load();
    return table;
}

// Builds a new object from the saved record on each call; changes to it are lost unless they go
// back through SetDataLevel.
DataLevel PlayerDataManager::GetDataLevel() {
    return DataLevel::FromJson(GetSavedRecord(Helper::DataLevel));
}

void PlayerDataManager::SetDataLevel(const DataLevel& dataLevel) {
    SetSavedRecord(Helper::DataLevel, dataLevel.ToJson());
    // Only normal levels move the highest level, and only upward: with 12 stored, a record for
    // level 8 leaves 12.
    if (dataLevel.levelType == LevelType::NormalLevel) {
        Preferences::SetInt(Helper::DataMaxLevelReached, std::max(GetMaxLevelReached(), dataLevel.level));
    }
}

int PlayerDataManager::GetMaxLevelReached() {
    return Preferences::GetInt(Helper::DataMaxLevelReached, 1);
}

Stats PlayerDataManager::GetStats() {
    return Stats::FromJson(GetSavedRecord(Helper::Stats), Helper::Stats);
}

void PlayerDataManager::SetStats(const Stats& stats) {
    SetSavedRecord(Helper::Stats, stats.ToJson());
}

int PlayerDataManager::GetGold() {
    // A wallet is never in debt.
    return GetMirroredInt(Helper::GOLD, 0, 0);
}

// Takes the new balance, not a difference. The floor of 0 belongs to the reading in GetGold.
void PlayerDataManager::SetGold(int count) {
    SetMirroredInt(Helper::GOLD, count);
}

int PlayerDataManager::GetToken() {
    return Preferences::GetInt(Helper::TOKEN);
}

void PlayerDataManager::SetToken(int count) {
    Preferences::SetInt(Helper::TOKEN, count);
}

int PlayerDataManager::GetKey() {
    return Preferences::GetInt(Helper::KEY);
}

void PlayerDataManager::SetKey(int count) {
    Preferences::SetInt(Helper::KEY, count);
}

// Currencies and skin 0 count as unlocked without a look at the save; for the rest, any stored
// number but 0 means owned.
bool PlayerDataManager::GetUnlockSkin(TypeEquipment type, int id) {
    const bool isCurrency =
        type == TypeEquipment::COIN || type == TypeEquipment::TOKEN || type == TypeEquipment::SEMI_TOKEN;
    return isCurrency || id == 0 || Preferences::GetInt(SkinKey(Helper::DataTypeSkin, type, id)) != 0;
}

void PlayerDataManager::SetUnlockSkin(TypeEquipment type, int id) {
    Preferences::SetInt(SkinKey(Helper::DataTypeSkin, type, id), 1);
}

// Skin 0 is never in the result. With four panels and skin 2 unlocked, it returns 1 and 3; once
// all are owned the list is empty, which callers must expect.
std::vector<int> PlayerDataManager::GetAvailableSkin(TypeEquipment type) {
    std::vector<int> ids;
    for (int id = 0; id < SkinCount(type); ++id) {
        if (!GetUnlockSkin(type, id)) ids.push_back(id);
    }
    return ids;
}

int PlayerDataManager::GetIdEquip(TypeEquipment type) {
    // Applies until a skin is equipped in this slot. It is not written to the save, so such a
    // player's background follows the remote value.
    const int fallback =
        type == TypeEquipment::BG ? KestalRemoteConfig::GetIntConfig("default_bg", Constants::DEFAULT_BG) : 0;
    return Preferences::GetInt(Helper::DataEquipSkin + EnumName(type), fallback);
}

// Stores the id without checking that the skin is unlocked.
void PlayerDataManager::SetIdEquipSkin(TypeEquipment type, int id) {
    Preferences::SetInt(Helper::DataEquipSkin + EnumName(type), id);
}

int PlayerDataManager::GetNumberWatchVideoSkin(TypeEquipment type, int id) {
    return Preferences::GetInt(SkinKey(Helper::DataNumberWatchVideo, type, id));
}

void PlayerDataManager::SetNumberWatchVideoSkin(TypeEquipment type, int id, int number) {
    Preferences::SetInt(SkinKey(Helper::DataNumberWatchVideo, type, id), number);
}

bool PlayerDataManager::GetBonus(const std::string& bonusId) {
    return Preferences::GetInt("bonus_" + bonusId) == 1;
}

void PlayerDataManager::SetBonus(const std::string& bonusId) {
    Preferences::SetInt("bonus_" + bonusId, 1);
}

// Kept apart from the skin equipped in the BG slot: setting one does not change the other.
int PlayerDataManager::GetBackground() {
    return Preferences::GetInt("Background", 7);
}

void PlayerDataManager::SetBackground(int index) {
    Preferences::SetInt("Background", index);
}

int PlayerDataManager::GetCurrentIndexRewardEndGame() {
    return Preferences::GetInt(Helper::CurrentRewardEndGame);
}

void PlayerDataManager::SetCurrentIndexRewardEndGame(int index) {
    Preferences::SetInt(Helper::CurrentRewardEndGame, index);
    LogDebug("Next end-of-level reward: {}", index);
}

int PlayerDataManager::GetProcessReceiveRewardEndGame() {
    return Preferences::GetInt(Helper::ProcessReceiveEndGame);
}

void PlayerDataManager::SetProcessReceiveRewardEndGame(int number) {
    Preferences::SetInt(Helper::ProcessReceiveEndGame, number);
}

int PlayerDataManager::GetNumberWatchDailyVideo() {
    // Until a count is stored, the full daily number from the wheel's table is left. The table is
    // asked for on every call, because the fallback is an argument.
    return Preferences::GetInt("NumberWatchDailyVideo", DataLuckyWheel().NumberSpinDaily);
}

void PlayerDataManager::SetNumberWatchDailyVideo(int number) {
    Preferences::SetInt("NumberWatchDailyVideo", number);
}

bool PlayerDataManager::GetFreeSpin() {
    // The fallback of 1 gives a new player a free spin.
    return Preferences::GetInt("FreeSpin", 1) > 0;
}

void PlayerDataManager::SetFreeSpin(bool isFree) {
    Preferences::SetInt("FreeSpin", isFree);
}

int PlayerDataManager::GetNumberWatchVideoSpin() {
    return Preferences::GetInt("NumberWatchVideoSpin");
}

void PlayerDataManager::SetNumberWatchVideoSpin(int count) {
    Preferences::SetInt("NumberWatchVideoSpin", count);
}

DateTime PlayerDataManager::GetTimeLoginSpinFreeWheel() {
    // The earliest date stands for unset, so a check of the time passed since then sees it as long
    // ago.
    return GetSavedDate("TimeSpinFreeWheel").value_or(DateTime::Min());
}

void PlayerDataManager::SetTimeLoginSpinFreeWheel(DateTime time) {
    SetSavedDate("TimeSpinFreeWheel", time);
}

DateTime PlayerDataManager::GetTimeLoginSpinVideo() {
    return GetSavedDate("TimeLoginSpinVideo").value_or(DateTime::Min());
}

void PlayerDataManager::SetTimeLoginSpinVideo(DateTime time) {
    SetSavedDate("TimeLoginSpinVideo", time);
}

bool PlayerDataManager::GetSoundSetting() {
    // On until it is switched off; the setter stores the bool as 1 or 0. Music and vibration work
    // the same way.
    return Preferences::GetInt(Helper::SoundSetting, 1) == 1;
}

void PlayerDataManager::SetSoundSetting(bool isOn) {
    Preferences::SetInt(Helper::SoundSetting, isOn);
}

bool PlayerDataManager::GetMusicSetting() {
    return Preferences::GetInt(Helper::MusicSetting, 1) == 1;
}

void PlayerDataManager::SetMusicSetting(bool isOn) {
    Preferences::SetInt(Helper::MusicSetting, isOn);
}

bool PlayerDataManager::GetVibrateSetting() {
    return Preferences::GetInt("VibrateSetting", 1) == 1;
}

void PlayerDataManager::SetVibrateSetting(bool isOn) {
    Preferences::SetInt("VibrateSetting", isOn);
}

int PlayerDataManager::GetNumberPlay() {
    return Preferences::GetInt("NumberPlay");
}

void PlayerDataManager::SetNumberPlay(int num) {
    Preferences::SetInt("NumberPlay", num);
}

int PlayerDataManager::GetPlayTimes() {
    return Preferences::GetInt("PlayTimes");
}

void PlayerDataManager::SetPlayTimes(int time) {
    Preferences::SetInt("PlayTimes", time);
}

DateTime PlayerDataManager::GetTimeLogin() {
    return GetSavedDate("TimeLogin").value_or(DateTime::Min());
}

void PlayerDataManager::SetTimeLogin(DateTime time) {
    SetSavedDate("TimeLogin", time);
}

int PlayerDataManager::GetDaysPlaying() {
    return Preferences::GetInt("DaysPlaying");
}

void PlayerDataManager::SetDaysPlaying(int days) {
    Preferences::SetInt("DaysPlaying", days);
}

// The key speaks of losses, but GameManager counts the winning attempt here too, before it clears
// the number. Each mode has its own counter.
int PlayerDataManager::GetNumberPlayLevel(GameMode mode) {
    return Preferences::GetInt("NumberLoseLevel" + EnumName(mode));
}

void PlayerDataManager::SetNumberPlayLevel(int number, GameMode mode) {
    Preferences::SetInt("NumberLoseLevel" + EnumName(mode), number);
}

int PlayerDataManager::GetStreakPlayerPlayGame() {
    return Preferences::GetInt("Streak_Play");
}

void PlayerDataManager::SetStreakPlayerPlayGame(int streak) {
    Preferences::SetInt("Streak_Play", streak);
}

// Stored the other way round: 0 means first, and SetFirstRace(false) writes 1.
bool PlayerDataManager::IsFirstRace() {
    return Preferences::GetInt("FirstRace") == 0;
}

void PlayerDataManager::SetFirstRace(bool isFirst) {
    Preferences::SetInt("FirstRace", !isFirst);
}

int PlayerDataManager::GetLevelCompleteRace() {
    return Preferences::GetInt("CompleteRace");
}

void PlayerDataManager::SetLevelCompleteRace(int level) {
    Preferences::SetInt("CompleteRace", level);
}

// Inverted like the first race flag. The key does not resemble the function's name, so a search
// for saved values must look for the key.
bool PlayerDataManager::IsFirstDailyChallenge() {
    return Preferences::GetInt("FirstChainSort") == 0;
}

void PlayerDataManager::SetFirstDailyChallenge(bool isFirst) {
    Preferences::SetInt("FirstChainSort", !isFirst);
}

int PlayerDataManager::GetLevelCompleteChallenge() {
    return Preferences::GetInt("CompleteChallenge100");
}

void PlayerDataManager::SetLevelCompleteChallenge(int level) {
    Preferences::SetInt("CompleteChallenge100", level);
}

int PlayerDataManager::GetNumberShowInter() {
    return Preferences::GetInt("NumberShowInter");
}

void PlayerDataManager::SetNumberShowInter(int number) {
    Preferences::SetInt("NumberShowInter", number);
}

// The key must keep this exact spelling, which the setter and existing saves share.
bool PlayerDataManager::IsShowLevelSpecial() {
    return Preferences::GetInt("isShowSpeicalLevel") == 1;
}

void PlayerDataManager::SetShowLevelSpecial(bool isShow) {
    Preferences::SetInt("isShowSpeicalLevel", isShow);
}

// Tells a missing level from a stored one, which GetLevelSpecial cannot do, since a stored
// START_SPECIAL looks the same as its fallback.
bool PlayerDataManager::HasLevelSpecial() {
    return Preferences::HasKey("levelSpecial");
}

int PlayerDataManager::GetLevelSpecial() {
    return Preferences::GetInt("levelSpecial", Constants::START_SPECIAL);
}

void PlayerDataManager::SetLevelSpecial(int level) {
    Preferences::SetInt("levelSpecial", level);
}

int PlayerDataManager::GetLevelShowNewFeature() {
    return Preferences::GetInt("LevelShowFeature");
}

void PlayerDataManager::SetLevelShowNewFeature(int level) {
    Preferences::SetInt("LevelShowFeature", level);
}

// The enumerator's number is what is saved, so existing TypeScrew values must keep theirs, or a
// stored feature would turn into another.
TypeScrew PlayerDataManager::GetTypeShowFeature() {
    return static_cast<TypeScrew>(Preferences::GetInt("TypeFeature"));
}

void PlayerDataManager::SetTypeShowFeature(TypeScrew typeScrew) {
    Preferences::SetInt("TypeFeature", static_cast<int>(typeScrew));
}

} // namespace game
