#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace game {

/// One hanging chain. A node's colour is its object's tag.
struct Deck {
    using Links = std::vector<Ref<Object>>;

    /// The first link of each run of one colour: where the chain can be picked up.
    Links GetJunctionNodes() const;
    bool Contain(const Object& link) const;
    /// Whether it has no links but those of its anchor's colour.
    bool IsSorted() const;
    /// One of its nodes and all that hang below it.
    Links From(const Object& node) const;
    /// The node that one of its links hangs from.
    Object& Above(const Object& link) const;

    /// The anchor, which is always there, then the links from the top down.
    Links Nodes;
};

} // namespace game
