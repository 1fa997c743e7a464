#include "round.h"

#include <algorithm>
#include <cmath>

#include "core/flow/game_manager.h"
#include "drawing_cost.h"
#include "drive/arena_entry.h"
#include "drive/solver.h"
#include "drive/ui_search.h"
#include "driven_kit.h"
#include "engine/animation/ambient.h"
#include "engine/scene/time.h"
#include "gallery/gallery.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/round/arena_list.h"
#include "modes/character/round/btn_arena.h"
#include "modes/character/round/character_round.h"
#include "platform/input.h"
#include "platform/storage/preferences.h"

namespace bench {
namespace {

using namespace game;

/// The arenas in the order they come, each once.
std::vector<int> Arenas() {
    std::vector<int> levels;
    for (const int level : ArenaList::Get().levels) {
        if (std::ranges::count(levels, level) == 0) levels.push_back(level);
    }
    return levels;
}

/// Into the arena at this place of the list, from a lobby in which it is open.
void Enter(Driver& driver, int place) {
    EnterArena(driver, place);
    if (GameManager::Instance()->CurrentLevel() != Arenas()[place])
        throw DriverError(fmt::format("the lobby's arena button opened level {}, not {}",
                                      GameManager::Instance()->CurrentLevel(), Arenas()[place]));
}

/// From the tap on the arena button until its round is there: the frames that make what was not made
/// ahead (ArenaWarmUp) before the load itself included.
bool IsOnTheWayIn() {
    return !CharacterRound::Instance() || GameManager::Instance()->IsLevelLoading();
}

/// The slowest frame for a player who taps the arena button as soon as the lobby shows, before anything
/// of the arena has been made ahead; through the function that the button calls, so that no popup of a
/// new lobby is in the way.
Json LoadAtOnce(int place) {
    return WithDriver([place](Driver& driver) {
        SavePlausiblePlayer(GalleryEntry::Definition{}.level);
        platform::Preferences::SetInt(ArenaList::kWonKey, place);
        driver.Start();
        const SlowestFrame loading(IsOnTheWayIn);
        StartNextArena();
        if (!driver.WaitUntil([] { return !IsOnTheWayIn(); }, 15))
            throw DriverError("the arena's round did not load; " + DescribeScreen());
        driver.RunFrames(1);
        return loading.Result();
    });
}

/// A thumb on the left half that sweeps round and round, for as long as the object lives.
class Thumb {
public:
    Thumb() {
        const platform::ScreenSize screen = platform::GetScreenSize();
        centre = {screen.width * 0.25f, screen.height * 0.78f};
        reach = screen.width * 0.15f;
        platform::FeedTouchDown(kFinger, centre);
    }
    Thumb(const Thumb&) = delete;
    ~Thumb() { platform::FeedTouchUp(kFinger, centre); }

    void Move() {
        const float angle = 0.03f * static_cast<float>(frame++);
        platform::FeedTouchMove(kFinger,
                                {centre.x + reach * std::cos(angle), centre.y + reach * std::sin(angle)});
    }

private:
    static constexpr int kFinger = 1;
    platform::ScreenPoint centre;
    float reach = 0;
    int frame = 0;
};

} // namespace

Json DrawRounds() {
    Json busiest = Json::Object().Set("frameMs", 0.0);
    Json slowestLoad = Json::Object().Set("wallMs", 0.0);
    Json slowestAtOnce = Json::Object().Set("wallMs", 0.0);
    for (int place = 0; place < std::ssize(Arenas()); ++place) {
        const Json drawn = WithDriver([place](Driver& driver) {
            StartInLobby(driver, GalleryEntry::Definition{});
            const SlowestFrame loading(IsOnTheWayIn);
            Enter(driver, place);
            const Json load = loading.Result();
            // Hunted for ever, so that the round stays in play while it is measured; the trigger is left
            // alone, so that its targets stay standing.
            CharacterRound::Instance()->Arena().Player().SetCanDie(false);
            Thumb thumb;
            for (int frame = 0; frame < 30; ++frame) {
                thumb.Move();
                driver.RunFrames(1);
            }
            return MeasureFrames(driver, [&] { thumb.Move(); })
                .Set("loadWallMs", load["wallMs"])
                .Set("loadCpuMs", load["cpuMs"]);
        });
        const int level = Arenas()[place];
        if (drawn["frameMs"].Float() > busiest["frameMs"].Float()) busiest = Json(drawn).Set("level", level);
        if (drawn["loadWallMs"].Float() >= slowestLoad["wallMs"].Float()) {
            slowestLoad = Json::Object()
                              .Set("level", level)
                              .Set("wallMs", drawn["loadWallMs"])
                              .Set("cpuMs", drawn["loadCpuMs"]);
        }
        const Json atOnce = LoadAtOnce(place);
        if (atOnce["wallMs"].Float() >= slowestAtOnce["wallMs"].Float())
            slowestAtOnce = Json(atOnce).Set("level", level);
    }
    return Json::Object()
        .Set("level", busiest["level"])
        .Set("frameMs", busiest["frameMs"])
        .Set("drawCalls", busiest["drawCalls"])
        .Set("cpuMs", busiest["cpuMs"])
        .Set("loadLevel", slowestLoad["level"])
        .Set("loadWallMs", slowestLoad["wallMs"])
        .Set("loadCpuMs", slowestLoad["cpuMs"])
        .Set("atOnceLevel", slowestAtOnce["level"])
        .Set("atOnceWallMs", slowestAtOnce["wallMs"]);
}

Json PlayRounds() {
    // One round of a few seconds is noisy on a shared machine, so each arena is played once for each seed and
    // its median taken; the slowest median decides. Each seed gives the same round every time.
    constexpr uint64_t kSeeds[] = {1, 2, 3, 4, 5};
    Json slowest = Json::Object().Set("timesRealTime", 1e9);
    int won = 0;
    int played = 0;
    for (int place = 0; place < std::ssize(Arenas()); ++place) {
        std::vector<double> speeds;
        for (const uint64_t seed : kSeeds) {
            const Json round = WithDriver(
                [place](Driver& driver) {
                    StartInLobby(driver, GalleryEntry::Definition{});
                    Enter(driver, place);
                    const double gameStart = Time::UnscaledElapsed();
                    const double wallStart = WallMs();
                    const LevelResult result = Solve(driver);
                    const double speed =
                        (Time::UnscaledElapsed() - gameStart) * 1000 / (WallMs() - wallStart);
                    return Json::Object().Set("timesRealTime", speed).Set("won", result == LevelResult::Win);
                },
                seed);
            speeds.push_back(round["timesRealTime"].Float());
            won += round["won"].Bool();
            ++played;
        }
        std::ranges::sort(speeds);
        const double median = speeds[speeds.size() / 2];
        if (median < slowest["timesRealTime"].Float()) {
            slowest = Json::Object()
                          .Set("level", Arenas()[place])
                          .Set("timesRealTime", median)
                          .Set("fastest", speeds.back())
                          .Set("slowest", speeds.front());
        }
    }
    return Json(slowest)
        .Set("won", won)
        .Set("played", played)
        .Set("seeds", static_cast<int>(std::size(kSeeds)));
}

Json PauseRound() {
    return WithDriver([](Driver& driver) {
        Screen screen;
        StartInLobby(driver, GalleryEntry::Definition{});
        Enter(driver, 0);
        const auto drawFrames = [&](double seconds) {
            int drawn = 0;
            for (int frame = 0; frame < seconds * Driver::kFramesPerSecond; ++frame) {
                driver.RunFrames(1);
                drawn += screen.display.Update();
            }
            return drawn;
        };
        drawFrames(1);
        Click(driver, "PauseButton");
        if (!GameManager::Instance()->IsPause())
            throw DriverError("the pause button did not pause the round");
        // Past the popup's arrival and any decoration's rest.
        drawFrames(Ambient::kSecondsAwake + 2);
        constexpr double kSeconds = 5;
        return Json::Object().Set("framesDrawn", drawFrames(kSeconds)).Set("seconds", kSeconds);
    });
}

} // namespace bench
