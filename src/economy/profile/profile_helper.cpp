#include "economy/profile/profile_helper.h"

#include "core/flow/stage_data.h"
#include "core/save/saved_values.h"
#include "engine/text/font.h"

namespace game {
namespace {

constexpr const char* kNameKey = "_PlayerName";
constexpr const char* kDefaultName = "YOU";
constexpr const char* kCountryKey = "player_country";
constexpr const char* kOverallKey = "_OverallScore";
constexpr const char* kWeekKey = "WeekScore";
constexpr const char* kWeekStartKey = "WeekScoreTime";

DateTime WeekStart() {
    const DateTime today = Clock::Today();
    return today.AddDays(-static_cast<int>(today.DayOfWeek()));
}

/// The stars of a hundred levels as 50 hexadecimal digits: two bits a level, the odd level of each pair in
/// the low bits.
class StarPage {
public:
    static constexpr int kLevels = 100;

    explicit StarPage(int level)
        : key(fmt::format("LevelScore{}00", (level - 1) / kLevels + 1)),
          digits(Preferences::GetString(key)) {}

    bool IsReadable() const {
        return digits.size() == kLevels / 2 &&
               digits.find_first_not_of("0123456789ABCDEFabcdef") == digits.npos;
    }

    void Reset() {
        if (!digits.empty())
            platform::WarnCorrected(key, platform::Quoted(digits), "stars made up from the total");
        digits.assign(kLevels / 2, '0');
    }

    int Stars(int level) const { return Pair(level) >> Shift(level) & 3; }

    void SetStars(int level, int stars) {
        const int partner = Pair(level) & ~(3 << Shift(level));
        digits[Position(level)] = "0123456789ABCDEF"[partner | std::clamp(stars, 0, 3) << Shift(level)];
    }

    void Save() const { Preferences::SetString(key, digits); }

private:
    static size_t Position(int level) { return (level - 1) % kLevels / 2; }
    static int Shift(int level) { return level % 2 == 1 ? 0 : 2; }
    int Pair(int level) const { return std::stoi(digits.substr(Position(level), 1), nullptr, 16); }

    std::string key;
    std::string digits;
};

bool IsCompleted(int level) {
    return level >= 1 && level < StageData::DisplayStage();
}

StarPage PageOf(int level) {
    if (!StarPage(level).IsReadable()) ProfileHelper::InitLevelScore();
    return StarPage(level);
}

/// The stars that are missing from a perfect record are taken from the earliest levels.
int EstimatedStars(int level, int completed, int total) {
    if (level > completed) return 0;
    const int missing = 3 * completed - total;
    switch (missing / completed) {
        case 0:
            return level <= missing ? 2 : 3;
        case 1:
            return level <= missing - completed ? 1 : (level <= 2 * completed - missing ? 2 : 3);
        case 2:
            return 1;
        default:
            return 3;
    }
}

} // namespace

std::string ProfileHelper::GetPlayerName() {
    const std::string stored = Preferences::GetString(kNameKey, kDefaultName);
    // Held to what the name field lets the player type, and put back so that a long one is cut only once.
    std::string name = engine::DrawableText(stored, ProfileHelper::kLongestName);
    if (name.empty() && !stored.empty()) name = kDefaultName;
    if (name != stored) {
        platform::WarnCorrected(kNameKey, platform::Quoted(stored), platform::Quoted(name));
        Preferences::SetString(kNameKey, name);
    }
    return name;
}
void ProfileHelper::SetPlayerName(std::string_view name) {
    Preferences::SetString(kNameKey, engine::DrawableText(name, kLongestName));
    OnIdentityChanged().Raise();
}
int ProfileHelper::GetPlayerCountry() {
    return Preferences::GetInt(kCountryKey);
}
void ProfileHelper::SetPlayerCountry(int country) {
    Preferences::SetInt(kCountryKey, country);
    OnIdentityChanged().Raise();
}

Event<>& ProfileHelper::OnIdentityChanged() {
    static Event<> changed;
    return changed;
}

int ProfileHelper::GetOverallScore() {
    if (Preferences::GetInt(kOverallKey, -1) < 0) InitLevelScore();
    return Preferences::GetInt(kOverallKey);
}

void ProfileHelper::SetOverallScore(int score) {
    Preferences::SetInt(kOverallKey, score);
}

int ProfileHelper::GetWeekScore() {
    if (GetSavedPastDate(kWeekStartKey, Clock::Now()).value_or(DateTime::Min()) < WeekStart())
        SetWeekScore(0);
    return Preferences::GetInt(kWeekKey);
}

void ProfileHelper::SetWeekScore(int score) {
    Preferences::SetInt(kWeekKey, score);
    SetSavedDate(kWeekStartKey, WeekStart());
}

int ProfileHelper::GetLevelScore(int level) {
    return IsCompleted(level) ? PageOf(level).Stars(level) : 0;
}

void ProfileHelper::SetLevelScore(int level, int stars) {
    if (!IsCompleted(level)) return;
    StarPage page = PageOf(level);
    page.SetStars(level, stars);
    page.Save();
}

void ProfileHelper::InitLevelScore() {
    // The total and the pages are made up together, from the same count of levels, so that the total is what
    // the pages add up to.
    const int completed = StageData::DisplayStage() - 1;
    int total = Preferences::GetInt(kOverallKey, -1);
    if (total < 0) {
        // Three stars for every completed level, less three.
        total = std::max(0, 3 * completed - 3);
        SetOverallScore(total);
    }
    for (int first = 1; first <= completed + 1; first += StarPage::kLevels) {
        StarPage page(first);
        if (page.IsReadable()) continue;
        page.Reset();
        for (int level = first; level < first + StarPage::kLevels; ++level)
            page.SetStars(level, EstimatedStars(level, completed, total));
        page.Save();
    }
}

} // namespace game
