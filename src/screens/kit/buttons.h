#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "screens/kit/slab.h"

// No button of the kit makes a sound by itself: its click handler does.
namespace game {

/// A slab that sinks when pressed and turns grey when it is not interactable. It shows a caption, an
/// icon, or the icon before the caption.
class SlabButton : public Placed<SlabButton, Button> {
public:
    explicit SlabButton(std::string caption = {}, Color color = palette::kConfirm, Sprite icon = {});

    SlabButton& SetCaption(std::string text);
    SlabButton& SetIcon(Sprite sprite);
    SlabButton& SetTone(Color color);

    Slab& slab;
    /// Sinks with the slab: the parent for anything else that the button shows.
    Rect& face;
    Image& icon;
    Label& caption;

private:
    void Arrange();
    void Recolor();
    void Sink(bool down);

    Color tone;
};

/// A square slab with a white glyph, such as "glyphs/gear".
SlabButton& AddGlyphButton(ParentObject parent, std::string name, Sprite glyph,
                           Color color = palette::kNeutral);

/// The orange button with the video sign.
SlabButton& AddVideoButton(ParentObject parent, std::string name, std::string caption);

/// Writes an action and, after it, a price on a button that has no caption. Returns the price's label.
Label& AddPricedCaption(SlabButton& button, std::string action, std::string priceName);

/// Words alone, for the quiet choice under a loud one: "Continue", "No, thanks".
class TextButton : public Placed<TextButton, Button> {
public:
    explicit TextButton(std::string text, Color color = palette::kSoftInk);

    Label& caption;
};

/// A picture that is a button.
class PictureButton : public Placed<PictureButton, Button> {
public:
    explicit PictureButton(Sprite sprite);

    Image& picture;
};

/// Makes `visual` shrink a little while a button that is not a slab is pressed.
void ShrinkWhilePressed(Button& button, Object& visual);

} // namespace game
