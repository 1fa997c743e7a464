/*
 * Puts the ring and the hand under one rectangle, so that placing it moves both, and OffTutorial
 * hides both while the object itself stays active.
 */
#include "screens/tutorial/tutorial_point.h"

#include "engine/animation/ambient.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace game {
namespace {

constexpr Vec2 kHandStart{50, -70};

} // namespace

Image& AddPointingHand(ParentObject parent, std::string name, float size) {
    Image& hand = AddChild<Image>(parent, std::move(name), "icons/hand").Sized(size, size);
    // Positions of the hand are those of its fingertip, so a move to 0 ends with the tip at the
    // ring's centre.
    hand.rect.SetPivot({0.39f, 0.95f});
    return hand;
}

TutorialPoint::TutorialPoint() {
    rectHand = AddChild(this, "rectHand");
    imgCircle = AddChild<Image>(rectHand, "imgCircle", "fx/ring").Sized(170, 170);
    imgHand = AddPointingHand(rectHand, "imgHand").At(kHandStart);
}

void TutorialPoint::ShowTutorial(Vec3 anchor) {
    object.SetActive(true);
    rectHand->At(Vec2(anchor)).object.SetActive(true);
}

void TutorialPoint::OffTutorial() {
    rectHand->object.SetActive(false);
}

void TutorialPoint::TweenHand() {
    // Without this, a second call would leave two loops pulling at the same hand. Going back to
    // kHandStart gives each loop the same full stroke.
    KillTweens(imgHand->object);
    Ambient::Loop(TweenLocalMove(imgHand->At(kHandStart).object, Vec3(0), 0.8f));
}

} // namespace game
