/*
 * Hands out tinted copies of materials from two static maps, one keyed by material name and colour
 * channels, the other by name and picture id. A missing key copies the base and changes one
 * property of the copy.
 */
#include "engine/render/tinted_materials.h"

#include <tuple>

namespace engine {
namespace {

using ColorKey = std::tuple<std::string, float, float, float, float>;
using PictureKey = std::pair<std::string, int>;

std::map<ColorKey, Material>& ByColor() {
    static std::map<ColorKey, Material> copies;
    return copies;
}

std::map<PictureKey, Material>& ByPicture() {
    static std::map<PictureKey, Material> copies;
    return copies;
}

} // namespace

const Material& TintedMaterials::WithColor(const Material& base, Color color) {
    // Map entries never move, so the returned reference holds as more copies are added.
    const auto [entry, isNew] = ByColor().try_emplace({base.name, color.r, color.g, color.b, color.a}, base);
    if (isNew) entry->second.SetColor(Material::kBaseColor, color);
    return entry->second;
}

const Material& TintedMaterials::WithPicture(const Material& base, Sprite picture) {
    const auto [entry, isNew] = ByPicture().try_emplace({base.name, picture.Id()}, base);
    if (isNew) entry->second.SetPicture(Material::kBaseMap, picture);
    return entry->second;
}

size_t TintedMaterials::Count() {
    return ByColor().size() + ByPicture().size();
}

} // namespace engine
