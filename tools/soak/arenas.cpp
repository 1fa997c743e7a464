/*
 * Plays arena rounds with random fingers, keys and boosters, and throws a Fault when the round or
 * the lobby breaks a rule. PlayARound enters from the lobby, acts until its time is up or the
 * round is decided, and then has Finish let go of everything, bring the round to an end and check
 * the lobby. Enter has to come first, since it records the wins, the lives and the round's time
 * that later checks compare with. The held fingers and keys are tracked as they go down, so that
 * LetGo can release them and CheckTheRound knows when the input must be idle.
 */
#include "soak/arenas.h"

#include "core/config/constants.h"
#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/flow/stage_data.h"
#include "core/util/saturate.h"
#include "drive/game_view.h"
#include "drive/ui_search.h"
#include "economy/lives/lives_helper.h"
#include "economy/profile/profile_helper.h"
#include "engine/render/render_feature.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/boosters/freeze_button.h"
#include "modes/character/boosters/quest_timer.h"
#include "modes/character/boosters/vision_button.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/input/fps_player_input.h"
#include "modes/character/round/arena_list.h"
#include "modes/character/round/character_round.h"
#include "modes/character/round/role_card.h"
#include "modes/character/stats.h"
#include "platform/input.h"
#include "screens/base/ui_canvas.h"
#include "soak/sight.h"

namespace game::soak {
namespace {

// Finger 5, which touches the role card in Enter, is kept out of these so that it can't clash with
// a held one.
constexpr int kFingers[] = {1, 2, 3};
constexpr const char* kKeys[] = {"W", "A", "S", "D", "Up", "Down", "Left", "Right", "Space"};
constexpr const char* kBoosters[] = {"FreezeButton/btnApply", "QuestTimeButton/btnApply",
                                     "VisionButton/btnApply"};
/// Seconds of play in which a stood-still player is always struck down or runs out of time.
constexpr double kLongestStand = 600;
/// Of scaled time, for a frame's rounding.
constexpr double kFreezeSlack = 0.1;
// Seconds by which two readings of the round's time may differ before it counts as a change.
constexpr float kTimeSlack = 0.05f;

// The order matters: the game's state is asked for only once a round exists and nothing is
// loading.
bool IsInRound() {
    return CharacterRound::Instance() && !IsLoading() &&
           GameManager::Instance()->CurrentGameState() == GameState::IN_GAME;
}

/// A screen, or the toast that says why no video plays.
bool IsAnythingInFront() {
    return FrontScreen() || FindButton("PopupDialogCanvas/btnClose");
}

bool IsEyeLookOn() {
    return std::ranges::any_of(RenderFeature::All(), [](const RenderFeature* feature) {
        return feature->look == VisionButton::EyeLook();
    });
}

/// The frozen figures, and those that stand unfrozen, but for the player. Throws Fault if a fallen one
/// shows its cone.
std::pair<int, int> FrozenAndFree() {
    int frozen = 0;
    int free = 0;
    for (const auto& figure : CharacterRound::Instance()->Arena().Figures()) {
        const Character* character = figure.character.Get();
        if (!character || character->IsPlayer()) continue;
        if (!character->IsAlive()) {
            if (character->fovMeshFilter && character->fovMeshFilter->IsActive())
                throw Fault("{} has fallen and shows its cone", NameUtil::GetName(*character));
            continue;
        }
        // The choice yields the variable itself, so the increment lands in one of the two
        // counters.
        ++(character->IsFreeze() ? frozen : free);
    }
    return {frozen, free};
}

} // namespace

// The monkey's seed is drawn from this player's generator, so one seed sets both going.
ArenaPlayer::ArenaPlayer(Script& script, uint64_t seed)
    : script(script), random(seed), monkey(script, random.Next()) {
    monkey.causesTrouble = false;
}

bool ArenaPlayer::IsArenaOpen() {
    return StageData::DisplayStage() >= Constants::LEVEL_UNLOCK_ARENA();
}

void ArenaPlayer::Enter() {
    // Wins and lives are read in the lobby, before the hook and the tap, so that whatever entering
    // and playing change shows up in the checks of Finish and CheckTheLobby.
    monkey.GetBackToTheLobby();
    winsBefore = ArenaList::Won();
    livesBefore = LivesHelper::Lives();
    if (beforeEntering) beforeEntering();
    const std::optional<UiItem> button = FindButton("btnArena");
    if (!button) throw Fault("the lobby has no arena button in reach; {}", DescribeScreen());
    script.Tap(button->center, button->path);
    // The role card goes by itself after a few seconds, or at the first finger.
    const bool touchesTheCard = random.Value() < 0.5f;
    // At most 300 waits of 0.05 s, so about 15 s for the arena to load and the card to go. A touch
    // is repeated at each step for as long as the card still shows.
    for (int frame = 0; frame < 300 && !IsInRound(); ++frame) {
        const CharacterRound* round = CharacterRound::Instance();
        if (touchesTheCard && round && round->Card().IsShown() && !IsLoading()) {
            const Vec2 at = Anywhere();
            script.Do("touch 5 began {} {}", at.x, at.y);
            script.Do("touch 5 ended {} {}", at.x, at.y);
        }
        script.Do("wait 0.05");
    }
    if (!IsInRound()) throw Fault("the arena never opens; {}", DescribeScreen());
    // Both start from the layout's full time; from here on CheckTheRound lowers the one with the
    // clock and raises the other by each extension.
    longestTime = lastTimeLeft = CharacterRound::Instance()->Layout().seconds;
    // Below zero means that no freeze has been seen open.
    freezeOpenedAt = -1;
    const Stats& stats = GameManager::Stats();
    for (const Stats::Type type : {Stats::Type::Speed, Stats::Type::AtkSpeed, Stats::Type::HP,
                                   Stats::Type::Damage, Stats::Type::Armor}) {
        if (stats.GetStat(type) < 0 || stats.GetStat(type) > Stats::kMostLevel)
            throw Fault("the character's stats hold a level of {}", stats.GetStat(type));
    }
}

void ArenaPlayer::PlayARound(double seconds, RoundEnd end, bool boostersFirst) {
    script.Note(fmt::format("an arena for {:.0f} s, to be {}", seconds, EnumName(end)));
    Enter();
    for (const char* booster : kBoosters) {
        if (!boostersFirst) break;
        TapTheBooster(booster);
        // A booster may bring up a toast, a screen or an ad, which is dealt with before the next
        // booster is tapped; the cap of 50 steps keeps one that won't go from holding the run.
        for (int step = 0; step < 50 && (IsAnythingInFront() || IsScreenShown("AdCard")); ++step)
            AnswerWhatIsInFront();
    }
    const double until = script.Seconds() + seconds;
    while (script.Seconds() < until && IsRoundUndecided()) Act();
    Finish(end);
}

// Never returns: it ends only when something it calls throws, such as a Fault.
void ArenaPlayer::PlayOnAndOn() {
    static constexpr RoundEnd kEnds[] = {RoundEnd::Won, RoundEnd::Lost, RoundEnd::Left};
    while (true) PlayARound(random.Range(0.0f, 30.0f), random.Pick(kEnds));
}

bool ArenaPlayer::IsRoundUndecided() const {
    const LevelManager* level = LevelManager::Instance();
    return IsInRound() && level && level->Result() == LevelResult::NotDecided;
}

void ArenaPlayer::Act() {
    struct Habit {
        void (ArenaPlayer::*act)();
        int weight;
    };
    static constexpr Habit kHabits[] = {
        {&ArenaPlayer::MoveAFinger, 40}, {&ArenaPlayer::ToggleAKey, 14},  {&ArenaPlayer::TapABooster, 6},
        {&ArenaPlayer::Pause, 2},        {&ArenaPlayer::JumpTheClock, 3}, {&ArenaPlayer::UpsetAService, 3},
    };
    if (IsAnythingInFront() || !IsRoundUndecided()) {
        AnswerWhatIsInFront();
    } else if (random.Value() < 0.25f) {
        script.Do("wait {:.2f}", random.Range(0.05f, 1.5f));
    } else {
        // The weights above add up to 68, so the roll must stay below that or the walk runs past
        // the last habit; change the bound together with the weights. A roll of 55 leaves 15 after
        // the first habit, 1 after the second and -5 after the third, which picks TapABooster.
        int roll = random.Range(0, 68);
        const Habit* habit = kHabits;
        while ((roll -= habit->weight) >= 0) ++habit;
        (this->*habit->act)();
    }
    CheckTheRound();
}

Vec2 ArenaPlayer::Anywhere() {
    const platform::ScreenSize size = platform::GetScreenSize();
    // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments open;
    // this way x takes the first draw and y the second.
    const int x = random.Range(0, size.width);
    return Vec2(x, random.Range(0, size.height));
}

void ArenaPlayer::MoveAFinger() {
    const int finger = random.Pick(kFingers);
    const auto held = fingers.find(finger);
    // A finger that is up can only come down; the other phases need one that is already held.
    if (held == fingers.end()) {
        const Vec2 at = Anywhere();
        script.Do("touch {} began {} {}", finger, at.x, at.y);
        fingers[finger] = at;
        return;
    }
    // Of the rolls, half drag the finger, 0.15 hold it still, 0.2 lift it and 0.15 cancel it: 0.7
    // gives "ended", 0.9 "cancelled".
    const float roll = random.Value();
    Vec2& at = held->second;
    if (roll < 0.5f) {
        // Written through the reference, so the next act starts from the new place; the clamp
        // keeps it on the last pixel at most.
        at = glm::clamp(at + Vec2(random.Range(-150, 150), random.Range(-150, 150)), Vec2(0),
                        Vec2(platform::GetScreenSize().width - 1, platform::GetScreenSize().height - 1));
        script.Do("touch {} moved {} {}", finger, at.x, at.y);
    } else if (roll < 0.65f) {
        script.Do("touch {} stationary {} {}", finger, at.x, at.y);
    } else {
        script.Do("touch {} {} {} {}", finger, roll < 0.85f ? "ended" : "cancelled", at.x, at.y);
        // Has to follow the command, since erasing the entry ends the life of `at`.
        fingers.erase(held);
    }
}

void ArenaPlayer::ToggleAKey() {
    const std::string key = random.Pick(kKeys);
    script.Do("{} {}", keys.contains(key) ? "keyup" : "keydown", key);
    // Erasing tells whether the key was held: if it was not, it has just gone down and is now
    // remembered.
    if (!keys.erase(key)) keys.insert(key);
}

void ArenaPlayer::TapABooster() {
    TapTheBooster(random.Pick(kBoosters));
}

void ArenaPlayer::TapTheBooster(std::string_view name) {
    const std::optional<UiItem> button = FindButton(name);
    // A booster that is absent or disabled is passed over without a Fault.
    if (!button || !button->enabled) return;
    script.Tap(button->center, button->path);
}

void ArenaPlayer::Pause() {
    if (random.Value() < 0.5f) return void(script.Do("key Escape"));
    if (const std::optional<UiItem> button = FindButton("PauseButton"))
        script.Tap(button->center, button->path);
}

void ArenaPlayer::JumpTheClock() {
    if (!causesTrouble) return;
    constexpr int kDay = 86'400;
    static constexpr int kSeconds[] = {30, 600, 4 * 3'600, kDay, 15 * kDay};
    const float before = CharacterRound::Instance()->TimeLeft();
    const int seconds = random.Pick(kSeconds);
    script.Do("skip {}", random.Value() < 0.4f ? -seconds : seconds);
    // Compared without slack: the round's time must not depend on the wall clock at all, whether
    // that moves 30 seconds or 15 days, forward or back.
    if (CharacterRound::Instance()->TimeLeft() != before)
        throw Fault("a move of the wall clock changed the round's time from {} to {}", before,
                    CharacterRound::Instance()->TimeLeft());
}

void ArenaPlayer::UpsetAService() {
    if (!causesTrouble) return;
    // "ads ready" stands twice to double its chance, 2 in 6. Finish sets ads and network back, so
    // an upset lasts no longer than the round.
    static constexpr const char* kModes[] = {"ads ready",     "ads ready",  "ads none",
                                             "ads fail-show", "network on", "network off"};
    script.Do("service {}", random.Pick(kModes));
}

/// A toast, the pause menu or a video: the first is answered, the second left by its way back, the third
/// waited out. Once the round is over, this is all there is to do.
void ArenaPlayer::AnswerWhatIsInFront() {
    if (IsScreenShown("AdCard") || IsLoading()) return void(script.Do("wait 0.2"));
    // The toast stands over every screen, and the round waits for it.
    if (const std::optional<UiItem> close = FindButton("PopupDialogCanvas/btnClose"))
        return script.Tap(close->center, close->path);
    const UICanvas* front = FrontScreen();
    if (!front) return void(script.Do("wait 0.2"));
    // The back button is tapped only while it is in reach; otherwise Escape is the way out.
    for (const UiItem& item : ButtonsInReach()) {
        if (front->backButton && item.object == &front->backButton->object)
            return script.Tap(item.center, item.path);
    }
    script.Do("key Escape");
    script.Do("wait 0.2");
}

void ArenaPlayer::LetGo() {
    for (const auto& [finger, at] : fingers) script.Do("touch {} ended {} {}", finger, at.x, at.y);
    for (const std::string& key : keys) script.Do("keyup {}", key);
    // Emptied before the check, which looks at idle input only when both are empty; the short wait
    // gives the game time to read the releases first.
    fingers.clear();
    keys.clear();
    script.Do("wait 0.05");
    CheckTheRound();
}

void ArenaPlayer::Finish(RoundEnd end) {
    LetGo();
    script.Do("service ads ready");
    script.Do("service network on");
    // A round already decided can't be left any more, so it takes the other branch whatever end
    // was asked for.
    if (end == RoundEnd::Left && IsRoundUndecided()) {
        script.Note("the round is left");
        monkey.GetBackToTheLobby();
        if (ArenaList::Won() != winsBefore) throw Fault("a round that was left counts as won");
    } else {
        script.Note(end == RoundEnd::Won ? "the round is solved" : "the player stands still");
        // Clears the view before solving, as the round may be waiting behind a toast or the pause
        // menu.
        for (int step = 0; step < 50 && IsAnythingInFront() && IsRoundUndecided(); ++step)
            AnswerWhatIsInFront();
        if (end == RoundEnd::Won && IsRoundUndecided()) script.TrySolving();
        // Reached also when solving has not decided the round. `waited` counts steps of one second
        // and leaves out the time spent answering screens.
        for (double waited = 0; IsRoundUndecided() && waited < kLongestStand; waited += 1) {
            if (IsAnythingInFront()) AnswerWhatIsInFront();
            script.Do("wait 1");
            CheckTheRound();
        }
        if (IsRoundUndecided())
            throw Fault("a round is undecided after {} s of standing still", kLongestStand);
        const LevelManager* level = LevelManager::Instance();
        const bool won = level && level->Result() == LevelResult::Win;
        // Goes by the actual result, not the end asked for, as standing still may also win. From 7
        // wins, a win must give 8 and a loss 7; a count at its upper limit stays there.
        if (ArenaList::Won() != (won ? SaturatingAdd(winsBefore, 1) : winsBefore))
            throw Fault("{} arenas were won before this round and {} after it", winsBefore, ArenaList::Won());
        monkey.GetBackToTheLobby();
    }
    CheckTheLobby();
}

void ArenaPlayer::CheckTheRound() {
    if (!IsInRound()) return;
    const CharacterRound& round = *CharacterRound::Instance();
    const float timeLeft = round.TimeLeft();
    // It rises only by a quest-time booster's extension, whichever finger tapped it.
    if (const float rise = timeLeft - lastTimeLeft; rise > kTimeSlack) {
        // One check may see one extension at most, which holds because every act ends with a
        // check.
        if (rise > QuestTimer::kExtensionSeconds + kTimeSlack)
            throw Fault("the round's time rose by {} s at once", rise);
        // Adds the whole extension, not the measured rise, which is smaller by the time that ran
        // since the last look.
        longestTime += QuestTimer::kExtensionSeconds;
    }
    lastTimeLeft = timeLeft;
    if (timeLeft < 0 || timeLeft > longestTime + kTimeSlack)
        throw Fault("the round has {} s left of at most {}", timeLeft, longestTime);

    // Nothing held, nothing steers and nothing fires; the frame since has read the input.
    if (fingers.empty() && keys.empty() && FPSPlayerInput::Instantiated()) {
        const FPSPlayerInput& input = *FPSPlayerInput::Instance();
        if (input.trigger || input.touchDirection != Vec2(0) || input.DirectionTouch() != input.kNoFinger)
            throw Fault("with no finger down and no key held, the trigger is {} and the steering {} {}",
                        input.trigger, input.touchDirection.x, input.touchDirection.y);
    }

    const FreezeButton* freeze = FindFirst<FreezeButton>();
    const bool isFreezing = freeze && freeze->IsWindowOpen();
    const auto [frozen, free] = FrozenAndFree();
    if (!isFreezing) {
        freezeOpenedAt = -1;
        if (frozen > 0) throw Fault("{} figures are frozen with no freeze", frozen);
        return;
    }
    // Counted from the first check that sees the freeze, so the measured length is never more than
    // the real one.
    if (freezeOpenedAt < 0) freezeOpenedAt = Time::Elapsed();
    if (Time::Elapsed() - freezeOpenedAt > FreezeButton::kDurationSeconds + kFreezeSlack)
        throw Fault("a freeze lasts {:.2f} s", Time::Elapsed() - freezeOpenedAt);
    if (round.Arena().Player().IsFreeze()) throw Fault("the freeze holds the player");
    // Figures may stand unfrozen once the round is decided, even if the freeze's window is still
    // open.
    if (free > 0 && IsRoundUndecided()) throw Fault("{} figures stand unfrozen during a freeze", free);
}

void ArenaPlayer::CheckTheLobby() {
    if (CharacterRound::Instance()) throw Fault("the round outlives its arena");
    if (IsEyeLookOn()) throw Fault("the vision's look lies over the lobby");
    if (QuestTimer::Running()) throw Fault("a quest timer runs in the lobby");
    if (GameManager::Instance()->GameMode() == GameMode::Arena)
        throw Fault("the lobby is in the arena's mode");
    // Lives may have grown during the round; only a drop is a Fault.
    if (LivesHelper::Lives() < livesBefore)
        throw Fault("a round took a life: {} before, {} after", livesBefore, LivesHelper::Lives());
}

} // namespace game::soak
