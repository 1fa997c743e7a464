#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace game {

/// The surroundings of one map of the character mode.
struct MapEnvironment {
    std::string skybox;
};

/// The templates that several features share, and the parent under which pooled objects wait. The main scene
/// fills it in.
class PrefabStorage : public Component {
public:
    PrefabStorage();
    /// The one made last, or null.
    static PrefabStorage* Instance();

    std::vector<Template> Hats;
    std::vector<MapEnvironment> MapEnvironments;
    std::vector<Template> Pets;
    Template fxDisappear;
    Template fxCoinSplash;
    /// Of the break-off booster.
    Template Hammer;
    /// Shown when the holding row gets another hole.
    Template Screwdrivers;
    /// A piece of a broken bar.
    Template BakeShape;
    Template VirtualScrew2D;
};

} // namespace game
