#pragma once

#include "core/scene/singleton.h"
#include "modes/chain_sort/chain_level.h"
#include "modes/chain_sort/deck.h"

namespace game {

/// The chain-sort board: which link a press picks, where it may be hung, and whether all is sorted.
/// Pointers are in screen pixels. Instance() is null in a level of any other mode.
class ChainSortController : public Singleton<ChainSortController> {
public:
    /// How far above the finger a held link rides, in pixels.
    static inline float OFFSET = 0;

    void OnStart() override;
    void OnDestroy() override;

    Deck::Links GetAllJunctions() const;
    /// Each deck's last node, which may be its anchor.
    Deck::Links GetAllEndlinks() const;
    /// Null for a link that no deck holds.
    Deck* FindDeck(const Object& link);
    bool IsComplete() const;

    /// The nearest junction, however far; null on a board without links.
    Object* GetInteractLink(Vec2 pointer) const;
    /// The ends of the other decks that have the held link's colour.
    Deck::Links MatchingEnds(const Object& heldLink);
    /// The nearest of those, or null if none is within reach.
    Object* GetConnectedLink(const Object& heldLink, Vec2 pointer);
    /// Moves the link and all below it to the end of the deck that holds `connectLink`.
    void SwitchToNewDeck(const Object& firstLink, const Object& connectLink);

    std::vector<Deck> Decks;
    std::vector<ChainLevel::Move> solution;

private:
    void OnAwake() override;
};

} // namespace game
