#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace game {

/// The soft shadow under a figure, which goes where its body goes: under the hips while it stands and runs,
/// and along with them when it falls as a ragdoll, so that a figure thrown across the floor leaves no
/// shadow behind where it was struck.
class FigureShadow : public Component {
public:
    /// On the figure's root, for the model `body` with its part "hips"; the shadow lies on a child "shadow".
    static FigureShadow& Add(Object& root, Object& body);

    void OnLateUpdate() override;

    Ref<Object> hips;
    Ref<Object> shadow;
};

} // namespace game
