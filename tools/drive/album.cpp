#include "drive/album.h"

#include <set>

#include "core/flow/game_manager.h"
#include "drive/driver.h"
#include "drive/game_view.h"
#include "engine/ui/inspect.h"
#include "screens/base/ui_canvas.h"

namespace game {
namespace {

// In frames. A view is taken early in case it is brief, and again, if it lasts, once it has come to rest.
constexpr int kLookEvery = 6;
constexpr int kEarlyShot = 24;
constexpr int kLateShot = 84;

/// Without its digits, so that a running countdown or a count stays the same view.
std::string Wording(std::string_view text) {
    std::string words(text);
    std::erase_if(words, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    return words;
}

/// The screen in front or else the level, and a digest of the buttons in reach and of the front screen's
/// words, which tells its pages apart, and one popup of a class from another that says something else.
std::string NameOfView() {
    const std::vector<std::string> screens = ShownScreenNames();
    if (screens.empty()) {
        if (IsLoading()) return "Loading";
        const GameManager& game = *GameManager::Instance();
        if (game.CurrentGameState() != GameState::IN_GAME) return EnumName(game.CurrentGameState());
        return fmt::format("Level{}-{}", game.CurrentLevel(), game.LevelPassInStage() + 1);
    }
    const std::string front = fmt::format("/{}/", screens.back());
    std::set<std::string> marks;
    for (const UiItem& item : InspectUi()) {
        if (item.button && item.reachable) marks.insert(item.path);
        if (!item.button && item.path.find(front) != std::string::npos) marks.insert(Wording(item.text));
    }
    const size_t digest = std::hash<std::string>()(fmt::to_string(fmt::join(marks, " ")));
    return fmt::format("{}-{:04x}", screens.back(), digest & 0xFFFF);
}

bool IsLeaving() {
    const std::vector<UICanvas*> screens = ShownScreens();
    return !screens.empty() && screens.back()->IsInputLocked();
}

} // namespace

Album::Album(std::filesystem::path where) : folder(std::move(where)) {
    std::filesystem::create_directories(folder);
}

void Album::Watch(Driver& driver) {
    if (++framesInView % kLookEvery != 0) return;
    if (std::string name = NameOfView(); name != view) {
        view = std::move(name);
        framesInView = 0;
    }
    if (framesInView == kEarlyShot) file = NewFileFor(view);
    if (file.empty()) return;
    if (framesInView == kEarlyShot || (framesInView == kLateShot && !IsLeaving())) driver.Shot(file);
}

std::string Album::NewFileFor(const std::string& name) const {
    const std::string ending = fmt::format("-{}.png", name);
    int count = 0;
    for (const auto& picture : std::filesystem::directory_iterator(folder)) {
        if (picture.path().string().ends_with(ending)) return {};
        ++count;
    }
    return folder / fmt::format("{:03}{}", count + 1, ending);
}

} // namespace game
