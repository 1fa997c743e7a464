// Tries to break the game. See docs/soak.md.

#include <CLI/CLI.hpp>

#include "soak/checks.h"

// Turns the command line into one soak run. Exactly one subcommand must be named; its callback
// runs during the parse, does the whole job and leaves its verdict in `passed`. Options are
// written straight into the option structs, which the callbacks capture by reference and so read
// after parsing. The exit status reports success only if the chosen check returned true.
int main(int argc, char** argv) {
    using namespace game::soak;
    CLI::App app("Tries to break Quarter Turn. QUARTERTURN_JOBS limits the processes.", "quarterturn-soak");
    // Set before any subcommand is added, because a subcommand copies its parent's option defaults
    // when it is created. Added earlier, it would not show its default values in the help.
    app.require_subcommand(1)->option_defaults()->always_capture_default();
    bool passed = false;

    PlayOptions play;
    CLI::App* command = app.add_subcommand("play", "Random taps, clock jumps and failing services");
    command->add_option("--seed", play.seed, "Of the first run");
    command->add_option("--runs", play.runs)->check(CLI::PositiveNumber);
    command->add_option("--minutes", play.minutes, "Of game time, for each run")->check(CLI::PositiveNumber);
    command->callback([&] { passed = PlayAtRandom(play); });

    int loads = 200;
    command = app.add_subcommand("growth", "Counts what is alive over many level loads");
    command->add_option("--loads", loads)->check(CLI::Range(30, 100'000));
    command->callback([&] { passed = WatchForGrowth(loads); });

    KillOptions kills;
    command = app.add_subcommand("kills", "Kills the game, and checks what the next start finds");
    command->add_option("--seed", kills.seed, "Of the first save");
    command->add_option("--count", kills.count)->check(CLI::PositiveNumber);
    command->callback([&] { passed = KillAtRandom(kills); });

    BadDataOptions badData;
    command = app.add_subcommand("bad-data", "Spoils each stored key, remote value and file");
    command->add_option("--seed", badData.seed, "Of the play that makes the save");
    command->add_option("--together", badData.together, "Values spoiled in one run")
        ->check(CLI::PositiveNumber);
    command->add_option("--only", badData.only, "The cases with this in their names");
    command->callback([&] { passed = FeedBadData(badData); });

    // On a bad option, or for the help, this macro returns from `main` with the parser's own exit
    // code, so the next line is reached only after a callback has run.
    CLI11_PARSE(app, argc, argv);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
