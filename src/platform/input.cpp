/*
 * Gathers mouse, finger, key and text events into one shared state, which Input() exposes for
 * reading. The Feed functions add to it during a frame; EndInputFrame then keeps what is still
 * held, clears what lasts one frame and delivers the ends put off in endsDue. Mouse and touch
 * mirror each other: a mouse press appears as finger 0 if that number is free, and the first
 * finger down drives the pointer if nothing holds it. The state has no lock, so feeding and
 * reading must not overlap across threads.
 */
#include "platform/input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace platform {
namespace {

InputState state;
ScreenSize screenSize;
bool textEntryActive = false;
/// The finger that moves the primary pointer while it is held, if a finger does.
std::optional<int> pointerFinger;
/// Whether finger 0 is the mouse's.
bool mouseIsFinger = false;

/// A finger lifted in the frame it came down. It ends in the next frame, so that its start is seen.
struct DueEnd {
    int fingerId;
    ScreenPoint position;
    TouchPhase phase;
};
std::vector<DueEnd> endsDue;

bool SameText(std::string_view given, std::string_view lower) {
    return std::ranges::equal(given, lower, [](unsigned char a, char b) { return std::tolower(a) == b; });
}

// The key masks have 64 bits, so the value of a Key must stay below 64.
uint64_t Bit(Key key) {
    return uint64_t{1} << static_cast<int>(key);
}

// Also finds a finger that ended in this frame. The pointer is good until touches next grows or is
// replaced.
Touch* Find(int fingerId) {
    const auto touch = std::ranges::find(state.touches, fingerId, &Touch::fingerId);
    return touch == state.touches.end() ? nullptr : &*touch;
}

bool IsDown(const Touch& touch) {
    return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Cancelled;
}

/// A finger that is on the screen and has not been lifted, even within this frame.
Touch* FindDown(int fingerId) {
    Touch* touch = Find(fingerId);
    const bool isLifting = std::ranges::find(endsDue, fingerId, &DueEnd::fingerId) != endsDue.end();
    return touch && IsDown(*touch) && !isLifting ? touch : nullptr;
}

void PressPointer(ScreenPoint position) {
    state.pointer = position;
    state.pressed = true;
    state.held = true;
}

// A release is reported only if the pointer was held, so FeedPointerRelease can call this again
// after EndFinger without effect.
void ReleasePointer(ScreenPoint position) {
    state.pointer = position;
    state.released |= state.held;
    state.held = false;
}

void Begin(int fingerId, ScreenPoint position) {
    state.touches.push_back({.fingerId = fingerId, .phase = TouchPhase::Began, .position = position});
}

// The delta adds up over the frame. A finger in its first frame stays Began even if it moves, so
// that its start is not hidden.
void MoveTo(Touch& touch, ScreenPoint position) {
    touch.delta.x += position.x - touch.position.x;
    touch.delta.y += position.y - touch.position.y;
    touch.position = position;
    if (touch.phase == TouchPhase::Stationary && (touch.delta.x != 0 || touch.delta.y != 0)) {
        touch.phase = TouchPhase::Moved;
    }
}

void End(Touch& touch, ScreenPoint position, TouchPhase phase) {
    if (touch.phase == TouchPhase::Began) {
        endsDue.push_back({touch.fingerId, position, phase});
    } else {
        MoveTo(touch, position);
        touch.phase = phase;
    }
    // The pointer is released at once, even when the touch's own end waits for the next frame. A
    // quick tap thus shows pressed and released together.
    if (pointerFinger != touch.fingerId) return;
    pointerFinger.reset();
    ReleasePointer(position);
    state.cancelled |= phase == TouchPhase::Cancelled;
}

// Returns false for a finger that is unknown or already lifted, which also keeps a second end out
// of endsDue. Without a position the finger ends where it was last seen.
bool EndFinger(int fingerId, std::optional<ScreenPoint> position, TouchPhase phase) {
    Touch* touch = FindDown(fingerId);
    if (!touch) return false;
    if (fingerId == 0) mouseIsFinger = false;
    End(*touch, position.value_or(touch->position), phase);
    return true;
}

} // namespace

std::optional<Key> ParseKey(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> kNames[] = {
        {"escape", Key::Escape},       {"back", Key::Escape},   {"enter", Key::Enter}, {"return", Key::Enter},
        {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"tab", Key::Tab},     {"space", Key::Space},
        {"left", Key::Left},           {"right", Key::Right},   {"up", Key::Up},       {"down", Key::Down},
        {"home", Key::Home},           {"end", Key::End}};
    for (const auto& [text, key] : kNames) {
        if (SameText(name, text)) return key;
    }
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
        // Relies on Key listing the letters in a row from A: "c" gives Key::A + 2.
        return static_cast<Key>(static_cast<int>(Key::A) + std::tolower(static_cast<unsigned char>(name[0])) -
                                'a');
    }
    return std::nullopt;
}

std::optional<TouchPhase> ParseTouchPhase(std::string_view name) {
    static constexpr std::array<std::string_view, 5> kNames = {"began", "moved", "stationary", "ended",
                                                               "cancelled"};
    // The names must stand in the order of TouchPhase, since the index becomes the phase.
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (SameText(name, kNames[i])) return static_cast<TouchPhase>(i);
    }
    return std::nullopt;
}

const Touch* InputState::FindTouch(int fingerId) const {
    const auto touch = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return touch == touches.end() ? nullptr : &*touch;
}

const InputState& Input() {
    return state;
}

ScreenSize GetScreenSize() {
    return screenSize;
}

void SetScreenSize(ScreenSize size) {
    screenSize = {std::max(size.width, 1), std::max(size.height, 1)};
}

void SetTextEntryActive(bool active) {
    textEntryActive = active;
}

bool IsTextEntryActive() {
    return textEntryActive;
}

void FeedPointerMove(ScreenPoint position) {
    state.pointer = position;
    if (Touch* mouse = mouseIsFinger ? FindDown(0) : nullptr) MoveTo(*mouse, position);
}

void FeedPointerPress(ScreenPoint position) {
    PressPointer(position);
    if (Touch* mouse = mouseIsFinger ? FindDown(0) : nullptr) {
        MoveTo(*mouse, position);
    } else if (!Find(0)) {
        // A finger that is still on the screen keeps 0, and the mouse then has no finger.
        Begin(0, position);
        mouseIsFinger = true;
    }
    // The press takes the pointer over from any finger that had it, so lifting that finger no
    // longer releases it.
    pointerFinger = mouseIsFinger ? std::optional(0) : std::nullopt;
}

void FeedPointerRelease(ScreenPoint position) {
    if (mouseIsFinger) EndFinger(0, position, TouchPhase::Ended);
    pointerFinger.reset();
    ReleasePointer(position);
}

void FeedWheel(float notches) {
    state.wheel += notches;
}

void FeedKey(Key key) {
    // Leaves keysHeld alone, so this press brings no release of its own.
    state.keys |= Bit(key);
}

void FeedKeyDown(Key key) {
    state.keys |= Bit(key);
    state.keysHeld |= Bit(key);
}

void FeedKeyUp(Key key) {
    // Must come before the bit is cleared, as only a held key counts as released.
    state.keysReleased |= state.keysHeld & Bit(key);
    state.keysHeld &= ~Bit(key);
}

void FeedText(std::string_view text) {
    state.typedText += text;
}

bool FeedTouchDown(int fingerId, ScreenPoint position) {
    if (fingerId < 0 || Find(fingerId)) return false;
    // Worked out before Begin adds the new finger, which would otherwise count itself. A finger
    // whose end is still due counts as down here, so one that lands in the same frame does not
    // take the pointer.
    const bool isFirst =
        std::ranges::none_of(state.touches, [](const Touch& touch) { return IsDown(touch); });
    Begin(fingerId, position);
    if (isFirst && !state.held) {
        pointerFinger = fingerId;
        PressPointer(position);
    }
    return true;
}

bool FeedTouchMove(int fingerId, ScreenPoint position) {
    Touch* touch = FindDown(fingerId);
    if (!touch) return false;
    MoveTo(*touch, position);
    if (pointerFinger == fingerId) state.pointer = position;
    return true;
}

bool FeedTouchUp(int fingerId, ScreenPoint position) {
    return EndFinger(fingerId, position, TouchPhase::Ended);
}

bool FeedTouchCancel(int fingerId) {
    return EndFinger(fingerId, std::nullopt, TouchPhase::Cancelled);
}

void CancelAllInput() {
    for (const Touch& touch : std::vector(state.touches)) FeedTouchCancel(touch.fingerId);
    // The mouse can hold the pointer without having a finger, and then the loop has not released
    // it.
    if (state.held) {
        ReleasePointer(state.pointer);
        state.cancelled = true;
    }
    pointerFinger.reset();
    state.keysReleased |= state.keysHeld;
    state.keysHeld = 0;
}

// Unlike CancelAllInput, reports no releases: whatever was held is simply gone.
void ForgetInput() {
    state = {};
    screenSize = {};
    textEntryActive = false;
    pointerFinger.reset();
    mouseIsFinger = false;
    endsDue.clear();
}

// Gives the lowest number not in the list: with 0 and 2 present, 1. A finger that ended in this
// frame still occupies its number, as it does for FeedTouchDown.
int FreeFingerId() {
    int id = 0;
    while (Find(id)) ++id;
    return id;
}

void EndInputFrame() {
    std::vector<Touch> touches = std::move(state.touches);
    std::erase_if(touches, [](const Touch& touch) { return !IsDown(touch); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    // Fields not named here fall back to their defaults, so one that must outlast the frame has to
    // be listed.
    state = {.pointer = state.pointer,
             .held = state.held,
             .keysHeld = state.keysHeld,
             .touches = std::move(touches)};
    // Comes after the reset, which would otherwise wipe the end out. A tap that lands at x = 10
    // and lifts at x = 12 in one frame shows Began at 10, then Ended with a delta of 2, and is
    // then dropped.
    for (const DueEnd& end : std::exchange(endsDue, {})) {
        // Find succeeds because a touch with a due end is still Began, and the erase above spares
        // it.
        Touch& touch = *Find(end.fingerId);
        MoveTo(touch, end.position);
        touch.phase = end.phase;
    }
}

} // namespace platform
