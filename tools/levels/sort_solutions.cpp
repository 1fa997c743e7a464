/*
 * Computes the solution of a sorting level and splices it into the level's text. WriteSortSolution
 * picks the solver by the file's mode: hex levels are played out greedily, chain levels are
 * searched breadth first through LegalMoves and Moved. Both solvers return a JSON array of steps,
 * and an exception on the way leaves the file untouched, as writing comes last.
 */
#include "levels/sort_solutions.h"

#include <algorithm>
#include <deque>
#include <set>

#include "engine/assets/json.h"
#include "levels/level_folder.h"
#include "levels/text_file.h"
#include "modes/chain_sort/chain_level.h"
#include "modes/hex_sort/hex_level.h"

namespace levels {
namespace {

using namespace game;

/// Fills the free hole with a screw of its colour, or with any misplaced one when none is left.
Json SolveHex(std::vector<HexLevel::Hole> holes) {
    using Hole = HexLevel::Hole;
    const auto isMisplaced = [](const Hole& hole) { return hole.screw && hole.screw != hole.color; };
    Json steps = Json::Array();
    while (std::ranges::any_of(holes, isMisplaced)) {
        // There has to be a free hole, and each step moves it: with hole 0 red and free, hole 1
        // blue holding red and hole 2 green holding blue, the steps are 1, 2.
        Hole& empty = *std::ranges::find_if(holes, [](const Hole& hole) { return !hole.screw; });
        auto from = std::ranges::find_if(
            holes, [&](const Hole& hole) { return isMisplaced(hole) && hole.screw == empty.color; });
        if (from == holes.end()) from = std::ranges::find_if(holes, isMisplaced);
        std::swap(from->screw, empty.screw);
        steps.Add(static_cast<int>(from - holes.begin()));
    }
    return steps;
}

/// Each chain's colours, from its anchor down.
using Chains = std::vector<std::vector<std::string_view>>;

bool IsSorted(const Chains& chains) {
    return std::ranges::all_of(
        chains, [](const auto& chain) { return std::ranges::count(chain, chain[0]) == std::ssize(chain); });
}

std::vector<ChainLevel::Move> LegalMoves(const Chains& chains) {
    std::vector<ChainLevel::Move> moves;
    for (int from = 0; from < std::ssize(chains); ++from) {
        for (int link = 1; link < std::ssize(chains[from]); ++link) {
            // A run of one colour is taken from its top: in red, blue, blue, green the links 1 and
            // 3 can move, but not 2.
            if (link > 1 && chains[from][link] == chains[from][link - 1]) continue;
            for (int to = 0; to < std::ssize(chains); ++to) {
                if (to != from && chains[to].back() == chains[from][link]) moves.push_back({from, link, to});
            }
        }
    }
    return moves;
}

Chains Moved(Chains chains, const ChainLevel::Move& move) {
    auto& from = chains[move.from];
    auto& to = chains[move.to];
    to.insert(to.end(), from.begin() + move.link, from.end());
    from.resize(move.link);
    // The anchor does not count as a link.
    if (std::ssize(to) - 1 > ChainLevel::kMostLinks)
        throw std::runtime_error("a chain can grow out of the view");
    return chains;
}

/// A shortest solution. It visits every position that a player can reach, wrong turns included.
Json SolveChains(const ChainLevel& level) {
    Chains start;
    for (const ChainLevel::Chain& chain : level.chains) {
        auto& colors = start.emplace_back();
        for (const layout::NamedColor& node : chain) colors.push_back(node.name);
    }
    Json solution;
    std::set<Chains> seen{start};
    for (std::deque<std::pair<Chains, Json>> open{{start, Json::Array()}}; !open.empty(); open.pop_front()) {
        // These references stay valid while the loop appends, as a deque's emplace_back does not
        // move its elements.
        const auto& [chains, path] = open.front();
        // Positions leave the queue in order of path length, so the first sorted one has a
        // shortest path. The loop still runs on, so that Moved checks the chain length of every
        // reachable position.
        if (solution.IsNull() && IsSorted(chains)) solution = path;
        for (const ChainLevel::Move& move : LegalMoves(chains)) {
            const Chains next = Moved(chains, move);
            if (seen.insert(next).second)
                open.emplace_back(next,
                                  Json(path).Add(Json::ArrayOf(std::array{move.from, move.link, move.to})));
        }
    }
    if (solution.IsNull()) throw std::runtime_error("the chains cannot be sorted");
    return solution;
}

} // namespace

void WriteSortSolution(int number) {
    const std::string path = LevelPath(number);
    const std::string text = ReadFile(path);
    Json file = Json::Parse(text, path);
    const std::string mode = file["mode"].String();
    if (mode != HexLevel::kMode && mode != ChainLevel::kMode) return;

    const size_t at = text.rfind("\"solution\"");
    // The text from the key on is replaced, so a member after it would be lost.
    if (at == text.npos || file.Members().back().first != "solution")
        file.Fail("\"solution\" must come last");
    file.Set("solution", Json::Array());
    const Json solution =
        mode == HexLevel::kMode ? SolveHex(ParseHexLevel(file).holes) : SolveChains(ParseChainLevel(file));
    // Keeps the text before the key as it was, and supplies the closing brace that was cut off
    // with the old solution.
    WriteFile(path, fmt::format("{}\"solution\": {}\n}}\n", text.substr(0, at), solution.Dump()));
}

} // namespace levels
