/*
 * Draws up the list of damages, one entry for each run. Spoiled stored values come first, then odd
 * remote values for each key found in the game's sources, then files cut short. The first two
 * kinds are filtered by name, shuffled and joined into groups, while each cut stays a run of its
 * own.
 */
#include "soak/damages.h"

#include "platform/storage/files.h"
#include "soak/spoils.h"
#include "soak/trials.h"

namespace game::soak {
namespace {

namespace fs = std::filesystem;

// Zero, a negative number and both ends of a 32-bit int.
constexpr const char* kRemoteValues[] = {"0", "-1", "-2147483648", "2147483647"};

/// The first argument of every call such as `GetIntConfig("max_lives", 5)`.
std::set<std::string> RemoteKeysInSources() {
    constexpr std::string_view kCall = "Config(\"";
    std::set<std::string> keys;
    for (const auto& file : fs::recursive_directory_iterator(OutputPath("../game-sources"))) {
        const std::string text = platform::ReadWholeFile(file.path(), 1 << 20).value_or("");
        // A plain text search, so it matches whatever function name ends in Config, as long as a
        // literal follows the bracket directly. The set drops repeated keys.
        for (size_t at = text.find(kCall); at != text.npos; at = text.find(kCall, at)) {
            at += kCall.size();
            keys.insert(text.substr(at, text.find('"', at) - at));
        }
    }
    return keys;
}

/// Joins single damages into runs of at most `together`.
void AddInGroups(std::vector<Damage>& all, std::vector<Damage> singles, const BadDataOptions& options) {
    std::erase_if(singles,
                  [&](const Damage& single) { return single.name.find(options.only) == single.name.npos; });
    // Seeded anew on each call, so the same seed and the same singles give the same groups.
    Random(options.seed).Shuffle(singles);
    for (size_t i = 0; i < singles.size(); ++i) {
        // With together at 3, seven singles make runs of 3, 3 and 1. The first single always opens
        // a run, so nothing is merged into an entry of an earlier call.
        if (i % options.together == 0) {
            all.push_back(singles[i]);
            continue;
        }
        if (i % options.together == 1) all.back().name += " and others";
        all.back().stored.merge(singles[i].stored);
        all.back().remote.merge(singles[i].remote);
    }
}

} // namespace

std::vector<Damage> ListDamages(const Specimen& specimen, const BadDataOptions& options) {
    std::vector<Damage> all;
    for (const Spoil& spoil : AllSpoils()) {
        std::vector<Damage> singles;
        for (const auto& [key, sound] : specimen.values) {
            // A spoil that does not apply to this value gives nothing, and no damage is listed for
            // the pair.
            if (const auto bad = spoil.apply(sound))
                singles.push_back({.name = fmt::format("{} {}", spoil.name, key), .stored = {{key, *bad}}});
        }
        AddInGroups(all, std::move(singles), options);
    }
    const std::set<std::string> remoteKeys = RemoteKeysInSources();
    for (const char* value : kRemoteValues) {
        std::vector<Damage> singles;
        for (const std::string& key : remoteKeys)
            singles.push_back({.name = fmt::format("remote {} {}", value, key), .remote = {{key, value}}});
        AddInGroups(all, std::move(singles), options);
    }
    int files = 0;
    for (const auto& file : fs::directory_iterator(specimen.folder)) {
        ++files;
        const std::string name = file.path().filename();
        for (const double share : {0.5, 0.0, 0.01, 0.99}) {
            const Damage cut{
                .name = fmt::format("cut {} {}", share, name), .fileToCut = name, .shareLeft = share};
            // When damages are grouped, only the cut to half is kept for each file. With together
            // at 1, all four are.
            if (share == 0.5 || options.together == 1) AddInGroups(all, {cut}, options);
        }
    }
    fmt::print("{} stored keys, {} remote values and {} files make {} runs.\n", specimen.values.size(),
               remoteKeys.size(), files, all.size());
    std::fflush(stdout);
    return all;
}

} // namespace game::soak
