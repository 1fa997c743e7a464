#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The player's input during the present frame. The window or the driver feeds it before the frame runs
// and calls EndInputFrame after it.
namespace platform {

/// Pixels from the top left of the screen, y down. The screen is the window without its letterbox bars.
struct ScreenPoint {
    float x = 0;
    float y = 0;
};

struct ScreenSize {
    int width = 540;
    int height = 960;

    bool operator==(const ScreenSize&) const = default;
};

// clang-format off
/// The keys that the game reads; the letters are for steering.
enum class Key {
    Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z
};
// clang-format on

/// From an enumerator's name, in any case; "Back" and "Return" are understood too.
std::optional<Key> ParseKey(std::string_view name);

/// What a finger did in one frame. A finger that has ended or been cancelled is gone in the next frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// From a phase's name, in any case.
std::optional<TouchPhase> ParseTouchPhase(std::string_view name);

/// One finger on the screen. The mouse, while its button is held, is finger 0.
struct Touch {
    /// The smallest number that no other finger on the screen has; it stays with the finger until it is
    /// lifted.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    ScreenPoint position;
    /// Since the last frame, in pixels.
    ScreenPoint delta;
};

struct InputState {
    /// The primary pointer: the mouse, or a finger that touched a screen that no finger touched.
    ScreenPoint pointer;
    bool held = false;
    /// A quick tap sets both of these in one frame.
    bool pressed = false;
    bool released = false;
    /// Set with `released` when the system took the press away, which is then no click.
    bool cancelled = false;
    /// Notches; positive is away from the player.
    float wheel = 0;
    /// UTF-8.
    std::string typedText;
    /// One bit for each Key.
    uint64_t keys = 0;
    uint64_t keysHeld = 0;
    uint64_t keysReleased = 0;
    /// Every finger on the screen in this frame, and those lifted in it, in the order they came down.
    std::vector<Touch> touches;

    /// Whether the key went down, or repeated, in this frame.
    bool KeyPressed(Key key) const { return keys >> static_cast<int>(key) & 1; }
    /// Whether a key other than this one went down, or repeated, in this frame.
    bool AnyKeyPressedBut(Key key) const { return (keys & ~(uint64_t{1} << static_cast<int>(key))) != 0; }
    /// Whether it is down at the end of this frame's input.
    bool KeyHeld(Key key) const { return keysHeld >> static_cast<int>(key) & 1; }
    /// Whether it was let go in this frame.
    bool KeyReleased(Key key) const { return keysReleased >> static_cast<int>(key) & 1; }
    /// The finger's touch in this frame, or null.
    const Touch* FindTouch(int fingerId) const;
};

const InputState& Input();

ScreenSize GetScreenSize();
void SetScreenSize(ScreenSize size);

/// Set while a text field has the focus; a phone shows its keyboard meanwhile.
void SetTextEntryActive(bool active);
bool IsTextEntryActive();

void FeedPointerMove(ScreenPoint position);
void FeedPointerPress(ScreenPoint position);
void FeedPointerRelease(ScreenPoint position);
void FeedWheel(float notches);
/// A key that went down, or repeated, without saying how long it is held.
void FeedKey(Key key);
/// A key that went down and stays held until FeedKeyUp.
void FeedKeyDown(Key key);
void FeedKeyUp(Key key);
void FeedText(std::string_view text);

/// A finger that is not on the screen comes down. Returns false, and changes nothing, if it is there.
bool FeedTouchDown(int fingerId, ScreenPoint position);
/// These change nothing, and return false, for a finger that is not on the screen. A finger that comes
/// down and is lifted within one frame ends in the next frame, so that each of its phases is seen.
bool FeedTouchMove(int fingerId, ScreenPoint position);
bool FeedTouchUp(int fingerId, ScreenPoint position);
/// The system took the finger away, as when the game lost the focus.
bool FeedTouchCancel(int fingerId);
/// Cancels every finger and lets go every key.
void CancelAllInput();
/// Forgets all input, the pointer's place and the screen's size included, as a program starts.
void ForgetInput();
/// The id that a finger coming down now would get: the smallest that no touch of this frame has.
int FreeFingerId();

/// Forgets what lasts for one frame only: fingers that ended go, the others become stationary.
void EndInputFrame();

} // namespace platform
