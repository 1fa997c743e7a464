// The character mode's models answer what its scripts ask of them: parts by name, the animator's parameters
// and clips, and a hat for every background.

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/assets/json.h"
#include "engine/model/model.h"

namespace {

using engine::Json;
using engine::Model;

// Compares the whole name with case, so a clip called "Idle" would not pass for "idle".
bool HasClip(const Model& model, const std::string& name) {
    return std::ranges::any_of(model.Clips(), [&](const auto& clip) { return clip.name == name; });
}

// The key is put on the trace, because most checks below don't print which figure they were
// looking at.
TEST(CharacterFiguresTest, EveryFigureHasTheSharedPartsParametersAndClips) {
    for (const char* key : {"player", "hunter", "zombie", "seeker", "runner"}) {
        SCOPED_TRACE(key);
        const auto figure = Model::Load(std::string("character/figures/") + key);
        for (const char* part :
             {"hips", "body", "head", "hat", "armLeft", "armRight", "handRight", "legLeft", "legRight"})
            EXPECT_NE(figure->FindPart(part), nullptr) << part;
        // These two parts must exist without a mesh of their own: they are places in the skeleton,
        // and draw nothing by themselves.
        EXPECT_EQ(figure->FindPart("hat")->mesh, nullptr);
        EXPECT_EQ(figure->FindPart("handRight")->mesh, nullptr);
        EXPECT_LE(figure->TriangleCount(), 820);
        // A freshly loaded model already holds its starting values: attack speed 1 and Run off.
        EXPECT_EQ(figure->Parameters().at("AtkSpeed"), 1);
        EXPECT_EQ(figure->Parameters().at("Run"), 0);
        for (const char* clip :
             {"idle", "run", "attack", "attackB", "attackC", "tremble", "victory", "die", "revive", "action",
              "skill", "taunt", "tauntAlt", "jump", "jumping", "land", "cry", "lose"})
            EXPECT_TRUE(HasClip(*figure, clip)) << clip;
        // Each trigger a round sets leads somewhere.
        for (const char* trigger : {"Attack", "Victory", "Idle", "Die", "Revive", "Action", "Skill", "Taunt",
                                    "Jump", "Land", "Cry", "Lose"}) {
            // Matches on the trigger's name alone; which state the transition leaves or enters is
            // not checked.
            EXPECT_TRUE(std::ranges::any_of(figure->Transitions(), [&](const auto& transition) {
                return transition.trigger == trigger;
            })) << trigger;
        }
    }
}

TEST(CharacterFiguresTest, EveryBackgroundHasAHatAndEveryWeaponItsPoses) {
    for (const Json& background : Json::Load("tables/board_skins.json")["backgrounds"].Items()) {
        std::string name = background["name"].String();
        // Model folders are in lower case while the table's names need not be: a background named
        // "Beach" would need character/hats/beach. The lambda takes an unsigned char because
        // std::tolower is undefined for negative values, which a plain char can hold.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        // The model itself is dropped; what counts is that loading doesn't throw.
        EXPECT_NO_THROW(Model::Load("character/hats/" + name)) << name;
    }
    for (const char* key : {"bat", "hammer", "blaster", "water_gun", "popper"}) {
        const auto weapon = Model::Load(std::string("character/weapons/") + key);
        EXPECT_NE(weapon->FindPart("grip"), nullptr) << key;
        EXPECT_NE(weapon->FindPart("sight"), nullptr) << key;
    }
    // Pets are asked for two clips only, not the figures' long list.
    for (const char* key : {"dog", "cat"}) {
        const auto pet = Model::Load(std::string("character/pets/") + key);
        EXPECT_TRUE(HasClip(*pet, "idle") && HasClip(*pet, "run")) << key;
    }
}

} // namespace
