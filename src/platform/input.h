#pragma once

#include <optional>
#include <string>
#include <string_view>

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

enum class Key { Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End };

/// From an enumerator's name, in any case; "Back" and "Return" are understood too.
std::optional<Key> ParseKey(std::string_view name);

struct InputState {
    ScreenPoint pointer;
    bool held = false;
    /// A quick tap sets both of these in one frame.
    bool pressed = false;
    bool released = false;
    /// Notches; positive is away from the player.
    float wheel = 0;
    /// UTF-8.
    std::string typedText;
    unsigned keys = 0;

    /// Whether the key went down, or repeated, in this frame.
    bool KeyPressed(Key key) const { return keys >> static_cast<int>(key) & 1; }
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
void FeedKey(Key key);
void FeedText(std::string_view text);

/// Forgets what lasts for one frame only.
void EndInputFrame();

} // namespace platform
