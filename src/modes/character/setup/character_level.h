#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace game {

/// On the root of a character-mode level: what the level leaves in shared places is put back when the
/// level unloads.
class CharacterLevel : public Component {
public:
    void OnDestroy() override;
};

} // namespace game
