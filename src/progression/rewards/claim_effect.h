#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace game {

enum class TypeGift;

/// What the player hears and sees on claiming a gift of this kind; gold flies from `origin` to the top bar.
/// It grants nothing.
void PlayClaimEffect(TypeGift gift, Object& origin);

} // namespace game
