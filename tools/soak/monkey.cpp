/*
 * Plays as an aimless player: each call of Act draws one habit from a weighted table, carries it
 * out as script commands and then pauses. The weights depend on whether a level can be played at
 * that moment. All choices come from the one seeded `random`, so the order and number of draws are
 * part of what makes a run repeatable. Habits that find nothing to aim at mostly fall back to a
 * tap anywhere.
 */
#include "soak/monkey.h"

#include "soak/sight.h"

namespace game::soak {

void Monkey::Act() {
    struct Habit {
        void (Monkey::*act)();
        // A weight of 0 rules a habit out: subtracting it cannot turn the roll negative, so the
        // walk below moves past it.
        int inLevel; // weights
        int elsewhere;
    };
    static constexpr Habit kHabits[] = {
        {&Monkey::TapAButton, 14, 100}, {&Monkey::TapTheBoard, 100, 4}, {&Monkey::TapAnywhere, 6, 8},
        {&Monkey::TapTwice, 6, 24},     {&Monkey::Drag, 3, 8},          {&Monkey::PressEscape, 3, 10},
        {&Monkey::Type, 0, 2},          {&Monkey::Idle, 2, 3},          {&Monkey::JumpTheClock, 1, 3},
        {&Monkey::UpsetAService, 1, 4},
    };
    const bool inLevel = IsLevelPlayable();
    const auto weightOf = [inLevel](const Habit& habit) { return inLevel ? habit.inLevel : habit.elsewhere; };
    int total = 0;
    for (const Habit& habit : kHabits) total += weightOf(habit);
    // The draw must stay below `total`, or the walk would run off the table. In a level the total
    // is 136: a roll of 113 becomes 99 and then -1, which picks TapTheBoard, while 114 ends at 0
    // there and goes on to TapAnywhere.
    int roll = random.Range(0, total);
    const Habit* habit = kHabits;
    while ((roll -= weightOf(*habit)) >= 0) ++habit;

    // Kept from before the action, since the action itself may be what opens the level.
    const bool wasOutside = !inLevel;
    (this->*habit->act)();
    Pause();
    // A solution only works on a board that has not been touched.
    if (wasOutside && IsLevelPlayable() && random.Value() < 0.6f) Solve();
}

void Monkey::Pause() {
    // Repeated entries are more likely. The two zeros issue no wait at all, so about a fifth of
    // the actions follow each other directly.
    static constexpr double kSeconds[] = {0, 0, 0.02, 0.05, 0.1, 0.2, 0.3, 0.5, 0.5, 1};
    if (const double seconds = random.Pick(kSeconds); seconds > 0) script.Do("wait {}", seconds);
}

Vec2 Monkey::Anywhere() {
    const platform::ScreenSize size = platform::GetScreenSize();
    // Drawn in a statement of its own: the order in which arguments are evaluated is unspecified,
    // so two draws in one call could swap x and y between compilers.
    const int x = random.Range(0, size.width);
    return Vec2(x, random.Range(0, size.height));
}

void Monkey::TapAButton() {
    const std::vector<UiItem> buttons = ButtonsInReach();
    if (buttons.empty()) return TapAnywhere();
    const UiItem* button = &random.Pick(buttons);
    // The less tapped of two random picks wins, and a tie keeps the first. With counts of 5 and 2
    // the second is taken; a path not seen before enters the map with 0.
    if (const UiItem& other = random.Pick(buttons); timesTapped[other.path] < timesTapped[button->path])
        button = &other;
    ++timesTapped[button->path];
    script.Tap(button->center, button->path);
}

void Monkey::TapTheBoard() {
    const std::vector<Vec2> screws = ScrewsOnTheArt(random.Value() < 0.8f);
    screws.empty() ? TapAnywhere() : script.Tap(random.Pick(screws), "a screw");
}

void Monkey::TapAnywhere() {
    script.Tap(Anywhere(), "anywhere");
}

// Either one button twice, or two buttons before the first has had its effect.
void Monkey::TapTwice() {
    const std::vector<UiItem> buttons = ButtonsInReach();
    if (buttons.empty()) return;
    const UiItem& first = random.Pick(buttons);
    // The second pick may land on the first button again. Both positions come from one look at the
    // screen, so the second tap goes ahead even if the first has closed that button's screen.
    const UiItem& second = random.Value() < 0.6f ? first : random.Pick(buttons);
    script.Tap(first.center, first.path);
    if (random.Value() < 0.4f) script.Do("wait 0.1");
    script.Tap(second.center, second.path);
}

void Monkey::Drag() {
    const Vec2 from = Anywhere();
    const Vec2 to = Anywhere();
    script.Do("drag {} {} {} {} {:.2f}", from.x, from.y, to.x, to.y, random.Range(0.02f, 0.6f));
}

void Monkey::PressEscape() {
    script.Do("key Escape");
}

void Monkey::Type() {
    static constexpr const char* kTexts[] = {"Ada", "<color=red>{0}%s", "\"é漢字🙂\\",
                                             "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
    static constexpr const char* kKeys[] = {"Backspace", "Enter", "Left", "Delete"};
    // The text is passed as an argument, so the braces in one of them are not read as a format.
    script.Do("type {}", random.Pick(kTexts));
    script.Do("key {}", random.Pick(kKeys));
}

void Monkey::Idle() {
    const int seconds = random.Value() < 0.06f ? 70 : random.Range(1, 7);
    // One-second waits instead of a single long one, so that the script's error check and
    // afterCommand run after every second of idling.
    for (int second = 0; second < seconds; ++second) script.Do("wait 1");
}

void Monkey::Solve() {
    script.TrySolving();
}

void Monkey::JumpTheClock() {
    if (!causesTrouble) return;
    constexpr int kDay = 86'400;
    static constexpr int kSeconds[] = {90, 1'800, 4 * 3'600, kDay, kDay, 3 * kDay, 15 * kDay, 400 * kDay};
    // A day is listed twice and so comes up twice as often. Three in ten jumps are negated, so 90
    // may become `skip -90` and the clock goes back.
    const int seconds = random.Pick(kSeconds);
    script.Do("skip {}", random.Value() < 0.3f ? -seconds : seconds);
}

void Monkey::UpsetAService() {
    if (!causesTrouble) return;
    // Repeats are weights here too: of 14 entries three switch the network on and one switches it
    // off, so it tends to come back by itself.
    static constexpr const char* kModes[] = {
        "ads ready",     "ads ready",  "ads ready",  "ads none",      "ads interstitial-only",
        "ads fail-show", "store ask",  "store ask",  "store approve", "store decline",
        "network on",    "network on", "network on", "network off"};
    script.Do("service {}", random.Pick(kModes));
}

} // namespace game::soak
