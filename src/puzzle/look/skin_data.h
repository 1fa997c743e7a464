#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/assets/sprite.h"
#include "engine/math/color.h"
#include "engine/render/mesh.h"

// The looks that the skin shop sells, from content/tables/board_skins.json. A skin's id is its index.
namespace game {

/// The cut in a plain screw's head.
NAMED_ENUM(Recess, Cross, Slot, Socket, Wings, Dots, Heart, Eye, Diamond);

/// One screw skin. It shapes the head, but leaves its colour alone and a star screw a star.
struct ItemScrewData {
    std::string name;
    /// The head's outline has this many bulges, between which it dips by `dip` of its radius. A larger
    /// `pinch` makes the dips narrower.
    int lobes = 0;
    float dip = 0;
    float pinch = 1;
    /// 0 is a flat top with a bevel, 1 a full dome.
    float dome = 0.6f;
    float gloss = 0.7f;
    Recess recess = Recess::Cross;
    /// The colour of a washer under the head.
    std::optional<Color> trim;
};

struct ScrewData {
    std::vector<ItemScrewData> Datas;

    static const ScrewData& Get();
};

int EquippedScrewSkin();

/// A background or a panel.
struct PictureSkin {
    std::string name;
    Sprite picture;
};

const std::vector<PictureSkin>& BackgroundSkins();
const std::vector<PictureSkin>& PanelSkins();

/// The shapes of a set of bars.
struct SkinData {
    std::vector<MeshPtr> meshes;
};

/// The colours of a level's plates and of their borders.
struct DataSkinLayerBrox {
    std::vector<Color> GlassColors;
    Color BorderColors;
};

/// The colours of a level's screws.
struct DataSkinScrewBrox {
    std::vector<Color> ColorScrews;
};

} // namespace game
