/*
 * Checks that tinted copies of materials are shared, and that a house picks its variant and colour
 * when it is shown. The first test uses the cache alone; the second hides and shows one object and
 * reads the result from its children and its renderer.
 */
#include <gtest/gtest.h>

#include "economy/city/city_scenery.h"
#include "engine/frames.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/tinted_materials.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

TEST(CityScenery, TintedCopiesAreSharedByTheBasesNameAndColour) {
    EXPECT_FALSE(ExtraMaterialManager::HaveInstance()) << "nothing has asked for the cache yet";
    ExtraMaterialManager& cache = ExtraMaterialManager::Instance();
    EXPECT_TRUE(ExtraMaterialManager::HaveInstance());
    const Material brick = Material::Lit(Color::Hex(0xC31937));
    const Material other = Material::Lit(Color::Hex(0x2052D1));
    const Material& blue = cache.GetColorMat("wall", brick, Color::Hex(0x2052D1));
    EXPECT_EQ(blue.GetColor(Material::kBaseColor), Color::Hex(0x2052D1));
    // The base differs here, yet the same reference comes back: another base under a known name
    // and colour makes no new copy.
    EXPECT_EQ(&cache.GetColorMat("wall", other, Color::Hex(0x2052D1)), &blue) << "one name, one entry";
    EXPECT_NE(&cache.GetColorMat("wall", brick, Color::Hex(0x21B67D)), &blue);
    EXPECT_NE(&cache.GetColorMat("roof", brick, Color::Hex(0x2052D1)), &blue);
    // Wall in blue, wall in green and roof in blue; the repeated wall in blue adds nothing.
    EXPECT_EQ(TintedMaterials::Count(), 3u);
}

TEST(CityScenery, VariantsAndColoursArePickedWhenShown) {
    Object& house = PersistentScene().Create("house");
    // Hidden while it is put together, so that showing it below finds the components with their
    // fields filled in.
    house.SetActive(false);
    Object& sign = house.CreateChild("sign");
    for (const char* name : {"a", "b", "c"}) house.CreateChild(name);
    auto& variants = house.Add<RandomizeModel>();
    variants.ignoreTransform = {sign};
    auto& renderer = house.Add<MeshRenderer>();
    auto& kept = house.Add<RandomizeColor>();
    kept.repick = false;
    kept.targetMaterials = {renderer};
    kept.materialName = "house";
    kept.options = {Color::Hex(0xC31937), Color::Hex(0x2052D1), Color::Hex(0x21B67D), Color::Hex(0xF2F15C)};

    house.SetActive(true);
    RunFrames(1);
    const Color first = renderer.material.GetColor(Material::kBaseColor);
    EXPECT_NE(first, kWhite);
    bool changedVariant = false;
    // Each variant's name is one letter, so the length of the joined string is the number of
    // variants shown.
    const auto shown = [&] {
        std::string names;
        for (const Ref<Object>& model : variants.models) names += model->IsActive() ? model->name : "";
        return names;
    };
    const std::string firstVariant = shown();
    // If picks are even and independent, twelve in a row repeat the first of three about once in
    // 531,441 runs.
    for (int visit = 0; visit < 12; ++visit) {
        house.SetActive(false);
        house.SetActive(true);
        EXPECT_EQ(shown().size(), 1u) << "exactly one variant shows";
        changedVariant |= shown() != firstVariant;
        EXPECT_EQ(renderer.material.GetColor(Material::kBaseColor), first) << "a colour picked once stays";
    }
    EXPECT_TRUE(changedVariant);
    EXPECT_EQ(variants.models.size(), 3u);
    EXPECT_TRUE(sign.IsActive()) << "what is not a variant is left alone";
}

} // namespace
} // namespace game
