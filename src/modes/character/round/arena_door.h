#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "modes/character/round/arena_layout.h"
#include "modes/character/traps/portal_opener.h"

namespace game {

class CharacterArena;
/// A doorway of an arena with its pair of leaves (a `PortalOpener`). The leaves swing open as soon as any
/// living figure, the player included, comes within `kNear` of the doorway, and shut once nobody is near.
/// The doorway itself is always a way through for the mesh: the leaves only show who passes.
class ArenaDoor : public Component {
public:
    /// Metres from the middle of the doorway.
    static constexpr float kNear = 1.8f;
    static constexpr float kLeafHeight = 1.0f;

    /// The door, its frame and its two leaves, hinged at the jambs, under `parent`.
    static ArenaDoor& Build(Object& parent, const ArenaLayout::Door& door, CharacterArena& arena);

    void OnUpdate() override;
    bool IsOpen() const { return open; }
    PortalOpener& Portal() const { return *portal; }

private:
    bool AnyoneNear() const;

    Ref<PortalOpener> portal;
    Ref<CharacterArena> arena;
    bool open = false;
};

} // namespace game
