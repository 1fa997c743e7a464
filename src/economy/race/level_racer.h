#pragma once

#include "core/prelude.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

class MascotAnimation;

/// One lane of the race: a place, a name, the levels passed, and a mascot in its kart.
class LevelRacer : public Placed<LevelRacer> {
public:
    /// `place` is from 1.
    explicit LevelRacer(int place);

    /// `index` is 0 for the player and from 1 for the opponents.
    void Init(int index, int levels, bool isPlayer);
    /// From 0 at the start to 1 at the finish.
    void SetMascotPosition(float fraction);

private:
    Ref<Label> txtLevel;
    Ref<Label> txtWordLevel;
    Ref<Label> txtPlayer;
    Ref<Rect> mascotTransform;
    Ref<MascotAnimation> mascotAnimation;
    Ref<Image> kart;
    Ref<Object> playerFrame;
};

} // namespace game
