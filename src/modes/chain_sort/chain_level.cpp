/*
 * Turns a level's JSON into a ChainLevel and fails on the first thing that breaks the format.
 * ParseChainLevel reads each chain through ReadChain, has CheckColors judge the chains together,
 * and reads the solution last, because the number of chains bounds its moves.
 */
#include "modes/chain_sort/chain_level.h"

#include <algorithm>

#include "engine/assets/json.h"
#include "modes/common/color_letters.h"

namespace game {
namespace {

ChainLevel::Chain ReadChain(const Json& json) {
    json.AllowOnly({"anchor", "links"});
    const std::string anchor = json["anchor"].String();
    const std::string links = json["links"].String();
    if (anchor.size() != 1) json["anchor"].Fail("expected one letter");
    if (std::ssize(links) > ChainLevel::kMostLinks) json["links"].Fail("the chain is too long");

    ChainLevel::Chain chain;
    for (char letter : anchor + links) chain.push_back(ReadColorLetter(letter, json));
    return chain;
}

void CheckColors(const std::vector<ChainLevel::Chain>& chains, const Json& source) {
    // An empty list of chains leaves this true and so fails below as well, which keeps `last` from
    // reaching the solution's ranges as -1.
    bool isSorted = true;
    for (const ChainLevel::Chain& chain : chains) {
        for (const layout::NamedColor& node : chain) {
            isSorted = isSorted && node.name == chain.front().name;
            if (std::ranges::none_of(chains,
                                     [&](const auto& home) { return home.front().name == node.name; }))
                source.Fail(fmt::format("the {} links have no anchor", node.name));
        }
    }
    if (isSorted) source.Fail("there is nothing to sort");
}

} // namespace

ChainLevel ParseChainLevel(const Json& file) {
    file.AllowOnly({"mode", "title", "chains", "solution"});
    ChainLevel level;
    for (const Json& chain : file["chains"].Items()) level.chains.push_back(ReadChain(chain));
    const int last = static_cast<int>(level.chains.size()) - 1;
    if (last >= ChainLevel::kMostChains) file["chains"].Fail("too many chains");
    CheckColors(level.chains, file["chains"]);

    for (const Json& move : file["solution"].Items()) {
        // Link numbers start at 1 because node 0 is the anchor, which no move may take.
        level.solution.push_back(
            {move[0].IntIn(0, last), move[1].IntIn(1, ChainLevel::kMostLinks), move[2].IntIn(0, last)});
    }
    return level;
}

} // namespace game
