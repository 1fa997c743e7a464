// Plays the character mode's arenas with scripted players of a person's pace and prints how often each wins.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "drive/jobs.h"
#include "rounds/round_player.h"

namespace rounds {
namespace {

using game::Job;
using game::JobResult;

// One cell of the table: one player's rounds in one arena. Rounds that failed to run go to
// `faults` and count in neither `won` nor `played`.
struct Tally {
    int won = 0;
    int played = 0;
    std::vector<float> shares;
    std::vector<std::string> faults;
};

// Sorts its own copy. With an even count it takes the upper of the two middle values: 0.2, 0.4,
// 0.6 and 0.8 give index 2, so "0.60"; with no won round it gives "-".
std::string Median(std::vector<float> shares) {
    if (shares.empty()) return "-";
    std::ranges::sort(shares);
    return fmt::format("{:.2f}", shares[shares.size() / 2]);
}

int Curve(int stage, int seeds, const std::vector<int>& asked, const std::vector<std::string>& players,
          bool each) {
    std::vector<int> levels;
    // Rows follow the list's order, not the command line's; a level the list lacks adds no row.
    for (const int level : ArenaLevels())
        if (asked.empty() || std::ranges::count(asked, level) > 0) levels.push_back(level);
    std::vector<Style> styles;
    // With no names given, only the bot is left out; names given choose exactly the styles they
    // match.
    for (const Style& style : kStyles)
        if (players.empty() ? !style.bot : std::ranges::count(players, style.name) > 0)
            styles.push_back(style);
    std::vector<Job> jobs;
    const std::vector<int> all = ArenaLevels();
    for (const int level : levels) {
        const int place = static_cast<int>(std::ranges::find(all, level) - all.begin());
        for (const Style& style : styles) {
            for (int seed = 1; seed <= seeds; ++seed) {
                // Captures by copy, because the job runs after the loop's variables are gone.
                jobs.push_back([=](const std::string& folder) {
                    const Outcome outcome =
                        PlayRound(place, style, static_cast<uint64_t>(seed), stage, folder);
                    // Read back by the sscanf below, so both must keep the same order: a round won
                    // at 0.42 of its clock travels as "1 0.42".
                    return fmt::format("{} {}", outcome.won ? 1 : 0, outcome.clockShare);
                });
            }
        }
    }
    const std::vector<JobResult> results = game::RunJobs(jobs);
    // One iterator walks the results while the loops below nest as the ones above did: level,
    // player, seed. Changing one nest alone would credit rounds to the wrong cell.
    auto result = results.begin();
    fmt::print("Stage {}, {} seeds: wins of {} and the median share of the clock that a won round took\n\n",
               stage, seeds, seeds);
    std::string head = "| arena |";
    std::string rule = "|---|";
    for (const Style& style : styles) {
        head += fmt::format(" {} |", style.name);
        rule += "---|";
    }
    fmt::print("{}\n{}\n", head, rule);
    bool succeeded = true;
    for (const int level : levels) {
        std::string row = fmt::format("| {} |", level);
        for (const Style& style : styles) {
            Tally tally;
            // The step advances `result` too, so the `continue` after a failed round still moves
            // on to the next one.
            for (int seed = 1; seed <= seeds; ++seed, ++result) {
                if (!result->succeeded) {
                    tally.faults.push_back(result->text);
                    continue;
                }
                int won = 0;
                float share = 0;
                std::sscanf(result->text.c_str(), "%d %f", &won, &share);
                ++tally.played;
                if (each) fmt::print("Level{} {} seed {}: {}\n", level, style.name, seed, result->text);
                tally.won += won;
                if (won) tally.shares.push_back(share);
            }
            row += fmt::format(" {}/{} ({}) |", tally.won, tally.played, Median(tally.shares));
            for (const std::string& fault : tally.faults)
                fmt::print(stderr, "Level{} {}: {}\n", level, style.name, fault);
            // A lost round is an ordinary result; only a round that failed to run makes the exit
            // code 1.
            succeeded = succeeded && tally.faults.empty();
        }
        fmt::print("{}\n", row);
    }
    return succeeded ? 0 : 1;
}

} // namespace
} // namespace rounds

int main(int argc, char** argv) {
    CLI::App app(
        "Plays the arenas with scripted players: a beginner, a careful player and one who does nothing");
    int stage = 31;
    int seeds = 10;
    app.add_option("--stage", stage, "the level the player has reached (the stage sets the figures' pace)");
    app.add_option("--seeds", seeds, "rounds of each arena for each player");
    game::AddCommonOptions(app);
    std::vector<int> levels;
    std::vector<std::string> players;
    app.add_option("--player", players,
                   "only these players: beginner, careful, idle, or bot (the driver's solve)");
    app.add_option("levels", levels, "only these arenas, by level number");
    bool each = false;
    app.add_flag("--each", each, "prints every round: won (1 or 0) and the share of the clock it took");
    // Returns from main itself on a bad option or --help, so nothing is played then.
    CLI11_PARSE(app, argc, argv);
    return rounds::Curve(stage, seeds, levels, players, each);
}
