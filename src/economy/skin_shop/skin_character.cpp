/*
 * Writes one picture into the material of each listed renderer and skips references that are
 * empty.
 */
#include "economy/skin_shop/skin_character.h"

#include "engine/render/mesh_renderer.h"

namespace game {

void SkinCharacter::SetSkin(Sprite texture, int /*hairNumber*/) {
    for (MeshRenderer* renderer : renderers) {
        if (renderer) renderer->material.picture = texture;
    }
}

} // namespace game
