// Measures the game against its budgets and prints the table. See docs/performance.md.

#include <algorithm>
#include <map>

#include "driven.h"
#include "figures.h"
#include "navigation.h"
#include "process.h"
#include "round.h"
#include "solid_scene.h"
#include "windowed.h"

namespace bench {
namespace {

using engine::Json;

constexpr int kStages = 20;
constexpr double kLongestFrameMs = 16;

// Rows that missed their budget so far; main turns a count above zero into a failing exit status.
int misses = 0;

// Prints one line of the table and counts a miss. The flush shows each row as soon as it is
// measured, since the next measurement may take long.
void Row(const std::string& what, const std::string& measured, const std::string& budget, bool met) {
    fmt::print("| {:<34} | {:<52} | {:<24} | {:<6} |\n", what, measured, budget, met ? "met" : "MISSED");
    std::fflush(stdout);
    misses += !met;
}

// Starts a fresh floor program and waits until it has measured itself. The first line only
// announces the first frame, so it is read and dropped; the second holds the figures. The process
// ends with the local object, so it doesn't run beside the measurement that follows.
Json MeasureFloor() {
    Process floor({BesideProgram("quarterturn-bench-floor")});
    floor.ReadLine();
    return Json::Parse(floor.ReadLine());
}

std::string DescribeFrame(const Json& frame) {
    return fmt::format("{:.1f} ms ({:.1f} ms of processor)", frame["wallMs"].Float(), frame["cpuMs"].Float());
}

// The verdict uses the unrounded speed, here and in the other rows, so 59.6 is printed as 60 x and
// still misses.
void Play() {
    const Json play = PlayLargestLevel();
    const float speed = play["timesRealTime"].Float();
    Row(fmt::format("level {} in play, not drawn", play["level"].Int()),
        fmt::format("{:.0f} x real time", speed), "60 x", speed >= 60);
}

void Draw() {
    const float floorMs = MeasureFloor()["frameMs"].Float();
    // Both limits must hold. With a floor of 2 ms, a frame of 7.9 ms in 40 calls is met, while 8.1
    // ms, or 41 calls at any speed, is missed.
    const auto report = [&](const std::string& what, const Json& cost) {
        const float ms = cost["frameMs"].Float();
        const int calls = cost["drawCalls"].Int();
        Row("a drawn frame: " + what,
            fmt::format("{:.1f} x the floor ({:.1f} / {:.1f} ms), {} calls", ms / floorMs, ms, floorMs,
                        calls),
            "4 x, 40 calls", ms <= 4 * floorMs && calls <= 40);
    };
    report("largest level", DrawLargestLevel());
    report("full lobby", DrawFullLobby());
    // Against a floor measured just before, as the machine's load may have changed meanwhile.
    const float townFloorMs = MeasureFloor()["frameMs"].Float();
    // Only the ratio of frame times decides this row. The calls, main time and smoothing are
    // printed to help explain a miss, without limits of their own.
    const Json town = DrawPanningTown();
    const float ms = town["frameMs"].Float();
    Row(fmt::format("a drawn frame: 3D town, {:.1f}k triangles", town["triangles"].Int() / 1000.0),
        fmt::format("{:.1f} x the floor ({:.1f} / {:.1f} ms), {} calls, {:.1f} ms main; smoothing {:.1f} ms "
                    "({:.1f} ms of processor)",
                    ms / townFloorMs, ms, townFloorMs, town["drawCalls"].Int(), town["cpuMs"].Float(),
                    town["smoothingMs"].Float(), town["smoothingProcessorMs"].Float()),
        "3 x", ms <= 3 * townFloorMs);
}

void Start() {
    const double floorMs = FloorFirstFrameMs();
    const double ms = GameFirstFrameMs();
    Row("time to the first frame",
        fmt::format("{:.2f} x the floor ({:.0f} / {:.0f} ms)", ms / floorMs, ms, floorMs), "2 x",
        ms <= 2 * floorMs);
}

// Takes the floor's resident memory away, so that what a bare window needs on this machine isn't
// charged to the game. With a floor of 60 MiB, the game may hold 140 MiB after the stages.
void Memory() {
    const float floorMiB = MeasureFloor()["residentMiB"].Float();
    const float more = DrawStages(kStages)["residentMiB"].Float() - floorMiB;
    Row(fmt::format("memory after {} stages", kStages),
        fmt::format("{:.0f} MiB above the floor's {:.0f}", more, floorMiB), "80 MiB", more <= 80);
}

// Wall time is held to the limit, as it is what a player would notice; the processor time beside
// it hints whether the frame was working or waiting.
void Load() {
    const Json frame = LoadStages(kStages);
    Row("slowest frame of a level load", DescribeFrame(frame), "16 ms",
        frame["wallMs"].Float() <= kLongestFrameMs);
}

void Screens() {
    // Sorted from slowest to fastest. A multimap keeps screens with equal times, which a map would
    // drop, and its size is then the number of screens opened.
    std::multimap<float, std::pair<std::string, Json>, std::greater<>> byTime;
    std::vector<std::string> restless;
    for (const auto& entry : game::GalleryEntry::All()) {
        const Json result = OpenScreen(entry);
        byTime.emplace(result["wallMs"].Float(), std::pair(entry.name, result));
        if (!result["rests"].Bool()) restless.push_back(entry.name);
    }
    // The slowest, and any other that misses.
    for (const auto& [ms, screen] : byTime) {
        // The order allows stopping at the first screen that neither misses nor ties with the
        // slowest. Times of 22, 17 and 9 ms give rows for 22 and 17; times of 12 and 9 ms give one
        // row, for 12, so the table shows the slowest even when all are within budget.
        if (ms <= kLongestFrameMs && ms < byTime.begin()->first) break;
        Row("opening " + screen.first, DescribeFrame(screen.second), "16 ms", ms <= kLongestFrameMs);
    }
    // Goes to standard error to keep the table on standard output whole. A screen that never rests
    // is listed here but isn't counted as a miss.
    fmt::print(stderr, "Of {} screens, these keep moving when left alone: {}\n", byTime.size(),
               fmt::join(restless, " "));
}

void Idle() {
    for (const auto& [where, frames, percent] : MeasureIdling()) {
        // Each countdown in view changes once a second.
        const double mostFrames = where == "lobby" || where == "level" ? 3 : 0;
        Row("left alone: " + where,
            fmt::format("{:.1f} frames a second, {:.1f} % of a core", frames, percent),
            mostFrames > 0 ? "countdowns only, 3 %" : "no frame, 3 %", frames <= mostFrames && percent < 3);
    }
}

// The mesh is judged by its slowest frame, not by its total: 200 ms spread over 40 frames is fine,
// but one frame of 17 ms is a miss.
void Navigation() {
    const Json mesh = BuildTownMesh();
    const float slowest = mesh["slowestFrameMs"].Float();
    Row("a town's navigation mesh, 80 m square",
        fmt::format("{:.1f} ms a frame at most; {} tiles, {} polygons, {:.0f} ms over {} frames", slowest,
                    mesh["tiles"].Int(), mesh["polygons"].Int(), mesh["totalMs"].Float(),
                    mesh["frames"].Int()),
        "16 ms", slowest <= kLongestFrameMs);
    const Json agents = StepTownAgents();
    const float step = agents["slowestStepMs"].Float();
    Row("20 agents walking the town",
        fmt::format("{:.3f} ms a physics step at most, {:.3f} ms on average", step,
                    agents["meanStepMs"].Float()),
        "1 ms", step <= 1);
}

// Both rows are judged by the slowest step or frame, so a good average can't hide a single spike
// above 1 ms.
void Figures() {
    const Json figures = StepFigures();
    const float step = figures["slowestStepMs"].Float();
    Row("10 controllers and a ragdoll",
        fmt::format("{:.3f} ms a physics step at most, {:.3f} ms on average", step,
                    figures["meanStepMs"].Float()),
        "1 ms", step <= 1);
    const Json fans = RebuildFans();
    const float frame = fans["slowestFrameMs"].Float();
    Row("ten 50-ray view cones, not drawn",
        fmt::format("{:.3f} ms a frame at most, {:.3f} on average, {:.3f} of it rebuilding", frame,
                    fans["meanFrameMs"].Float(), fans["rebuildMs"].Float()),
        "1 ms", frame <= 1);
}

// One run of DrawArena gives two rows, the steady frame and the slowest loading frame. The floor
// is measured first, close in time to the drawing it is compared with.
void Arena() {
    const float floorMs = MeasureFloor()["frameMs"].Float();
    const Json drawn = DrawArena();
    const float ms = drawn["frameMs"].Float();
    Row("a drawn frame: arena, ten figures",
        fmt::format("{:.1f} x the floor ({:.1f} / {:.1f} ms), {} calls, {:.1f} ms main", ms / floorMs, ms,
                    floorMs, drawn["drawCalls"].Int(), drawn["cpuMs"].Float()),
        "3 x", ms <= 3 * floorMs);
    const float load = drawn["loadWallMs"].Float();
    Row("slowest frame of loading the arena",
        fmt::format("{:.1f} ms ({:.1f} ms of processor)", load, drawn["loadCpuMs"].Float()), "16 ms",
        load <= kLongestFrameMs);
    const Json cones = ArenaCones();
    const float frame = cones["slowestFrameMs"].Float();
    Row("the arena's ten cones, not drawn",
        fmt::format("{:.3f} ms a frame at most, {:.3f} on average", frame, cones["meanFrameMs"].Float()),
        "1 ms", frame <= 1);
}

void Round() {
    const float floorMs = MeasureFloor()["frameMs"].Float();
    const Json drawn = DrawRounds();
    const float ms = drawn["frameMs"].Float();
    Row(fmt::format("a drawn frame: arena {} in play", drawn["level"].Int()),
        fmt::format("{:.1f} x the floor ({:.1f} / {:.1f} ms), {} calls, {:.1f} ms main", ms / floorMs, ms,
                    floorMs, drawn["drawCalls"].Int(), drawn["cpuMs"].Float()),
        "3 x", ms <= 3 * floorMs);
    const float load = drawn["loadWallMs"].Float();
    const float atOnce = drawn["atOnceWallMs"].Float();
    // Both ways in must keep to the limit: the usual load and the one tapped at once. They may
    // name different arenas, since each is the slowest of its own kind.
    Row(fmt::format("slowest frame of loading arena {}", drawn["loadLevel"].Int()),
        fmt::format("{:.1f} ms ({:.1f} ms of processor); tapped at once {:.1f} ms ({})", load,
                    drawn["loadCpuMs"].Float(), atOnce, drawn["atOnceLevel"].Int()),
        "16 ms", load <= kLongestFrameMs && atOnce <= kLongestFrameMs);
    const Json played = PlayRounds();
    const float speed = played["timesRealTime"].Float();
    // Counts the rounds of all arenas and seeds, not just those of the arena named in the row. One
    // lost round out of ten therefore misses the budget, however fast the play was.
    const bool allWon = played["won"].Int() == played["played"].Int();
    Row(fmt::format("arena {} played by the bot", played["level"].Int()),
        fmt::format("{:.0f} x real time, median of {} ({:.0f} to {:.0f}); {} of {} rounds won", speed,
                    played["seeds"].Int(), played["slowest"].Float(), played["fastest"].Float(),
                    played["won"].Int(), played["played"].Int()),
        "60 x, every round won", speed >= 60 && allWon);
    const Json paused = PauseRound();
    const int frames = paused["framesDrawn"].Int();
    Row("a paused round, left alone",
        fmt::format("{} frames drawn in {:.0f} s", frames, paused["seconds"].Float()), "no frame",
        frames == 0);
}

// Measures the floor twice, once for the frame time and again for the memory, so that each is
// taken shortly before the figure it is compared with.
void City() {
    const float floorMs = MeasureFloor()["frameMs"].Float();
    const Json draw = DrawLargestTown();
    const float ms = draw["frameMs"].Float();
    Row("a drawn frame: largest town, panned",
        fmt::format("{:.1f} x the floor ({:.1f} / {:.1f} ms), {} calls, {:.1f} ms main", ms / floorMs, ms,
                    floorMs, draw["drawCalls"].Int(), draw["cpuMs"].Float()),
        "3 x", ms <= 3 * floorMs);
    const Json enter = EnterTowns();
    Row("slowest frame of entering a town", DescribeFrame(enter), "16 ms",
        enter["wallMs"].Float() <= kLongestFrameMs);
    const float floorMiB = MeasureFloor()["residentMiB"].Float();
    const float more = VisitTowns()["residentMiB"].Float() - floorMiB;
    Row("memory in the lobby after every town",
        fmt::format("{:.0f} MiB above the floor's {:.0f}", more, floorMiB), "80 MiB", more <= 80);
}

// The one list of groups: it gives the accepted arguments, the usage text and the order of the
// run. A new group needs only an entry here.
constexpr std::pair<std::string_view, void (*)()> kGroups[] = {
    {"play", Play},       {"draw", Draw},       {"start", Start}, {"memory", Memory},
    {"load", Load},       {"screens", Screens}, {"idle", Idle},   {"navigation", Navigation},
    {"figures", Figures}, {"city", City},       {"arena", Arena}, {"round", Round}};

} // namespace
} // namespace bench

int main(int argc, char** argv) {
    using namespace bench;
    const std::vector<std::string_view> asked(argv + 1, argv + argc);
    const auto isKnown = [](std::string_view name) {
        return std::ranges::any_of(kGroups, [&](const auto& group) { return group.first == name; });
    };
    // One unknown name stops the program before anything is measured, so a typing error doesn't
    // cost a long run. With no names the check passes and every group runs.
    if (!std::ranges::all_of(asked, isKnown)) {
        fmt::print(stderr, "Usage: quarterturn-bench");
        for (const auto& group : kGroups) fmt::print(stderr, " [{}]", group.first);
        fmt::print(stderr, "\n");
        return EXIT_FAILURE;
    }

    fmt::print("| {:<34} | {:<52} | {:<24} | {:<6} |\n|---|---|---|---|\n", "what", "measured", "budget", "");
    for (const auto& [name, measure] : kGroups) {
        // Groups run in the order of the table, whatever the order of the arguments, and a name
        // given twice still runs once.
        if (!asked.empty() && std::ranges::count(asked, name) == 0) continue;
        try {
            measure();
        } catch (const std::exception& fault) {
            // A measurement that throws becomes a missed row with the fault as its text, and the
            // other groups still run. Rows that the group printed before the fault stay in the
            // table.
            Row(std::string(name), fault.what(), "", false);
        }
    }
    return misses == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
