#pragma once

#include "core/prelude.h"
#include "engine/ui/widget.h"

namespace game {

/// The winding road, with the stretch already travelled paved in gold, and whatever stands on or beside it.
/// It scrolls with its parent, and rolls away over the hills: towards the horizon things shrink and close up.
///
/// Places on it are given in nodes: 2.5 is halfway between the third and the fourth.
class RoadTrack : public Placed<RoadTrack> {
public:
    /// Design pixels up from one node to the next, where the ground is flat.
    static constexpr float kSpacing = 215;
    /// The ground is flat for this many design pixels from the bottom of the view.
    static constexpr float kFlatHeight = 770;

    /// The horizon is the top edge of `view`. The road crosses its middle at `centerNode`, which is the
    /// object's origin.
    RoadTrack(Rect& view, int centerNode) : view(view), centerNode(static_cast<float>(centerNode)) {}

    /// How far right of the middle the road is, before any shrinking.
    float SwingAt(float place) const;
    /// From now on keeps a child's position and scale: at a place, and so far right of the road.
    void Stand(Object& child, float place, float beside = 0);

    void OnLateUpdate() override;
    void Draw(DrawList& list) const override;

    /// The paved stretch, of which the share `fillAmount` is shown.
    float pavedFrom = 0;
    float pavedTo = 0;
    float fillAmount = 1;
    /// Moves the dashes on it up the road as it falls from 0 to -1.
    float dashOffset = 0;

private:
    struct Prop {
        Ref<Object> object;
        float place;
        float beside;
    };
    struct Projected {
        Vec2 position;
        /// 0 behind the horizon.
        float scale;
    };

    /// Of the view's bottom edge, in this object's space.
    float ViewBottom() const;
    Projected Project(float place, float beside = 0) const;
    void DrawStretch(DrawList& list, float start, float end, float width, Color color, float drop = 0) const;

    Rect& view;
    float centerNode;
    std::vector<Prop> props;
};

} // namespace game
