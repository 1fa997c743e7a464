/*
 * Keeps the day's progress and the date of the first play in saved values, and derives from them
 * the countdown and the stage to play. Progress is stored with the UTC day it belongs to, and
 * reading it on another day starts it again at 0. The stage rotation instead counts local days
 * from the first play.
 */
#include "progression/combo_dash/liveops_challenge_helper.h"

#include "core/save/saved_values.h"

namespace game {
namespace {

constexpr const char* kPlayedKey = "Challenge100";
constexpr const char* kFirstDayKey = "Challenge100FirstDay";
constexpr const char* kProgressKey = "Challenge100progress";

struct ChallengeProgress {
    int index = 0;
    /// The midnight, in UTC, that began its day.
    std::optional<DateTime> timestamp;
};

ChallengeProgress GetChallengeProgress() {
    const Json record = GetSavedRecord(kProgressKey);
    // With nothing saved, progress is 0 and dated today, so the reader accepts it without writing
    // a record.
    if (record.IsNull()) return {0, Clock::UtcNow().Date()};
    return {SavedMemberInt(record, kProgressKey, "index", 0), DateOf(record["timestamp"])};
}

} // namespace

bool LiveopsChallengeHelper::IsFirstChallenge() {
    return Preferences::GetInt(kPlayedKey) == 0;
}

void LiveopsChallengeHelper::SetFirstChallenge(bool isFirst) {
    // The stored flag is the inverse of the argument: 1 once played. Passing true stores 0 and
    // leaves the saved first date as it was.
    Preferences::SetInt(kPlayedKey, !isFirst);
    if (!isFirst) SetSavedDate(kFirstDayKey, Clock::Now());
}

int LiveopsChallengeHelper::GetDayOffset() {
    const DateTime today = Clock::Today();
    return std::max((today - GetSavedPastDate(kFirstDayKey, Clock::Now()).value_or(today)).Days(), 0);
}

int LiveopsChallengeHelper::GetTimeLeft() {
    // At 00:00:00 UTC this gives 86400 and at 23:59:59 it gives 1, so it does not reach 0.
    return TimeSpan::FromDays(1).WholeSeconds() - Clock::UtcNow().TimeOfDay().WholeSeconds();
}

int LiveopsChallengeHelper::GetChallengeProgressIndex() {
    const ChallengeProgress progress = GetChallengeProgress();
    // An empty timestamp is unequal to any date, so such a record is reset like one from another
    // day.
    if (progress.timestamp == Clock::UtcNow().Date()) {
        // The steps of a day are played one after another, so the index is never stored outside them.
        const int held = std::clamp(progress.index, 0, kStepsPerDay);
        if (held != progress.index)
            platform::WarnCorrected(fmt::format("{}.index", kProgressKey), std::to_string(progress.index),
                                    std::to_string(held));
        return held;
    }
    SetChallengeProgressIndex(0);
    return 0;
}

void LiveopsChallengeHelper::SetChallengeProgressIndex(int index) {
    SetSavedRecord(kProgressKey,
                   Json::Object().Set("index", index).Set("timestamp", Clock::UtcNow().Date().ToString()));
}

int LiveopsChallengeHelper::StageIndexOf(int step, int stageCount) {
    // Each day moves on by three stages and wraps at the end of the list. With 10 stages, step 1
    // at offset 4 gives 13 % 10, which is stage 3. `stageCount` must be above 0.
    return (step + kStepsPerDay * GetDayOffset()) % stageCount;
}

} // namespace game
