#pragma once

#include "core/flow/game_enums.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// Says why a level was lost: the robot beside a picture of the trouble, over a sentence about it.
class LoseReasonCard : public Placed<LoseReasonCard> {
public:
    LoseReasonCard();

    /// `canRevive` decides whether the sentence offers to go on or to start afresh.
    void Init(ReasonLose reason, bool canRevive);
    /// A word or two for the ribbon above the card.
    static std::string Headline(ReasonLose reason);

private:
    Ref<Image> objBoom;
    Ref<Image> objLock;
    Ref<Image> objNormal;
    Ref<Label> txtReason;
};

} // namespace game
