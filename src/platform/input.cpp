#include "platform/input.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace platform {
namespace {

InputState state;
ScreenSize screenSize;
bool textEntryActive = false;

} // namespace

std::optional<Key> ParseKey(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> kNames[] = {
        {"escape", Key::Escape},       {"back", Key::Escape},   {"enter", Key::Enter}, {"return", Key::Enter},
        {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"tab", Key::Tab},     {"space", Key::Space},
        {"left", Key::Left},           {"right", Key::Right},   {"up", Key::Up},       {"down", Key::Down},
        {"home", Key::Home},           {"end", Key::End}};
    const auto sameLetter = [](unsigned char given, char lower) { return std::tolower(given) == lower; };
    for (const auto& [text, key] : kNames) {
        if (std::ranges::equal(name, text, sameLetter)) return key;
    }
    return std::nullopt;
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
}

void FeedPointerPress(ScreenPoint position) {
    state.pointer = position;
    state.pressed = true;
    state.held = true;
}

void FeedPointerRelease(ScreenPoint position) {
    state.pointer = position;
    state.released |= state.held;
    state.held = false;
}

void FeedWheel(float notches) {
    state.wheel += notches;
}

void FeedKey(Key key) {
    state.keys |= 1u << static_cast<int>(key);
}

void FeedText(std::string_view text) {
    state.typedText += text;
}

void EndInputFrame() {
    state = {.pointer = state.pointer, .held = state.held};
}

} // namespace platform
