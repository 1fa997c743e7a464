#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/event.h"
#include "engine/ui/widget.h"
#include "modes/character/character/character_types.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

struct ArenaLayout;

/// The picture in the card's disc for the player's role: its own for each role that the arenas give the
/// player, and a target for any other.
std::string_view RolePicture(Role role);

/// The card that opens a round: who the player is and what the round asks. It goes at the first finger
/// or key, or by itself after `kSeconds` of game time in view, so a paused game or a loading cover holds
/// it.
class RoleCard : public Placed<RoleCard> {
public:
    static constexpr float kSeconds = 4;

    RoleCard();

    /// Fills it in from the arena and shows it.
    void Show(const ArenaLayout& layout);
    bool IsShown() const { return object.IsActive(); }

    void OnUpdate() override;

    /// Raised once each time it goes.
    Event<> OnDone;

    Panel& card;
    Label& txtRole;
    Label& txtTask;
    Label& txtDetail;
    Image& picture;

private:
    void Finish();

    float shownFor = 0;
};

/// What a round asks of the player, in a sentence.
std::string RoundTask(const ArenaLayout& layout);
/// The round's numbers: "3 to catch · 1:30 · 1 hunter".
std::string RoundDetail(const ArenaLayout& layout);

} // namespace game
