/*
 * Edits UTF-8 text and shows it through a label, a placeholder, a caret and a selection mark. The
 * caret counts code points, which Insert and Erase turn into byte positions. One pointer shared by
 * all inputs holds the focus, so focusing one takes it from another. ReadKeys applies a frame's
 * typing and keys, then Show places the parts again before listeners hear of the change. A
 * selection covers the whole text.
 */
#include "engine/ui/text_input.h"

#include <algorithm>
#include <cmath>

#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "engine/ui/box.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_input.h"
#include "platform/input.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1.1;

Ref<TextInput> focused;

/// Only what the fonts draw, so that no name shows as empty boxes.
bool IsPrintable(char32_t code) {
    return CanDraw(code);
}

} // namespace

TextInput::TextInput(float fontSize, Color color)
    : selectionMark(AddChild<Box>(this, "selection", color.WithAlpha(0.25f), kCaretWidth)
                        .Pin(Anchor::Left)
                        .Sized(0, fontSize * 1.2f)),
      label(AddChild<Label>(this, "text", "", fontSize, color).SetAlignment(Anchor::Left).Pin(Anchor::Left)),
      placeholder(AddChild<Label>(this, "placeholder", "", fontSize, color.WithAlpha(0.4f)).Stretch()),
      caretMark(AddChild<Box>(this, "caret", color).Pin(Anchor::Left).Sized(kCaretWidth, fontSize * 1.1f)) {
    SetTakesHits(true);
    SetCentered(false);
    rect.onResized.Add(this, &TextInput::Show);
}

TextInput& TextInput::SetText(std::string_view value, Notify notify) {
    const std::string wanted(value); // It may be a view of the text itself.
    const std::string before = std::exchange(text, {});
    caret = 0;
    isSelected = false;
    // Goes through Insert so that set text meets the same limit and character filter as typed
    // text.
    Insert(wanted);
    Show();
    if (text != before && notify == Notify::Yes) onChanged.Raise(text);
    return *this;
}

TextInput& TextInput::SetLimit(int characters) {
    limit = characters;
    // Inserting the text again cuts off what exceeds the new limit.
    return SetText(text);
}

TextInput& TextInput::SetPlaceholder(std::string hint) {
    placeholder.SetText(std::move(hint));
    return *this;
}

TextInput& TextInput::SetCentered(bool value) {
    centered = value;
    placeholder.SetAlignment(centered ? Anchor::Center : Anchor::Left);
    Show();
    return *this;
}

void TextInput::SetInteractable(bool value) {
    interactable = value;
    if (!value) Unfocus();
}

TextInput* TextInput::Focused() {
    return focused;
}

void TextInput::Focus() {
    if (IsFocused() || !IsActiveAndEnabled()) return;
    // Has to come before text entry is switched on, because Unfocus switches it off.
    if (focused) focused->Unfocus();
    focused = this;
    platform::SetTextEntryActive(true);
    caret = Length();
    isSelected = caret > 0;
    Show();
}

void TextInput::Unfocus() {
    if (!IsFocused()) return;
    // Cleared before Show, which asks IsFocused to decide on caret and placeholder, and before
    // onEndEdit, whose listeners find the input already without focus.
    focused = nullptr;
    isSelected = false;
    platform::SetTextEntryActive(false);
    Show();
    onEndEdit.Raise(text);
}

void TextInput::ReadKeys() {
    using platform::Key;
    const platform::InputState& input = platform::Input();
    if (input.keys == 0 && input.typedText.empty()) {
        // The caret shows for the first 0.55 of every 1.1 seconds since it last moved.
        caretMark.SetEnabled(!isSelected && std::fmod(Time::UnscaledElapsed() - caretMovedAt, kBlinkSeconds) <
                                                kBlinkSeconds / 2);
        return;
    }

    const std::string before = text;
    const bool erases = input.KeyPressed(Key::Backspace) || input.KeyPressed(Key::Delete);
    if (isSelected && (erases || !input.typedText.empty())) {
        // The selection goes, and a key that erases has done its work on it.
        isSelected = false;
        text.clear();
        caret = 0;
        Insert(input.typedText);
    } else if (isSelected) {
        // A caret key ends the selection at the side it points to.
        if (input.KeyPressed(Key::Left) || input.KeyPressed(Key::Home)) caret = 0;
        // Right and End need no move, since Focus put the caret at the end when it made the
        // selection.
        isSelected = !(input.KeyPressed(Key::Left) || input.KeyPressed(Key::Right) ||
                       input.KeyPressed(Key::Home) || input.KeyPressed(Key::End));
    } else {
        Insert(input.typedText);
        // Steps back first, so the character before the caret goes and the caret ends up where it
        // stood.
        if (input.KeyPressed(Key::Backspace) && caret > 0) Erase(--caret);
        if (input.KeyPressed(Key::Delete)) Erase(caret);
        if (input.KeyPressed(Key::Left)) caret = std::max(caret - 1, 0);
        if (input.KeyPressed(Key::Right)) caret = std::min(caret + 1, Length());
        if (input.KeyPressed(Key::Home)) caret = 0;
        if (input.KeyPressed(Key::End)) caret = Length();
    }
    Show();
    if (text != before) onChanged.Raise(text);

    if (input.KeyPressed(Key::Enter)) {
        // Losing the focus raises onEndEdit, so that comes before onSubmit.
        Unfocus();
        onSubmit.Raise(text);
    } else if (TakeBackPress()) {
        Unfocus();
    }
}

void TextInput::Affect(UiContext& context) const {
    // Cuts off the part of a long text that Show has slid out of the rectangle.
    context.clip = context.clip.Intersection(rect.CanvasBounds());
}

void TextInput::OnPointerClick(const PointerEvent& event) {
    if (!IsFocused()) return Focus();
    const float x = label.object.ToLocal(Vec3(event.position, 0)).x;
    isSelected = false;
    // Steps over each character whose middle is left of the click. With characters 10 wide and a
    // click at 27, the middles 5, 15 and 25 are passed and the caret lands at 3.
    caret = 0;
    while (caret < Length() && (WidthUpTo(caret) + WidthUpTo(caret + 1)) / 2 < x) ++caret;
    Show();
}

void TextInput::Insert(std::string_view typed) {
    // A limit of zero or less means no limit.
    while (!typed.empty() && (limit <= 0 || Length() < limit)) {
        const std::string_view from = typed;
        if (!IsPrintable(TakeCodePoint(typed))) continue;
        // TakeCodePoint has shortened typed, so the difference in size is that character's bytes:
        // if 3 bytes were left and 1 remains, 2 are copied.
        text.insert(FirstCodePoints(text, caret++).size(), from.substr(0, from.size() - typed.size()));
    }
}

void TextInput::Erase(int index) {
    // Both ends are found by counting code points, so a character of several bytes goes as a
    // whole.
    const size_t start = FirstCodePoints(text, index).size();
    text.erase(start, FirstCodePoints(text, index + 1).size() - start);
}

int TextInput::Length() const {
    return static_cast<int>(CountCodePoints(text));
}

float TextInput::WidthUpTo(int index) const {
    return LayOutText(FirstCodePoints(text, index), label.Style(), {}).end.x;
}

void TextInput::Show() {
    label.SetText(text);
    placeholder.SetEnabled(text.empty() && !IsFocused());
    caretMark.SetEnabled(IsFocused() && !isSelected);
    selectionMark.SetEnabled(isSelected);
    // Restarts the blink, so the caret stays visible while the player types or moves it.
    caretMovedAt = Time::UnscaledElapsed();

    // A text that is too long slides left as far as keeps the caret in view.
    const float room = rect.Width() - kCaretWidth;
    const float caretX = WidthUpTo(caret);
    // Text wider than the room starts at the left edge instead of spilling out on both sides.
    float start = centered ? std::max((room - WidthUpTo(Length())) / 2, 0.0f) : 0;
    // With room for 300 and the caret at 340 the text starts at -40, which puts the caret at 300,
    // just inside the right edge.
    if (IsFocused()) start = std::min(start, room - caretX);
    label.At(start, 0);
    caretMark.At(start + caretX, 0);
    // Half a caret's width stands out on either side of the text.
    selectionMark.At(start - kCaretWidth / 2, 0)
        .Sized(WidthUpTo(Length()) + kCaretWidth, selectionMark.rect.Height());
}

} // namespace engine
