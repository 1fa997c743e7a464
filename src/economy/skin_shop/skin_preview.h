#pragma once

#include "core/prelude.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// A corner of a board, dressed in the skins that the player wears.
class SkinPreview : public Placed<SkinPreview> {
public:
    SkinPreview();

    void Refresh();

private:
    Ref<Image> background;
    Ref<Image> panel;
    std::vector<Ref<Image>> screws;
};

} // namespace game
