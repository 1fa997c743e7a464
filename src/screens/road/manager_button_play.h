#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

class ShowTime;

/// The lobby's play button, whose colour and caption tell what comes next: a normal, hard or special level.
class ManagerButtonPlay : public Placed<ManagerButtonPlay> {
public:
    explicit ManagerButtonPlay(std::string buttonName);

    /// Without `isStartInit` the caption names the level just won, or after a special level the one that the
    /// player is back at.
    void Init(bool isHard, bool isSpecial, bool isStartInit);
    /// Cross-fades the caption from the level just won to the next, over `timeAnim` seconds.
    void InitText(bool isHard, bool isSpecial, float timeAnim);

    SlabButton& button;

private:
    /// 0 shows `txtCaption` alone and 1 `txtIncoming`.
    void Blend(float progress);

    Label& txtCaption;
    Label& txtIncoming;
    Ref<ShowTime> timeShow;
    Tween crossFade;
};

} // namespace game
