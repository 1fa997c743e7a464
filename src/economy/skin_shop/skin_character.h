#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/assets/sprite.h"
#include "engine/scene/object.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Dresses a figure's meshes in one picture.
class SkinCharacter : public Component {
public:
    void SetSkin(Sprite texture, int hairNumber);
    /// Figures have no numbered skins.
    void SetSkin(int /*skinNumber*/) {}

    bool isRandomSkin = false;
    int currentSkin = 0;
    std::vector<Ref<MeshRenderer>> renderers;
    Ref<Object> hair;
    Ref<Object> hat;
    Ref<Object> trail;
};

} // namespace game
