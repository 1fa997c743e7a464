#pragma once

#include "core/prelude.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

class BroxScrew;
class Screw;

/// A hand that taps, over and over, at a point of the board. It fades in when it is made.
class TutorialPointer : public Placed<TutorialPointer> {
public:
    explicit TutorialPointer(Vec3 worldPoint);

    void FadeIn();
    /// And destroys it.
    void FadeOut();

    void OnEnable() override;
    void OnLateUpdate() override;

private:
    Vec3 worldPoint;
    Group& fader;
    Ref<Image> ring;
    Ref<Image> img;
};

/// Leads the player through a level by pointing at the screw to tap next. Add it to an object of its own in
/// the level's scene.
class TutorialController : public Component {
public:
    TutorialController();

    /// The hand moves on only when it is the screw that it points at.
    void TutorialPullOut(BroxScrew& screw);
    /// These two move the hand to the next of `holesList`.
    void TutorialActionPullOut(Screw* screw);
    void TutorialActionPullIn(Object* currentHole, Object* hole);
    /// Steps on through `holesList`, as far as its last; null when it is empty.
    Object* GetPos();
    bool IsFollowingTutorial(const Object& checkingPos) const;

    void OnStart() override;

    /// No hand is shown once these have been walked through, or if there are none.
    std::vector<Ref<Object>> holesList;
    /// The screws to tap, in order.
    std::vector<Ref<BroxScrew>> listScrew;

private:
    void PointAtFirstScrew();
    /// Null only takes the hand away.
    void ShowHand(const Object* target);

    Ref<TutorialPointer> tutorialPointer;
    Ref<BroxScrew> currentBroxScrew;
    Ref<Screw> currentScrew;
    size_t currentPosIndex = 0;
};

} // namespace game
