/*
 * Builds a small stage for the character mode's pictures and shows the HUD, the final ranking and
 * the body effects on it. OpenCharacterArena sets up the ground and a camera that draws only the
 * arena layer, and CharacterFigure puts recoloured toys on that layer; the booster entries use
 * both as well. The arena has to be opened before figures are added, because opening it also
 * switches off the cameras already there. Interface parts go on the screen layers, apart from the
 * 3D scene.
 */
#include "engine/model/model_instance.h"
#include "engine/model/solids.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/group.h"
#include "gallery/entries/character_scene.h"
#include "gallery/gallery.h"
#include "modes/character/hud/cooldown_sprite.h"
#include "modes/character/hud/kill_counter.h"
#include "modes/character/hud/leaderboard_rows.h"
#include "modes/character/hud/ui_leader_board_ingame.h"
#include "modes/character/skins/skin_changer.h"
#include "screens/base/screen_layers.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"

namespace game {

namespace {

/// The figures of the pictures, in the shirts of the round's opponents.
constexpr Color kShirts[] = {Color::Hex(0xFF7305), Color::Hex(0x21B67D), Color::Hex(0x5B6FD8),
                             Color::Hex(0xE5304F), Color::Hex(0x9B55DE)};

} // namespace

// Leaves the hidden layers and the disabled cameras as they are; nothing here turns them on again.
// Each call creates another ground and camera, so an entry calls it once.
void OpenCharacterArena() {
    for (const ScreenLayer layer : {ScreenLayer::Lobby, ScreenLayer::TabBar, ScreenLayer::TopBar})
        LayerRoot(layer).SetActive(false);
    // The board behind the lobby is not part of it.
    for (Camera* other : Camera::All()) other->SetEnabled(false);
    Scene& scene = ActiveScene();
    // The box is 0.2 high and sits 0.1 below zero, which brings its top to y = 0, the height at
    // which the figures are placed.
    scene.Create("ground")
        .SetLayer(kArenaLayer)
        .SetLocalPosition({0, -0.1f, 0})
        .Add<MeshRenderer>(
            MakeMesh({solid::BevelledBox({16, 0.2f, 16}, 0.08f).Tinted(Color::Hex(0x8FD37A))}));
    Object& eye = scene.Create("camera");
    Camera& camera = eye.Add<Camera>();
    camera.is3D = true;
    // Only objects on the arena layer are drawn, so anything added to this scene has to be put on
    // it or it stays invisible.
    camera.cullingMask = MaskOf(kArenaLayer);
    camera.fieldOfView = 40;
    camera.minAspect = 1080.0f / 1920;
    camera.background = Tint(Color::Hex(0xBFE8FF), Color::Hex(0xFFF4DD));
    eye.SetLocalRotation(FromEuler({40, 180, 0}));
    // Steps back 11 units from a point half a unit above the floor, against the direction of view,
    // so that this point is in the middle of the picture. With a pitch of 40 and a yaw of 180
    // degrees the eye ends near (0, 7.6, 8.4). The rotation must be set before this line, which
    // reads it.
    eye.SetLocalPosition(Vec3(0, 0.5f, 0) - eye.LocalRotation() * Vec3(0, 0, 11));
}

// The index gives the figure its name and its shirt, and the shirts repeat after five: index 7
// wears the same as index 2. It must not be negative, since the remainder is used as an array
// index.
Object& CharacterFigure(int index, Vec3 at, float yaw) {
    const auto toy = Model::Load("people/toy");
    Object& figure = InstantiateModel(*toy, ActiveScene(), fmt::format("figure{}", index));
    // The first shirt is the colour to be replaced, so index 3 turns 0xFF7305 into 0xE5304F.
    // Multiples of five would swap that colour for itself and skip the recolouring.
    const ColourSwap shirt[] = {{kShirts[0], kShirts[index % 5]}};
    if (index % 5 != 0) RecolourModel(*toy, figure, shirt);
    figure.SetLocalPosition(at).SetLocalRotation(FromEuler({0, yaw, 0}));
    figure.Add<BlobShadow>(Vec2(0.8f, 0.6f));
    // The layer has to reach the parts below the figure too, or the arena's camera would leave
    // them out.
    SkinChanger::SetLayerRecursively(figure, kArenaLayer);
    return figure;
}

namespace {

const GalleryEntry hud(
    {.name = "CharacterHud", .open = [](Driver&) {
         OpenCharacterArena();
         Object& hudRoot = LayerRoot(ScreenLayer::Hud);
         const Vec3 places[] = {{-1.5f, 0, 0.8f}, {-0.7f, 0, -1.8f}, {1.5f, 0, 0.2f}, {0.2f, 0, 2.4f}};
         const float healths[] = {1, 0.6f, 0.25f, 0.8f};
         for (int i = 0; i < 4; ++i) {
             // The yaws come to 160, 185, 210 and 235 degrees. A yaw of 0 faces this camera, so
             // the figures are seen mostly from behind.
             Object& figure = CharacterFigure(i, places[i], 160 + i * 25.0f);
             // The top of the model's mesh, so that the bar floats 0.35 above the head whatever
             // the model's height.
             const float height = Model::Load("people/toy")->WholeMesh()->Max().y;
             CooldownSprite::Follow(hudRoot, figure, {0, height + 0.35f, 0}).SetValue(healths[i]);
         }
         auto& counter =
             AddChild<UIKillCounter>(hudRoot, "UIKillCounter").Pin(Anchor::Top, {0, -kTopBarHeight - 40});
         // Five opponents but only four colours left beside the first shirt, so one colour appears
         // twice. The two marked as fallen below leave three alive.
         counter.SetOpponents({kShirts[1], kShirts[2], kShirts[3], kShirts[4], kShirts[1]});
         counter.Items()[1]->SetAlive(false);
         counter.Items()[3]->SetAlive(false);
         Screens().UiLeaderBoardIngame->Show(true);
         Screens().UiLeaderBoardIngame->SetLayout(
             {{1, 2.25f, "Mochi"}, {2, 1.5f, "Captain Pudding"}, {3, 1.2f, "Bean"}, {4, 1, "You"}}, 3);
     }});

const GalleryEntry endgame({.name = "CharacterLeaderboardEndgame", .open = [](Driver&) {
                                OpenCharacterArena();
                                Object& popups = LayerRoot(ScreenLayer::Popups);
                                // Added before the board, so that it darkens what lies behind and
                                // not the board itself.
                                AddDimmer(popups);
                                Panel& board = AddChild<Panel>(popups, "board", "RANKING").Sized(900, 800);
                                const InfoElementLeaderboard places[] = {{1, 2.5f, "You"},
                                                                         {2, 1.8f, "Mochi"},
                                                                         {3, 1.4f, "Captain Pudding"},
                                                                         {4, 1.2f, "Bean"},
                                                                         {5, 1, "Noodle"}};
                                // Rows step down by 115 from 210, which puts them at 210, 95, -20,
                                // -135 and -250.
                                for (int i = 0; i < 5; ++i)
                                    AddChild<ElementLeaderboardEndgame>(board, fmt::format("row{}", i + 1))
                                        .At(0, 210 - i * 115.0f)
                                        .SetLayout(places[i]);
                            }});

const GalleryEntry effects({.name = "CharacterBodyEffects",
                            .open =
                                [](Driver& driver) {
                                    OpenCharacterArena();
                                    // One action for each figure, matched by position. The first
                                    // does nothing and leaves an untouched figure to compare the
                                    // others with.
                                    const std::function<void(SkinChanger&)> play[] = {
                                        [](SkinChanger&) {}, &SkinChanger::GetDamageFX,
                                        &SkinChanger::GetFreezeFX, &SkinChanger::GetElectricShockFX};
                                    std::vector<SkinChanger*> changers;
                                    for (int i = 0; i < 4; ++i) {
                                        // One look for all, facing the camera, so that the effects can be
                                        // compared.
                                        Object& figure = CharacterFigure(i * 5, {-1.8f + i * 1.2f, 0, 0}, 0);
                                        // The indices 0, 5, 10 and 15 that keep the shirts alike
                                        // also went into the names, so the figures are renamed 0
                                        // to 3.
                                        figure.name = fmt::format("figure{}", i);
                                        SkinChanger& changer = figure.Add<SkinChanger>();
                                        changer.CollectBodyRenderers(figure);
                                        changers.push_back(&changer);
                                    }
                                    driver.Wait(0.1);
                                    // Started together in a loop of their own, after all figures
                                    // stand ready, so that the effects are equally far along in
                                    // the picture.
                                    for (int i = 0; i < 4; ++i) play[i](*changers[i]);
                                    // With the settle at 0, this wait alone decides how far the
                                    // effects have got.
                                    driver.Wait(0.1);
                                },
                            .settle = 0});

} // namespace
} // namespace game
