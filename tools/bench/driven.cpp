/*
 * Measures the game while a driver plays it: drawing cost, the slowest frame of a load, resident
 * memory and speed. Each public function hands a lambda to WithDriver, brings the game to the
 * wanted place with the helpers above it, and returns its figures as JSON. The helpers move by
 * pressing buttons and waiting, and throw a DriverError when the game does not get there, so a
 * measurement does not go on from the wrong place. Where loads are timed, a SlowestFrame is
 * created only once the lobby is reached, which keeps the start of the game out of the result.
 */
#include "driven.h"

#include "core/flow/game_manager.h"
#include "core/flow/stage_data.h"
#include "drawing_cost.h"
#include "drive/game_view.h"
#include "drive/popups.h"
#include "drive/solver.h"
#include "drive/ui_search.h"
#include "driven_kit.h"
#include "economy/city/city_builder_manager.h"
#include "economy/city/city_builder_map_manager.h"
#include "economy/city/city_map_save.h"
#include "economy/city/city_maps.h"
#include "engine/animation/ambient.h"
#include "engine/render/display.h"
#include "engine/scene/frame.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/player_with_health.h"
#include "platform/input.h"
#include "platform/storage/preferences.h"
#include "platform/window.h"
#include "process.h"
#include "screens/base/screen_layers.h"

namespace bench {
namespace {

using namespace game;

constexpr std::string_view kSkipSpecialLevel = "PopupShowLevelSpecial/btnSkip";

struct Place {
    int stage = 0;
    int level = 0;
};

/// In the campaign, by the count of its screws and plates.
Place LargestLevel() {
    const StageData campaign = StageTable::Load().campaigns.front();
    Place largest;
    size_t mostParts = 0;
    // Stages are numbered from 1, so the count itself is the last one. Among levels with equally
    // many parts the first is kept, as only a larger count replaces it.
    for (int stage = 1; stage <= campaign.Count(); ++stage) {
        for (const int level : campaign.GetStage(stage).Levels) {
            const Json file = Json::Load(fmt::format("levels/Level{}.json", level));
            if (file["mode"].String() != "main") continue;
            const size_t parts = file["screws"].Items().size() + file["plates"].Items().size();
            if (parts > mostParts) largest = {stage, level};
            mostParts = std::max(mostParts, parts);
        }
    }
    return largest;
}

// Waits in turns of 1, and gives up when the 31st turn fails. Between turns it looks for the offer
// of a special level, which would otherwise hold up the wait: it skips that, answers what follows
// and presses play again. Popups are answered before it returns, so the caller can press buttons
// at once.
void Await(Driver& driver, GameState state) {
    const auto isThere = [&] { return GameManager::Instance()->CurrentGameState() == state && !IsLoading(); };
    for (int seconds = 0; !driver.WaitUntil(isThere, 1); ++seconds) {
        if (seconds == 30) throw DriverError("no " + EnumName(state) + "; " + DescribeScreen());
        if (!FindButton(kSkipSpecialLevel)) continue;
        Click(driver, kSkipSpecialLevel);
        AnswerPopups(driver);
        Click(driver, "btnHide");
    }
    AnswerPopups(driver);
}

void PlayUpTo(Driver& driver, Place place) {
    StartInLobby(driver, {.level = place.stage});
    Click(driver, "btnHide");
    Await(driver, GameState::IN_GAME);
    // Solves the levels that come before the wanted one. That level has to belong to the stage,
    // since after the stage's last level there is no running game for Await to find.
    while (GameManager::Instance()->CurrentLevel() != place.level) {
        Solve(driver);
        Await(driver, GameState::IN_GAME);
    }
}

/// From the lobby to the lobby.
void PlayStage(Driver& driver) {
    Click(driver, "btnHide");
    do {
        Await(driver, GameState::IN_GAME);
        if (Solve(driver) != LevelResult::Win) throw DriverError("the level's solution lost");
    } while (GameManager::Instance()->CurrentGameState() != GameState::END_GAME);
    // The driver keeps every sound and vibration for a test to read, 2 MiB in 20 stages; the game keeps none.
    driver.TakeEvents();
    // The result is not checked, because some stages offer only the bonus button; the next line
    // looks again and picks the one that is there.
    driver.WaitUntil([] { return FindButton("btnCollectGold").has_value(); }, 10);
    Click(driver, FindButton("btnCollectGold") ? "btnCollectGold" : "btnBonusGold");
    Await(driver, GameState::LOBBY);
}

/// The stages that end with the largest level's.
void StartBeforeLargestLevel(Driver& driver, int stages) {
    // With the largest level in stage 40 and 20 stages to play, the start is 40 - 20 + 1 = 21, and
    // the last one played is 40. The start is held at 10 or above.
    StartInLobby(driver, {.level = std::max(LargestLevel().stage - stages + 1, 10)});
}

/// A countdown may go on changing every second.
bool ComesToRest(Driver& driver) {
    constexpr int kSeconds = 3;
    // The wait comes first, so that movement which is about to die down by itself is not counted.
    driver.Wait(2 * Ambient::kSecondsAwake);
    DrawList shown;
    DrawList next;
    RecordFrame(shown);
    int changes = 0;
    for (int frame = 0; frame < kSeconds * Driver::kFramesPerSecond; ++frame) {
        driver.RunFrames(1);
        RecordFrame(next);
        // Compares the recorded draw commands, not pixels. After the swap, `shown` holds the frame
        // just recorded, so each frame is compared with its direct predecessor.
        changes += next.Commands() != shown.Commands();
        std::swap(shown, next);
    }
    // At most 12 changed frames in the three seconds pass as rest. A countdown changes about 3
    // times in that span, while an animation that runs on every frame goes far over the limit.
    return changes <= 4 * kSeconds;
}

/// The town with the most plots, every town open and the tutorial over; none paid.
int LargestTown() {
    // An equal count does not replace the town already found, so the first of the largest wins.
    const std::vector<CityBuilderMap>& maps = CityMaps::Get().maps;
    int largest = 0;
    for (int i = 0; i < std::ssize(maps); ++i) {
        if (maps[i].plots.size() > maps[largest].plots.size()) largest = i;
    }
    return largest;
}

// Callers run this before StartInLobby. Without it EnterTown would throw for a town that is still
// locked.
void OpenEveryTown() {
    platform::Preferences::SetInt(CityMapSave::kTutorialKey, 1);
    for (const CityBuilderMap& map : CityMaps::Get().maps) CityMapSave::Unlock(map);
}

// The manager can exist while the loading is still going on, so its presence alone is not enough.
bool IsInTown() {
    return CityBuilderManager::Instance() && !GameManager::Instance()->IsLevelLoading() && !IsLoading();
}

void EnterTown(Driver& driver, int index) {
    if (!CityBuilderMapManager::Instance().LoadMap(index)) throw DriverError("the town is locked");
    if (!driver.WaitUntil(IsInTown, 10)) throw DriverError("the town did not load");
}

void LeaveTown(Driver& driver) {
    CityBuilderMapManager::Instance().ReturnToMenu();
    Await(driver, GameState::LOBBY);
}

} // namespace

Json DrawLargestTown() {
    return WithDriver([](Driver& driver) {
        OpenEveryTown();
        StartInLobby(driver, {.level = 20});
        EnterTown(driver, LargestTown());
        driver.Wait(1);
        // A finger that sweeps the view from side to side.
        platform::FeedTouchDown(1, {100, 600});
        int frame = 0;
        Json cost = MeasureFrames(driver, [&] {
            // Sweeps x between 100 and 440; one sweep there and back takes about 63 frames, as the
            // sine's half wave is 3.14 / 0.05. Frame 0 gives x = 100, the point where the finger
            // went down, so the view does not jump at the start.
            const float x = 100 + 340 * std::abs(std::sin(static_cast<float>(frame++) * 0.05f));
            platform::FeedTouchMove(1, {x, 600});
        });
        platform::FeedTouchUp(1, {100, 600});
        return cost;
    });
}

Json EnterTowns() {
    return WithDriver([](Driver& driver) {
        OpenEveryTown();
        StartInLobby(driver, {.level = 20});
        // Only frames during a level load count, so the second spent in each town leaves the
        // result alone.
        const SlowestFrame slowest([] { return GameManager::Instance()->IsLevelLoading(); });
        for (int i = 0; i < std::ssize(CityMaps::Get().maps); ++i) {
            EnterTown(driver, i);
            driver.Wait(1);
            LeaveTown(driver);
        }
        return slowest.Result();
    });
}

Json VisitTowns() {
    return WithDriver([](Driver& driver) {
        OpenEveryTown();
        StartInLobby(driver, {.level = 20});
        Screen screen;
        // The system holds the screen by reference, so the screen has to live as long as frames
        // run. Drawing one frame in 20 is enough to bring in the pictures of each town during the
        // wait of 2.
        AddSystem(Phase::Layout, [&] {
            if (Time::Frame() % 20 == 0) screen.display.Update();
        });
        for (int i = 0; i < std::ssize(CityMaps::Get().maps); ++i) {
            EnterTown(driver, i);
            driver.Wait(2);
            LeaveTown(driver);
        }
        return Json::Object().Set("residentMiB", ResidentMiB());
    });
}

Json PlayLargestLevel() {
    return WithDriver([](Driver& driver) {
        const Place place = LargestLevel();
        PlayUpTo(driver, place);
        const double gameStart = Time::UnscaledElapsed();
        const double wallStart = WallMs();
        Solve(driver);
        // Game seconds against wall milliseconds, hence the factor of 1000: 90 game seconds played
        // in 1500 ms give 60 times real time.
        const double speed = (Time::UnscaledElapsed() - gameStart) * 1000 / (WallMs() - wallStart);
        return Json::Object().Set("level", place.level).Set("timesRealTime", speed);
    });
}

Json DrawLargestLevel() {
    return WithDriver([](Driver& driver) {
        PlayUpTo(driver, LargestLevel());
        return MeasureFrames(driver);
    });
}

Json DrawFullLobby() {
    return WithDriver([](Driver& driver) {
        StartInLobby(driver, {.level = kFullLobbyLevel});
        return MeasureFrames(driver);
    });
}

Json DrawStages(int count) {
    return WithDriver([&](Driver& driver) {
        Screen screen;
        StartBeforeLargestLevel(driver, count);
        // Three frames a second bring in every picture, in a twentieth of the time.
        AddSystem(Phase::Layout, [&] {
            if (Time::Frame() % 20 == 0) screen.display.Update();
        });
        for (int stage = 0; stage < count; ++stage) PlayStage(driver);
        // Read after the last PlayStage, which ends in the lobby, so no level is running at that
        // moment.
        return Json::Object().Set("residentMiB", ResidentMiB());
    });
}

Json LoadStages(int count) {
    return WithDriver([&](Driver& driver) {
        StartBeforeLargestLevel(driver, count);
        const SlowestFrame slowest([] { return GameManager::Instance()->IsLevelLoading(); });
        for (int stage = 0; stage < count; ++stage) PlayStage(driver);
        return slowest.Result();
    });
}

Json DrawArena() {
    return WithDriver([](Driver& driver) {
        StartInLobby(driver, {});
        // The lobby's layers are switched off so that they do not add to the cost of the arena's
        // frames.
        for (const ScreenLayer layer : {ScreenLayer::Lobby, ScreenLayer::TabBar})
            LayerRoot(layer).SetActive(false);
        // Has to exist before LoadScene, or the first part of the load would go unmeasured.
        const SlowestFrame loading([] { return CharacterArena::Instance() == nullptr; });
        GameManager::Instance()->LoadScene(CharacterArena::kSceneKey);
        driver.WaitUntil([] { return CharacterArena::Instance() != nullptr; }, 10);
        // SlowestFrame takes a frame's time at the start of the next one. This extra frame lets it
        // take in the one in which the arena appeared.
        driver.RunFrames(1);
        const Json load = loading.Result();
        CharacterArena& arena = *CharacterArena::Instance();
        const Role roles[] = {Role::Police, Role::Sword, Role::Bat,     Role::Pistol, Role::Daddy,
                              Role::Mommy,  Role::Baby,  Role::Grandpa, Role::Sister};
        // Each walks to and fro across the room, so that all ten move while the frames are drawn.
        std::vector<std::pair<Character*, Vec3>> walkers{
            {static_cast<Character*>(&arena.Player()), Vec3(0, 0, 5)}};
        for (int i = 0; i < 9; ++i) {
            // The nine spread from x = -5 to 4.6, in two rows. Each crosses to the mirrored x on
            // the other side: figure 1 goes from (-3.8, 4.5) to (3.8, -4.5).
            const float x = -5 + 1.2f * static_cast<float>(i);
            Character& figure = arena.Spawn(roles[i], {x, 0, i % 2 ? 4.5f : -3.5f});
            figure.SetCanKill(true);
            walkers.emplace_back(&figure, Vec3(-x, 0, i % 2 ? -4.5f : 4.5f));
        }
        for (auto& [figure, to] : walkers) arena.RunTo(*figure, to);
        // Gives the figures time to get going before the first measured frame.
        driver.Wait(0.5);
        return MeasureFrames(driver).Set("loadWallMs", load["wallMs"]).Set("loadCpuMs", load["cpuMs"]);
    });
}

Json OpenScreen(const GalleryEntry::Definition& entry) {
    return WithDriver([&](Driver& driver) {
        StartInLobby(driver, entry);
        // Every frame counts here, from the opening to the end of the settling time.
        const SlowestFrame slowest([] { return true; });
        if (entry.open) entry.open(driver);
        driver.Wait(entry.settle);
        // Taken before ComesToRest runs more frames, so that those do not enter the slowest frame.
        Json result = slowest.Result();
        return result.Set("rests", ComesToRest(driver));
    });
}

} // namespace bench
