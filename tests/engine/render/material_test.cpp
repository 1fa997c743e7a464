/*
 * Checks how a material's named properties change the paint it resolves to, and how tinted copies
 * of materials are shared. Resolving combines the material's own paint with the properties set on
 * it, at a given time. The cache hands out references, so sharing is checked by comparing
 * addresses.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/render/tinted_materials.h"

namespace engine {
namespace {

TEST(Material, ItsNamedPropertiesStandInForItsPaint) {
    Material material = Material::Lit(kWhite);
    // With no property set, the material's own paint comes through unchanged.
    EXPECT_EQ(material.Resolved(), static_cast<const MeshPaint&>(material));

    material.SetColor(Material::kBaseColor, Color::Hex(0x2052D1));
    material.SetPicture(Material::kBaseMap, "icons/gold");
    material.SetFloat(Material::kTransparent, 1);
    material.SetFloat(Material::kSpeed, 0.25f);
    const MeshPaint paint = material.Resolved(5);
    // The alpha is set aside here because the transparency has changed it; it is checked next.
    EXPECT_EQ(paint.color.WithAlpha(1), Color::Hex(0x2052D1));
    EXPECT_FLOAT_EQ(paint.color.a, Material::kMostTransparent);
    EXPECT_EQ(paint.picture, Sprite("icons/gold"));
    EXPECT_FLOAT_EQ(paint.slide, 0.25f); // 1.25 picture widths, which repeat
    material.SetFloat(Material::kTransparent, 0.5f);
    // Transparency runs evenly from opaque at 0 to the most transparent alpha at 1, so 0.5 lies
    // halfway.
    EXPECT_FLOAT_EQ(material.Resolved().color.a, 1 - 0.5f * (1 - Material::kMostTransparent));
}

TEST(TintedMaterials, ShareOneCopyForEachBaseNameAndColour) {
    Material wall = Material::Lit(kWhite);
    wall.name = "wall";
    const Material& red = TintedMaterials::WithColor(wall, Color::Hex(0xC31937));
    EXPECT_EQ(red.Resolved().color, Color::Hex(0xC31937));
    EXPECT_EQ(&TintedMaterials::WithColor(wall, Color::Hex(0xC31937)), &red);
    EXPECT_NE(&TintedMaterials::WithColor(wall, Color::Hex(0xFF7305)), &red);

    // Told apart by name alone, as the cache's callers expect.
    Material glossy = Material::Lit(kBlack, 1);
    glossy.name = "wall";
    EXPECT_EQ(&TintedMaterials::WithColor(glossy, Color::Hex(0xC31937)), &red);
    glossy.name = "roof";
    EXPECT_NE(&TintedMaterials::WithColor(glossy, Color::Hex(0xC31937)), &red);

    const Material& pictured = TintedMaterials::WithPicture(wall, "icons/gold");
    EXPECT_EQ(pictured.Resolved().picture, Sprite("icons/gold"));
    EXPECT_EQ(&TintedMaterials::WithPicture(wall, "icons/gold"), &pictured);
    // Two colours of the wall, one of the roof and one picture; the glossy material named "wall"
    // added none.
    EXPECT_EQ(TintedMaterials::Count(), 4u);
}

} // namespace
} // namespace engine
