#pragma once

#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// One level on the road: a nut that shows whether it is done, next or still ahead, and how hard it is.
class ItemLevelLobby : public Placed<ItemLevelLobby> {
public:
    ItemLevelLobby();

    /// Below level 1 it shows nothing. `isContent` makes it the node of a special level.
    void Init(int level, bool isContent);
    /// Its look during a level-up, as if `levelCompare` were the current level.
    void ShowEndgame(int level, int levelCompare, bool isStartAnim);
    void Bounce();

private:
    void Dress(int level, int compare, bool isSpecial, bool showsNumber);

    Ref<Object> visual;
    Ref<Image> imgBase;
    Ref<Label> txtLevel;
    /// Stands in for the number on a plain nut.
    Ref<Image> emblem;
    Ref<Object> objGift;
};

} // namespace game
