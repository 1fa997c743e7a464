#pragma once

#include "engine/assets/sprite.h"
#include "screens/base/ui_canvas.h"

namespace game {

/// What the win screens of the combo dash and the calendar share: an emblem, the time, a prize and its
/// button.
class ChallengeWinScreen : public UICanvas {
protected:
    ChallengeWinScreen(std::string title, Color color, Sprite emblem, std::string praise);

    virtual void OnClickBtnClaim() = 0;
    /// Throws the confetti once the board has grown; `withIt` runs at that moment.
    void Celebrate(std::function<void()> withIt = {});
    /// Loads the campaign's stage under the lobby, and closes.
    void ReturnToCampaign();

    Ref<Label> txtTime;
    /// Where the prize stands.
    Ref<engine::Rect> prizeWell;

private:
    void OnCreate() override;

    Ref<Button> btnClaim;
    Ref<Object> winFX;
};

} // namespace game
