#pragma once

#include "engine/ui/label.h"
#include "screens/kit/palette.h"

// The kit's three voices. Each shrinks to fit once it is given a width or a height.
namespace game {

/// White with an outline: titles, captions of buttons, anything on a picture or a colour.
Label& AddHeading(ParentObject parent, std::string name, std::string text, float size = 64,
                  Color outline = palette::kInk);

/// Bold and plain: amounts and short lines on a panel.
Label& AddCaption(ParentObject parent, std::string name, std::string text, float size = 48,
                  Color color = palette::kInk);

/// Sentences on a panel, wrapped at the width that it is given.
Label& AddBody(ParentObject parent, std::string name, std::string text, float size = 44,
               Color color = palette::kInk);

/// The outline for a heading that stands on this colour.
Color OutlineOn(Color background);

/// Restyles a heading's outline in proportion to its size.
void SetHeadingOutline(Label& heading, Color outline);

} // namespace game
