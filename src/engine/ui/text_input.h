#pragma once

#include <string>
#include <string_view>

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine {

class Box;
class Label;

/// One line of text that the player edits. It draws no background. A tap gives it the focus; Enter,
/// Escape or a press elsewhere takes it away. Taking the focus selects the whole text, so that typing
/// replaces it; a caret key or a second tap places the caret instead.
class TextInput : public Placed<TextInput>, public PointerHandler {
public:
    explicit TextInput(float fontSize = 48, Color color = kBlack);

    /// UTF-8.
    const std::string& Text() const { return text; }
    /// Cut to the limit, with only what `CanDraw`: no control characters, bad bytes or characters that the
    /// fonts lack. The caret goes to the end.
    TextInput& SetText(std::string_view value, Notify notify = Notify::Yes);
    /// In characters; 0 for none.
    TextInput& SetLimit(int characters);
    /// Shown faintly while there is no text.
    TextInput& SetPlaceholder(std::string hint);
    /// Otherwise the text starts at the left.
    TextInput& SetCentered(bool value = true);
    /// Off: taps do not focus it.
    void SetInteractable(bool value);

    /// The one field that has the focus, or null.
    static TextInput* Focused();
    bool IsFocused() const { return Focused() == this; }
    /// The whole text is selected.
    bool IsSelected() const { return isSelected; }
    void Focus();
    void Unfocus();

    Event<const std::string&> onChanged;
    /// Enter was pressed; onEndEdit has been raised just before.
    Event<const std::string&> onSubmit;
    /// The focus was lost, in whatever way.
    Event<const std::string&> onEndEdit;

    /// Applies this frame's typing. The interface calls it on the focused field.
    void ReadKeys();

    void OnDisable() override { Unfocus(); }
    void Affect(UiContext& context) const override;
    bool AcceptsPresses() const override { return interactable; }
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Insert(std::string_view typed);
    /// Removes the character with this index, if there is one.
    void Erase(int index);
    int Length() const;
    /// From the start of the text to the place before the character with this index.
    float WidthUpTo(int index) const;
    void Show();

    /// Behind the text, so declared before it.
    Box& selectionMark;
    Label& label;
    Label& placeholder;
    Box& caretMark;
    std::string text;
    /// How many characters are before the caret.
    int caret = 0;
    int limit = 0;
    bool centered = false;
    bool interactable = true;
    bool isSelected = false;
    /// Unscaled time at which the caret last moved: it blinks from then.
    double caretMovedAt = 0;
};

} // namespace engine
