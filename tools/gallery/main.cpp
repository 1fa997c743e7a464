// Opens every screen at three window sizes, writes the pictures, and fails on what a player would call
// broken.

#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <map>

#include "gallery/gallery.h"

namespace {

using game::GalleryEntry;
using platform::ScreenSize;

// The smallest size has to stay first: --small stops after it, and --quick draws only it.
constexpr ScreenSize kSizes[] = {{540, 960}, {1080, 2400}, {1200, 1600}};

/// One process is one run of the game, so each picture is taken in a child.
pid_t StartExhibit(const GalleryEntry::Definition& entry, ScreenSize size, const std::filesystem::path& stem,
                   bool draw) {
    // Output still in the buffer would be copied into the child and printed twice.
    std::fflush(nullptr);
    if (const pid_t child = fork()) return child;
    const std::string dataFolder = stem.string() + ".data";
    // Clears what an interrupted run may have left, so the game starts without saved state. The
    // folder belongs to one entry at one size, so children running side by side do not share it.
    std::filesystem::remove_all(dataFolder);
    const std::string picture = draw ? stem.string() + ".png" : "";
    const std::vector<std::string> faults = game::Exhibit(entry, size, dataFolder, picture);
    std::filesystem::remove_all(dataFolder);
    for (const std::string& fault : faults) fmt::print("{}: {}\n", stem.filename().string(), fault);
    std::fflush(nullptr);
    // Leaves without running the exit handlers and static destructors copied from the parent. It
    // does not flush either, hence the call before it. The child never returns to the loop in
    // main.
    _exit(faults.empty() ? 0 : 1);
}

} // namespace

int main(int argc, char** argv) {
    std::string folder = "gallery";
    std::vector<std::string> prefixes;
    bool onlySmall = false;
    bool quick = false;
    size_t jobs = 3;
    CLI::App app("Draws every screen of Quarter Turn and checks it.");
    app.add_option("names", prefixes, "Only the entries whose names begin so");
    app.add_option("--out", folder, "Where the pictures go");
    // Zero has to be refused: the loop below would find the number of running children equal to it
    // at once and wait for a child when there is none.
    app.add_option("--jobs", jobs, "How many to draw at once")->check(CLI::PositiveNumber);
    app.add_flag("--small", onlySmall, "Only at 540x960");
    app.add_flag("--quick", quick, "Check every size, but draw only the smallest");
    CLI11_PARSE(app, argc, argv);
    std::filesystem::create_directories(folder);

    std::map<pid_t, std::string> running;
    int passed = 0;
    int failed = 0;
    // Waits for whichever child ends first and frees its place. A status of 0 means a normal exit
    // without faults; exit code 1 and death by a signal both count as failed. Call it only while
    // `running` has entries.
    const auto awaitOne = [&] {
        int status = 0;
        const auto finished = running.extract(wait(&status));
        if (WIFSIGNALED(status)) fmt::print("{}: crashed\n", finished.mapped());
        ++(status == 0 ? passed : failed);
    };
    for (const auto& entry : GalleryEntry::All()) {
        const auto matches = [&](const std::string& prefix) { return entry.name.starts_with(prefix); };
        // No prefixes means every entry. They are tested for separately because none_of is true
        // for an empty list and would skip everything.
        if (!prefixes.empty() && std::none_of(prefixes.begin(), prefixes.end(), matches)) continue;
        for (const ScreenSize size : kSizes) {
            // With three jobs, the fourth picture waits here until one of the first three is
            // finished.
            if (running.size() == jobs) awaitOne();
            const std::string name = fmt::format("{}-{}x{}", entry.name, size.width, size.height);
            const bool draw = !quick || size == kSizes[0];
            running[StartExhibit(entry, size, std::filesystem::path(folder) / name, draw)] = name;
            if (onlySmall) break;
        }
    }
    while (!running.empty()) awaitOne();

    fmt::print("{} good and {} faulty pictures in {}\n", passed, failed, folder);
    // A run that checked nothing fails as well, so a mistyped name does not look like success.
    return failed == 0 && passed > 0 ? 0 : 1;
}
