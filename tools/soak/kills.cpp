#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <ctime>

#include "core/player/player_data_manager.h"
#include "core/save/save_progress_helper.h"
#include "core/util/helper.h"
#include "core/util/saturate.h"
#include "core/wallet/profile.h"
#include "drive/game_view.h"
#include "economy/city/city_builder_manager.h"
#include "economy/city/city_builder_map_manager.h"
#include "economy/city/city_map_save.h"
#include "economy/city/city_map_table.h"
#include "economy/lives/lives_helper.h"
#include "economy/rankings/data_reward_leader_board.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/round/arena_layout.h"
#include "modes/character/round/arena_list.h"
#include "modes/character/round/arena_prize.h"
#include "modes/character/round/btn_arena.h"
#include "modes/character/round/character_round.h"
#include "modes/character/round/role_card.h"
#include "platform/services/service_pump.h"
#include "platform/storage/files.h"
#include "platform/storage/save_store.h"
#include "soak/arenas.h"
#include "soak/checks.h"
#include "soak/monkey.h"
#include "soak/saved_state.h"
#include "soak/trials.h"

namespace game::soak {
namespace {

constexpr int kKillsOfOneSave = 12;
/// Seconds of processor time, so that a busy machine plays as much as an idle one.
constexpr float kLongestLife = 0.6f;
constexpr int kStartingLevels[] = {12, 36, 60};
constexpr std::string_view kPendingPurchase = "platform.store.pending";

/// What a run tells the next through shared memory, which outlives the kill.
struct Testament {
    /// Digests of the stores at the end of the last whole frame, and of the frame that is being saved.
    std::atomic<size_t> saved;
    std::atomic<size_t> beingSaved;
    std::atomic<bool> isSaving;
    std::atomic<int64_t> clockTicks;

    /// Set while a run pays into a town's plot: the gold in the wallet and in the town's plots together,
    /// which no kill may change.
    std::atomic<bool> isBuilding;
    std::atomic<int> goldAndPlots;

    /// Set while a run plays an arena round towards its leaderboard: the gold and the number of the round
    /// as it began. The place's gold is paid once or not at all, and with it the mark of the round paid.
    std::atomic<bool> isInArena;
    std::atomic<int> goldBeforeRound;
    std::atomic<int> arenaRound;
    /// Set while a run plays rounds at random: the arenas won and the lives as the last one began.
    std::atomic<bool> isInRound;
    std::atomic<int> arenasWon;
    std::atomic<int> lives;

    // Counts for the report.
    int killsWhileSaving;
    int savesFinished;
    int purchasesRecovered;
    int killsWhileBuilding;
    int killsInArena;
    int arenaPlacesPaid;
    int killsInRounds;
};

/// The kernel's timer interrupts whatever instruction the process has come to.
void KillIn(double seconds, clockid_t clock) {
    sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    const auto nanoseconds = static_cast<long>(seconds * 1e9) + 1;
    const itimerspec when{.it_value = {nanoseconds / 1'000'000'000, nanoseconds % 1'000'000'000}};
    timer_t timer{};
    if (timer_create(clock, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0)
        throw Fault("cannot set a timer");
}

/// Keeps the testament up to date, and chooses the moment of the kill.
class Executioner {
public:
    Executioner(Testament& testament, uint64_t seed) : testament(testament), random(seed) {
        testament.saved = DigestOfStores();
        testament.isSaving = false;
        platform::SetSaveStepHook([this] { OnSaveStep(); });
        // From the end of the first frame, which also saves what was done to start the game.
        platform::AnswerLater([this] {
            platform::PollUntilDone([this] {
                BetweenFrames();
                return false;
            });
        });
    }

private:
    void OnSaveStep() {
        if (testament.isSaving) return;
        testament.beingSaved = DigestOfStores();
        testament.isSaving = true;
        // Left to chance alone, hardly any kill would fall into the saving of something earned or bought.
        const float chance = platform::Preferences::HasKey(kPendingPurchase)              ? 0.6f
                             : platform::SaveStore::Shared().FindStagedFile("backup.dat") ? 0.3f
                                                                                          : 0.02f;
        if (random.Value() < chance) KillIn(std::pow(10.0, random.Range(-4.5f, -2.3f)), CLOCK_MONOTONIC);
    }

    void BetweenFrames() {
        const size_t now = DigestOfStores();
        if (now != (testament.isSaving ? testament.beingSaved : testament.saved))
            throw Fault("what was saved is not the state at the frame's end");
        testament.saved = now;
        testament.isSaving = false;
        testament.clockTicks = Clock::UtcNow().Ticks();
    }

    Testament& testament;
    Random random;
};

int GoldAndPlots() {
    int gold = Profile::GetGold();
    for (const CityBuilderMap& map : CityMapTable::Maps()) {
        for (const int paid : CityMapSave::ReadPaid(map)) gold += paid;
    }
    return gold;
}

/// The gold of a place is paid once or not at all: once the round began and was paid, one prize of the
/// table, won or lost; else nothing. A board opened after the kill pays nothing more.
void CheckArenaPrize(Testament& testament) {
    const int gain = Profile::GetGold() - testament.goldBeforeRound;
    const bool marked = ArenaPrize::CurrentRound() == testament.arenaRound && ArenaPrize::IsPaid();
    const int places = static_cast<int>(PlayerDataManager::DataRewardLeaderBoard().ListRewardGolds.size());
    bool isOnePrize = false;
    for (int rank = 1; rank <= places; ++rank)
        isOnePrize =
            isOnePrize || gain == ArenaPrize::PrizeOf(true, rank) || gain == ArenaPrize::PrizeOf(false, rank);
    if (marked ? !isOnePrize : gain != 0)
        throw Fault("a kill in an arena round left {} gold gained, the round {}", gain,
                    marked ? "paid" : "unpaid");
    if (marked && ArenaPrize::PayPlace(true, 1) != 0) throw Fault("a paid round's place was paid again");
    ++testament.killsInArena;
    testament.arenaPlacesPaid += marked;
}

/// A kill during a round or at its end leaves it won or not, but counted once at most, and takes no life.
void CheckWhatARoundLeft(Testament& testament) {
    const int won = ArenaList::Won();
    if (won < testament.arenasWon || won > SaturatingAdd(testament.arenasWon.load(), 1))
        throw Fault("{} arenas were won as the round began, and {} after the kill",
                    testament.arenasWon.load(), won);
    if (LivesHelper::Lives() < testament.lives)
        throw Fault("a round cost a life: {} as it began, {} after the kill", testament.lives.load(),
                    LivesHelper::Lives());
    ++testament.killsInRounds;
}

void CheckWhatWasLeft(Testament& testament) {
    if (testament.isBuilding) {
        if (GoldAndPlots() != testament.goldAndPlots)
            throw Fault("a kill while a plot was paid lost or made gold");
        ++testament.killsWhileBuilding;
    }
    if (testament.isInArena) CheckArenaPrize(testament);
    const size_t found = DigestOfStores();
    const bool isNewer = testament.isSaving && found == testament.beingSaved;
    if (found != testament.saved && !isNewer) throw Fault("the save is that of no whole frame");
    CheckThatStoresAgree();
    testament.killsWhileSaving += testament.isSaving;
    testament.savesFinished += isNewer;
    testament.purchasesRecovered += platform::Preferences::HasKey(kPendingPurchase);
    // Last, since reading the lives may store them anew.
    if (testament.isInRound) CheckWhatARoundLeft(testament);
}

/// Goes into the first town and holds a plot until the kill comes.
void HoldAPlot(Testament& testament, Script& script, Random& random) {
    if (!CityBuilderMapManager::Instance().LoadMap(0)) return;
    for (int frame = 0; frame < 600 && !(CityBuilderManager::Instance() && !IsLoading()); ++frame)
        script.Do("wait 0.02");
    if (!CityBuilderManager::Instance()) return;
    const Json plots = script.Do("city")["plots"];
    const Json plot = plots[random.Range(0, plots.Size())];
    testament.goldAndPlots = GoldAndPlots();
    testament.isBuilding = true;
    script.Do("touch 1 began {} {}", plot["x"].Double(), plot["y"].Double());
    while (true) script.Do("wait 0.05");
}

/// Plays an arena round to its end and its leaderboard, won or lost at random, until the kill comes.
void PlayAnArena(Testament& testament, Script& script, Random& random) {
    StartNextArena();
    for (int frame = 0; frame < 600; ++frame) {
        const CharacterRound* round = CharacterRound::Instance();
        if (round && round->Card().IsShown() && !IsLoading()) break;
        script.Do("wait 0.02");
    }
    CharacterRound* round = CharacterRound::Instance();
    if (!round || !round->Card().IsShown()) return;
    testament.goldBeforeRound = Profile::GetGold();
    testament.arenaRound = SaturatingAdd(ArenaPrize::CurrentRound(), 1);
    testament.isInArena = true;
    script.Do("touch 5 began 270 480");
    script.Do("touch 5 ended 270 480");
    script.Do("wait {}", random.Range(0.0f, 1.0f));
    CharacterArena& arena = round->Arena();
    if (random.Value() < 0.5f) {
        for (const auto& figure : arena.Figures()) {
            if (figure.character && ArenaLayout::IsHunted(figure.character->GetRole()))
                figure.character->Die(&arena.Player());
        }
    } else {
        while (arena.Player().IsAlive()) arena.Player().Die(nullptr);
    }
    while (true) script.Do("wait 0.05");
}

/// Plays rounds at random, short ones ended every way, until the kill comes during one or at its end.
[[noreturn]] void PlayRounds(Testament& testament, Script& script, Random& random) {
    ArenaPlayer arena(script, random.Next());
    arena.causesTrouble = false;
    arena.beforeEntering = [&] {
        testament.arenasWon = ArenaList::Won();
        testament.lives = LivesHelper::Lives();
        testament.isInRound = true;
    };
    arena.PlayOnAndOn();
}

/// Checks the save that the last run left, then plays until it is killed.
[[noreturn]] void Live(Testament& testament, const DriverOptions& options, const std::string& scriptPath,
                       int life) {
    Random random(options.seed);
    Script script(options, scriptPath);
    if (life == 0) {
        script.Do("set DisplayStage {}", random.Pick(kStartingLevels));
        script.Do("set {} 20000", Helper::GOLD);
    } else {
        CheckWhatWasLeft(testament);
    }
    Executioner executioner(testament, random.Next());
    if (random.Value() < 0.15f) KillIn(random.Range(0.0f, kLongestLife / 4), CLOCK_PROCESS_CPUTIME_ID);
    script.Do("service store approve");
    script.Do("start");
    if (platform::Preferences::HasKey(kPendingPurchase)) throw Fault("a purchase was never delivered");

    testament.isBuilding = false;
    testament.isInArena = false;
    testament.isInRound = false;
    KillIn(random.Range(0.0f, kLongestLife), CLOCK_PROCESS_CPUTIME_ID);
    const float way = random.Value();
    if (way < 0.3f) {
        HoldAPlot(testament, script, random);
    } else if (way < 0.5f) {
        PlayAnArena(testament, script, random);
    } else if (way < 0.7f && ArenaPlayer::IsArenaOpen()) {
        PlayRounds(testament, script, random);
    }
    Monkey monkey(script, random.Next());
    monkey.causesTrouble = false;
    while (true) monkey.Act();
}

std::string KillOneSave(uint64_t seed, int kills, const std::string& folder, const std::string& scriptPath) {
    void* shared =
        mmap(nullptr, sizeof(Testament), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw Fault("cannot share memory");
    Testament& testament = *new (shared) Testament();
    Random random(seed);
    DriverOptions options{.dataFolder = folder};
    testament.clockTicks = options.now.Ticks();

    for (int life = 0; life < kills; ++life) {
        options.seed = random.Next();
        options.now = DateTime::FromTicks(testament.clockTicks).AddHours(random.Range(0, 12));
        const pid_t child = fork();
        if (child < 0) throw Fault("cannot start a process");
        // A fault in the child is reported as any job's is, and ends it with another status.
        if (child == 0) Live(testament, options, scriptPath, life);
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFEXITED(status)) _exit(EXIT_FAILURE);
        if (WTERMSIG(status) != SIGKILL) throw Fault("run {} died: {}", life, strsignal(WTERMSIG(status)));
    }

    options.now = DateTime::FromTicks(testament.clockTicks);
    Script script(options, scriptPath);
    CheckWhatWasLeft(testament);
    script.Do("start");
    Monkey(script, seed).GetBackToALevel();
    script.Finish();
    const int counts[] = {kills,
                          testament.killsWhileSaving,
                          testament.savesFinished,
                          testament.purchasesRecovered,
                          testament.killsWhileBuilding,
                          testament.killsInArena,
                          testament.arenaPlacesPaid,
                          testament.killsInRounds};
    return Json::ArrayOf(counts).Dump();
}

} // namespace

bool KillAtRandom(const KillOptions& options) {
    std::vector<Trial> trials;
    for (int left = options.count; left > 0; left -= kKillsOfOneSave) {
        const uint64_t seed = options.seed + trials.size();
        trials.push_back({fmt::format("kills {}", seed), [=](const auto& folder, const auto& scriptPath) {
                              return KillOneSave(seed, std::min(left, kKillsOfOneSave), folder, scriptPath);
                          }});
    }
    const TrialResults results = RunTrials(trials);
    std::array<int, 8> total{};
    for (const std::string& answer : results.answers) {
        const Json counts = Json::TryParse(answer).value_or(Json());
        for (int i = 0; i < std::ssize(total); ++i) total[i] += counts[i].IntOr(0);
    }
    fmt::print(
        "{} of {} saves failed. The others: {} kills, {} of them in a frame's saving, of which {} kept that "
        "frame; {} left a purchase to be delivered; {} came while a plot was paid; {} in an arena round, "
        "{} of them after its place was paid; {} in rounds played at random.\n",
        results.failures, trials.size(), total[0], total[1], total[2], total[3], total[4], total[5], total[6],
        total[7]);
    return results.failures == 0;
}

} // namespace game::soak
