/*
 * Answers questions about one chain from the order of its nodes and their tags, finding a node by
 * identity and not by colour.
 */
#include "modes/chain_sort/deck.h"

#include <algorithm>

namespace game {
namespace {

auto Find(const Deck::Links& nodes, const Object& node) {
    return std::ranges::find(nodes, &node, &Ref<Object>::Get);
}

} // namespace

Deck::Links Deck::GetJunctionNodes() const {
    Links junctions;
    for (size_t i = 1; i < Nodes.size(); ++i) {
        // Link 1 counts even in its anchor's colour: a red anchor with links red, red, blue gives
        // links 1 and 3.
        if (i == 1 || Nodes[i]->tag != Nodes[i - 1]->tag) junctions.push_back(Nodes[i]);
    }
    return junctions;
}

bool Deck::Contain(const Object& link) const {
    return Find(Nodes, link) != Nodes.end();
}

bool Deck::IsSorted() const {
    return std::ranges::all_of(Nodes, [this](const Object* node) { return node->tag == Nodes.front()->tag; });
}

Deck::Links Deck::From(const Object& node) const {
    return {Find(Nodes, node), Nodes.end()};
}

// Needs a link of this deck; the anchor has nothing before it.
Object& Deck::Above(const Object& link) const {
    return **std::prev(Find(Nodes, link));
}

} // namespace game
