/*
 * Hands out the game's map manager while the pointer is null; Set takes no ownership, so clear it
 * before the replacement is destroyed.
 */
#include "economy/city/city_navigation.h"

#include "economy/city/city_builder_map_manager.h"

namespace game {
namespace {

CityNavigation* replaced = nullptr;

} // namespace

CityNavigation& CityNavigation::Get() {
    return replaced ? *replaced : CityBuilderMapManager::Instance();
}

void CityNavigation::Set(CityNavigation* replacement) {
    replaced = replacement;
}

} // namespace game
