/*
 * Holds the selector's numbers and choice, with no widgets. Layout has to run before a content
 * position is used, since every position is a multiple of the step it sets up. Opening and
 * snapping both clamp the index before they store it.
 */
#include "economy/city/map_select_model.h"

#include <algorithm>
#include <cmath>

#include "economy/city/city_map_save.h"
#include "engine/text/utf8.h"

namespace game {

MapSelectModel::MapSelectModel(const std::vector<CityBuilderMap>& maps) : maps(maps) {
    for (const CityBuilderMap& map : maps) elements.push_back({.name = map.name, .icon = map.icon});
    ReadKeys();
}

void MapSelectModel::ReadKeys() {
    for (size_t i = 0; i < elements.size(); ++i)
        elements[i].unlocked = CityMapSave::IsUnlocked(maps[i], static_cast<int>(i));
}

void MapSelectModel::Layout(engine::Vec2 size, float viewportWidth) {
    elementSize = size;
    const float w = size.x;
    const auto n = static_cast<float>(elements.size());
    // For a card 560 wide in a viewport of 900, the spacing is 450 - 420 = 30 and the inset 30 +
    // 140 = 170, so the first card's centre is at 170 + 280 = 450, the middle.
    spacing = viewportWidth / 2 - 3 * w / 4;
    leftInset = static_cast<int>(spacing + w / 4);
    contentSize = {w * (n + 0.5f) + spacing * (n + 1), size.y};
}

float MapSelectModel::Open(int current) {
    ReadKeys();
    // With no cards the upper bound is still 0, which keeps the clamp valid; CanEnter then rejects
    // index 0 by the size.
    currentMap = std::clamp(current, 0, std::max(0, static_cast<int>(elements.size()) - 1));
    return ContentX(currentMap);
}

int MapSelectModel::SnapIndex(float contentX, float step, int count) {
    if (count <= 0 || !(step > 0)) return 0;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const float index = std::nearbyint(-contentX / step);
    // NaN would pass through the clamp, and converting it to int is undefined.
    if (std::isnan(index)) return 0;
    return static_cast<int>(std::clamp(index, 0.0f, static_cast<float>(count - 1)));
}

float MapSelectModel::SnapToNearestElement(float contentX) {
    return SnapToElement(SnapIndex(contentX, Step(), static_cast<int>(elements.size())));
}

float MapSelectModel::SnapToElement(int index) {
    currentMap = std::clamp(index, 0, std::max(0, static_cast<int>(elements.size()) - 1));
    return ContentX(currentMap);
}

void MapSelectModel::UnlockMap(int index) {
    if (index >= 0 && index < static_cast<int>(elements.size())) elements[index].unlocked = true;
}

std::string MapSelectModel::SelectMessage() const {
    if (CanEnter()) return "ENTER";
    if (currentMap <= 0 || currentMap >= std::ssize(maps)) return "LOCKED";
    return engine::UpperAscii("FINISH " + maps[currentMap - 1].name);
}

bool MapSelectModel::CanEnter() const {
    return currentMap < static_cast<int>(elements.size()) && elements[currentMap].unlocked;
}

} // namespace game
