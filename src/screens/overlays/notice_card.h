#pragma once

#include <string>

#include "engine/ui/rect.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// A small panel that says why something cannot be done: a glyph on a disc, a title and one sentence.
Panel& AddNoticeCard(ParentObject parent, std::string name, const char* glyph, std::string title,
                     std::string text, float height = 560);

} // namespace game
