/*
 * Builds a shadow under a figure's root, then late in each frame places it below the hips or hides
 * it.
 */
#include "modes/character/character/figure_shadow.h"

#include "engine/model/model_instance.h"
#include "engine/render/blob_shadow.h"
#include "engine/scene/object.h"

namespace game {

FigureShadow& FigureShadow::Add(Object& root, Object& body) {
    FigureShadow& follower = root.Add<FigureShadow>();
    Object& shadow = root.CreateChild("shadow");
    shadow.Add<BlobShadow>(Vec2(0.75f, 0.6f), 0.28f);
    follower.shadow = &shadow;
    follower.hips = FindPart(body, "hips");
    return follower;
}

void FigureShadow::OnLateUpdate() {
    if (!shadow) return;
    Object* part = hips.Get();
    const bool shown = part && part->IsActiveInTree();
    // Switches only on a change. Missing hips count as hidden too.
    if (shadow->IsActive() != shown) shadow->SetActive(shown);
    if (!shown) return;
    // The ground is the root's; only the body's place across it is followed.
    const Vec3 at = part->Position();
    // Hips at (2, 0.9, 3) over a root at height 0 put the shadow at (2, 0, 3).
    shadow->SetPosition({at.x, object.Position().y, at.z});
}

} // namespace game
