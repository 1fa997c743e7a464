/*
 * Dresses sample figures with hats, body effects and accessories, makes pets, and checks what
 * shows on the scene. The fixture fills the hat table before any figure exists, and Dressed then
 * wires a changer to a character, its body renderers and a hat pivot. From there a test either
 * calls the changer directly or stores an equipped id and emits an event through the broker. Log
 * output goes into a shared list of lines, so a test can count messages as well as look at
 * objects.
 */
#include <gtest/gtest.h>

#include "core/events/event_broker.h"
#include "core/player/player_data_manager.h"
#include "core/scene/prefab_storage.h"
#include "engine/frames.h"
#include "engine/model/model_instance.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene.h"
#include "modes/character/character/character.h"
#include "modes/character/pet/pet_controller.h"
#include "modes/character/skins/skin_changer.h"
#include "platform/log.h"

namespace game {
namespace {

/// A hat of each colour, one mesh each.
Template Hat(Color color) {
    // The colour is captured by value because the template runs the function long after Hat has
    // returned.
    return {"hat", [color](Object& hat) {
                hat.Add<MeshRenderer>(Model::Load("people/toy")->WholeMesh(), Material::Lit(color));
            }};
}

class SkinChangerTest : public testing::Test {
protected:
    SkinChangerTest() {
        PrefabStorage& storage = ActiveScene().Create("PrefabStorage").Add<PrefabStorage>();
        // The place in this list is the hat id: 0 is white, 1 red, 2 green, and 3 is the first id
        // without a hat.
        storage.Hats = {Hat(kWhite), Hat(Color::Hex(0xFF0000)), Hat(Color::Hex(0x00FF00))};
        platform::SetLogLevel(platform::LogLevel::Debug);
        platform::SetLogSink([this](platform::LogLevel level, std::string_view line) {
            // Only the first character tells the level, W for a warning and a dash for the rest,
            // which is what the counts below look at.
            lines.emplace_back(fmt::format("{} {}", level == platform::LogLevel::Warning ? "W" : "-", line));
        });
    }
    // The sink holds a pointer to this fixture, so it has to be taken out before the list of lines
    // is destroyed.
    ~SkinChangerTest() override { platform::SetLogSink({}); }

    /// The sample figure, dressed by a changer, with a bare pivot on its head for the hats.
    SkinChanger& Dressed(bool player) {
        Object& body =
            InstantiateModel(*Model::Load("people/toy"), ActiveScene(), player ? "player" : "other");
        SkinChanger& changer = body.Add<SkinChanger>();
        Character& figure = body.Add<Character>();
        figure.SetIsPlayer(player);
        changer.character = figure;
        // The renderers are collected while the figure has no hat yet, and the pivots are added
        // after that.
        changer.CollectBodyRenderers(body);
        changer.hatParentPosition = FindPart(body, "head")->CreateChild("hatParent");
        changer.defaultHat = FindPart(body, "head")->CreateChild("defaultHat");
        return changer;
    }

    static Color HatColor(const SkinChanger& changer) {
        // A colour with all channels zero stands for no hat. It equals none of the three hats, so
        // a missing hat fails the colour checks.
        return changer.meshHat ? changer.meshHat->material.color : Color{0, 0, 0, 0};
    }

    std::vector<std::string> lines;
};

TEST_F(SkinChangerTest, ThePlayerWearsTheHatOfTheEquippedBackgroundAndOnlyThePlayerChangesIt) {
    EventBroker& broker = ActiveScene().Create("EventBroker").Add<EventBroker>();
    // The id is stored before Init, which reads it: id 1 gives the red hat.
    PlayerDataManager::SetIdEquipSkin(TypeEquipment::BG, 1);
    SkinChanger& player = Dressed(true);
    SkinChanger& other = Dressed(false);
    RunFrames(1);
    player.Init(true);
    other.Init(false);
    EXPECT_EQ(HatColor(player), Color::Hex(0xFF0000));
    EXPECT_FALSE(player.defaultHat->IsActive());
    EXPECT_EQ(other.WornHat(), nullptr);
    // Both figures log the line, though only the player takes a hat from the equipped id.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "- Set Skin"), 2);

    // The event carries no id, so the new one must be stored before it is emitted.
    PlayerDataManager::SetIdEquipSkin(TypeEquipment::BG, 2);
    broker.EmitPlayerEquipSkin();
    RunFrames(1);
    EXPECT_EQ(HatColor(player), Color::Hex(0x00FF00));
    EXPECT_EQ(player.hatParentPosition->Children().size(), 1u) << "one hat at a time";
    EXPECT_EQ(other.WornHat(), nullptr);

    // A figure made from a template of its own keeps its look, and says nothing.
    lines.clear();
    // With this index set, neither the event nor a second Init may change the look: id 0 would
    // give white, yet the hat stays green.
    player.character->templateIndex = 1;
    PlayerDataManager::SetIdEquipSkin(TypeEquipment::BG, 0);
    broker.EmitPlayerEquipSkin();
    player.Init(true);
    EXPECT_EQ(HatColor(player), Color::Hex(0x00FF00));
    EXPECT_TRUE(lines.empty());
}

TEST_F(SkinChangerTest, AHatIdWithoutAHatOrBelowZeroShowsTheDefaultHat) {
    SkinChanger& player = Dressed(true);
    struct Case {
        int id;
        bool chosen;
    };
    // Good and bad ids take turns, so each step has to undo the one before. With three hats, 3 is
    // just past the end, 40 is far past it and -1 is below the start.
    for (const Case c : {Case{0, true}, {-1, false}, {2, true}, {3, false}, {1, true}, {40, false}}) {
        player.ChangeHat(c.id);
        RunFrames(1);
        EXPECT_EQ(player.WornHat() != nullptr, c.chosen) << c.id;
        EXPECT_EQ(player.defaultHat->IsActive(), !c.chosen) << c.id;
        EXPECT_LE(player.hatParentPosition->Children().size(), 1u) << c.id;
    }
    // Three of the ids are refused (-1, 3 and 40), but a single warning is left for all of them.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l[0] == 'W'; }), 1)
        << "logged once";

    // Without a place for hats it only takes the worn one off.
    player.ChangeHat(2);
    // The default hat is switched off by hand so that the last check can tell whether ChangeHat
    // switches it on again. It must not when there is no pivot.
    player.defaultHat->SetActive(false);
    player.hatParentPosition = {};
    player.ChangeHat(1);
    RunFrames(1);
    EXPECT_EQ(player.WornHat(), nullptr);
    EXPECT_FALSE(player.defaultHat->IsActive());
}

TEST_F(SkinChangerTest, ShowingTheEnemiesShowsEveryBodyButNotTheAccessories) {
    EventBroker& broker = ActiveScene().Create("EventBroker").Add<EventBroker>();
    SkinChanger& other = Dressed(false);
    // The badge is made after the body renderers were collected, so it is reached through the
    // accessories list alone.
    Object& badge = other.object.CreateChild("badge");
    other.accessories = {badge};
    RunFrames(1);
    other.HideAllRenderers();
    EXPECT_FALSE(badge.IsActive());
    // Hiding takes the badge off together with the body, while this event brings back the body
    // renderers and leaves the badge hidden.
    broker.EmitShowEnemy();
    for (const Ref<MeshRenderer>& renderer : other.BodyRenderers()) EXPECT_TRUE(renderer->object.IsActive());
    EXPECT_FALSE(badge.IsActive());

    // Two different layers are used so that the second check can't pass on what the first call
    // left behind.
    SkinChanger::SetLayerRecursively(other.object, 9);
    EXPECT_EQ(FindPart(other.object, "head")->Layer(), 9);
    other.SetRenderersLayer(13);
    EXPECT_EQ(other.BodyRenderers()[0]->object.Layer(), 13);
    // SetRenderersLayer reaches the accessories too, even one that is inactive.
    EXPECT_EQ(badge.Layer(), 13);
}

TEST_F(SkinChangerTest, BodyEffectsTweenTheMaterialAndTintTheBody) {
    SkinChanger& figure = Dressed(false);
    MeshRenderer& part = *figure.BodyRenderers()[0];
    const Color plain = part.material.color;
    const auto transparent = [&] { return part.material.GetFloat("_Transparent"); };
    // A burst is counted as a direct child of the figure that carries an emitter, so the count
    // falls back once that child is destroyed.
    const auto bursts = [&] {
        int count = 0;
        for (Object* child : figure.object.Children()) count += child->Get<ParticleEmitter>() != nullptr;
        return count;
    };

    figure.GetDamageFX();
    RunFrames(7); // 0.117 s of the 0.12 s ease in: past 94 % of the way to a depth drawn from 0.3 to 0.6
    EXPECT_GE(transparent(), 0.94f * 0.3f);
    EXPECT_LE(transparent(), 0.6f + 1e-4f);
    EXPECT_NE(part.material.color, plain);
    EXPECT_EQ(bursts(), 1);
    // Seventeen frames in all come to about 0.283 s, past the 0.24 s the effect takes there and
    // back.
    RunFrames(10);
    EXPECT_EQ(transparent(), 0) << "back in 0.24 s";
    EXPECT_EQ(part.material.color, plain);

    figure.GetFreezeFX();
    // Eight frames are 0.133 s. Unlike damage, freezing stays at full depth until GetUnfreezeFX is
    // called.
    RunFrames(8);
    EXPECT_EQ(transparent(), 1);
    ASSERT_TRUE(figure.iceShell);
    EXPECT_TRUE(figure.iceShell->object.IsActive());
    figure.GetUnfreezeFX();
    RunFrames(8);
    EXPECT_EQ(transparent(), 0);
    EXPECT_FALSE(figure.iceShell->object.IsActive());

    figure.GetElectricShockFX();
    RunFrames(9);
    EXPECT_EQ(transparent(), 1) << "left where the tween ends";
    EXPECT_FLOAT_EQ(part.material.GetFloat("_Speed"), 0.25f);
    // About 2.45 s have gone by here and the speed still holds. At 2.85 s, after the next wait, it
    // has to be zero.
    RunSeconds(2.3f);
    EXPECT_FLOAT_EQ(part.material.GetFloat("_Speed"), 0.25f) << "held through the delay";
    RunSeconds(0.4f);
    EXPECT_EQ(part.material.GetFloat("_Speed"), 0);
    RunSeconds(1);
    EXPECT_EQ(bursts(), 0) << "each burst goes once it has played";

    // A part that goes in the middle of an effect is left out of the rest of it.
    figure.GetDamageFX();
    // The last renderer goes and not the first, because the first is the one transparent() reads
    // through a plain reference.
    figure.BodyRenderers().back()->object.Destroy();
    RunSeconds(0.5f);
    EXPECT_EQ(transparent(), 0);
}

TEST_F(SkinChangerTest, APetIsMadeOnlyForAnIdOfTheTable) {
    PrefabStorage& storage = *PrefabStorage::Instance();
    // The second entry is an empty template: id 1 lies within the table but has nothing to make.
    storage.Pets = {{"pup", [](Object& pet) { pet.name = "pup"; }}, {}};
    PetController* pet = PetController::Create(0);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->Id(), 0);
    EXPECT_EQ(pet->object.name, "pup");
    // These cover ids below zero, the empty entry and the first id past the end. The four refusals
    // leave one warning in all.
    for (const int id : {-1, 1, 2, -5}) EXPECT_EQ(PetController::Create(id), nullptr) << id;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l[0] == 'W'; }), 1);
}

} // namespace
} // namespace game
