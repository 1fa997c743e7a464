/*
 * Lays out the consent question; the answer reaches the callback given to `Ask`, and nothing is
 * stored here.
 */
#include "services/local/consent_form.h"

#include "screens/kit/kit.h"

namespace game {

ConsentForm::ConsentForm() {
    Panel& board = BuildPopup("Welcome!", {900, 1160});
    AddChild<Image>(board, "robot", "characters/robot_happy").Pin(Anchor::Top, {0, -100}).Sized(340, 340);
    AddCaption(board, "txtQuestion", "May we take notes?", 60).Pin(Anchor::Top, {0, -450}).Sized(760, 84);
    AddBody(board, "txtDetails",
            "The game can keep a log of your levels, boosters and purchases. It stays on this computer. "
            "You get the same game either way.",
            42)
        .Pin(Anchor::Top, {0, -540})
        .Sized(740, 270);
    // The details end 810 below the top of the 1160 high board, which leaves 350 for the 330 that
    // the buttons take.
    AddAnswers(board, "Accept", "No, thanks");
}

} // namespace game
