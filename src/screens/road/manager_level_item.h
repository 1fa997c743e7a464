#pragma once

#include "engine/scene/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

class CircleLightLevel;
class ItemLevelLobby;
class RoadTrack;

/// The campaign as a road that can be scrolled, with the current level at a fixed spot above the play
/// button. After a win it rolls on from the level won to the next.
class ManagerLevelItem : public Placed<ManagerLevelItem> {
public:
    ManagerLevelItem();

    /// Lays the road out around the current level, at rest.
    void Init();
    /// After Init: goes back to the level just won, and rolls on when the loading cover next lifts.
    void SetupAnimationLevelUp();
    /// Jumps to the end of a running level-up.
    void CancelAnim();
    void ResetPositionScroll();

    bool IsRunning() const { return isRun; }

    /// The level-up has reached the new level; with the seconds that the play button may take to follow.
    Event<float> onArrived;
    Event<> onCancelled;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void RunAnimation();
    void FinishAnimation();
    void SetCircle(int level, bool isShowAnim);
    /// The scroll offset that brings a node to the spot.
    float OffsetShowing(int node) const;
    void StopScrolling();

    Ref<ScrollView> scrollView;
    Ref<RoadTrack> imgRoad;
    Ref<Object> ringPlace;
    Ref<CircleLightLevel> circleLightLevel;
    /// Bottom to top.
    std::vector<Ref<ItemLevelLobby>> listItemLevel;
    Ref<Object> blockPanel;
    Tween scrolling;
    /// The lowest node that shows a level.
    int idStart = 0;
    bool isShowEndGame = false;
    bool isRun = false;
};

} // namespace game
