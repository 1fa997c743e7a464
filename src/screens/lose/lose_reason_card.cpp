/*
 * Turns the reason a level was lost into a picture and words. Explain is the single source for
 * both the headline that Headline hands out and the sentences that Init writes, so the ribbon and
 * the card agree when they are given the same reason. The constructor leaves the text empty, so
 * Init has to run before the card says anything.
 */
#include "screens/lose/lose_reason_card.h"

#include "screens/kit/kit.h"

namespace game {
namespace {

struct Explanation {
    const char* headline;
    const char* cause;
    const char* remedy;
};

Explanation Explain(ReasonLose reason) {
    switch (reason) {
        case ReasonLose::TIMEOUT:
            return {"Time's up!", "The clock got there first.", "Carry on with a fresh minute?"};
        case ReasonLose::BOMB:
            return {"Boom!", "A bomb went off. It happens!", "Put it right and carry on?"};
        case ReasonLose::SHUTTER_CLOSE:
            return {"All locked up!", "No screw is left that can turn.", "Free them and carry on?"};
        case ReasonLose::HOLE_FULL:
            return {"Out of holes!", "The spare holes are all taken.", "Carry on with one more hole?"};
        case ReasonLose::QUIT:
            break;
    }
    // QUIT breaks out to here, and so does a value that matches no case.
    return {"So close!", "That one got away.", "Carry on from where you were?"};
}

} // namespace

LoseReasonCard::LoseReasonCard() {
    Sized(780, 500);
    Box& scene = AddWell(this, "scene").Pin(Anchor::Top).Sized(760, 350);
    AddChild<Image>(scene, "robot", "characters/robot_sad").At(-230, 0).Sized(300, 330);
    const auto addPicture = [&](std::string name, Sprite sprite) -> Image& {
        return AddChild<Image>(scene, std::move(name), sprite).At(125, 0).Sized(460, 300);
    };
    // The three pictures lie on the same spot, so Init must leave exactly one of them active.
    objBoom = addPicture("objBoom", "endgame/blast");
    objLock = addPicture("objLock", "endgame/locked_up");
    objNormal = addPicture("objNormal", {});
    txtReason = AddBody(this, "txtReason", "").Pin(Anchor::Bottom).Sized(780, 130);
}

void LoseReasonCard::Init(ReasonLose reason, bool canRevive) {
    objBoom->object.SetActive(reason == ReasonLose::BOMB);
    objLock->object.SetActive(reason == ReasonLose::SHUTTER_CLOSE);
    objNormal->object.SetActive(reason != ReasonLose::BOMB && reason != ReasonLose::SHUTTER_CLOSE);
    // HOLE_FULL gets the full row. TIMEOUT and QUIT share the clock, and for BOMB or SHUTTER_CLOSE
    // the sprite is set on a hidden picture.
    objNormal->SetSprite(reason == ReasonLose::HOLE_FULL ? "endgame/row_full" : "icons/clock");
    const Explanation words = Explain(reason);
    txtReason->SetText(
        fmt::format("{}\n{}", words.cause, canRevive ? words.remedy : "A fresh start will do it."));
}

std::string LoseReasonCard::Headline(ReasonLose reason) {
    return Explain(reason).headline;
}

} // namespace game
