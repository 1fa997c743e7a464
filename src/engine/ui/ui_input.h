#pragma once

namespace engine {

/// Whether the interface has the pointer, so that the world must ignore it. It stays true for the rest
/// of a press that began on the interface, even if that press closed what it landed on.
bool IsPointerOverUi();

/// Whether Escape (a phone's back key) went down in this frame and nobody has taken it yet. The first
/// to ask takes it, so one press closes one thing; a focused text field asks before anybody else.
bool TakeBackPress();

namespace detail {
/// Hands the frame's pointer, wheel and keys to the widgets.
void DispatchUiInput();
} // namespace detail

} // namespace engine
