#include "modes/character/arena/character_arena.h"

#include <algorithm>
#include <cctype>

#include "core/scene/layers.h"
#include "core/scene/prefab_storage.h"
#include "core/scene/simple_pool.h"
#include "engine/animation/animator.h"
#include "engine/assets/json.h"
#include "engine/model/model.h"
#include "engine/model/model_instance.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/world_anchor.h"
#include "modes/character/arena/arena_camera_fit.h"
#include "modes/character/arena/arena_room.h"
#include "modes/character/arena/cover_cameras_behind.h"
#include "modes/character/character/figure_shadow.h"
#include "modes/character/character/health.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/cone/field_of_view.h"
#include "modes/character/hud/cooldown_sprite.h"
#include "modes/character/pet/pet_controller.h"
#include "modes/character/ragdoll/blood_controller.h"
#include "modes/character/ragdoll/ragdoll_controller.h"
#include "modes/character/roles/role_data.h"
#include "modes/character/setup/character_level.h"
#include "modes/character/setup/level_difficulty.h"
#include "modes/character/setup/preset_positioner.h"
#include "modes/character/skins/skin_changer.h"

namespace game {
namespace {

constexpr float kWallHeight = 1.2f;
constexpr float kWallThickness = 0.4f;
/// Where a cone's rays start: about the waist of a figure.
constexpr float kEyeHeight = 1;
constexpr float kFigureHeight = 1.8f;

/// Metres from a figure's feet to its health bar, a little over the head of a figure of this size factor.
float BarHeight(float scaleRatio) {
    return kFigureHeight * scaleRatio + 0.35f;
}

/// The hats worn by background id, and the pets by pet id, for a scene whose storage has none.
void StockPrefabs() {
    PrefabStorage* storage = PrefabStorage::Instance();
    if (!storage) storage = &ActiveScene().Create("PrefabStorage").Add<PrefabStorage>();
    // Each model is read when first worn or followed, so that the arena loads only what it shows.
    if (storage->Hats.empty()) {
        // A hat shares its id with a background, and is named after it.
        for (const Json& background : Json::Load("tables/board_skins.json")["backgrounds"].Items()) {
            std::string name = background["name"].String();
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            storage->Hats.push_back({name, [name](Object& object) {
                                         const auto hat = Model::Load("character/hats/" + name);
                                         object.Add<MeshRenderer>(hat->WholeMesh());
                                     }});
        }
    }
    if (storage->Pets.empty()) {
        for (const char* key : CharacterArena::kPetModels) {
            // Named as its model is, without the folder.
            const std::string_view path(key);
            storage->Pets.push_back({std::string(path.substr(path.rfind('/') + 1)), [key](Object& object) {
                                         const auto pet = Model::Load(key);
                                         Object& body = InstantiateModel(*pet, object, "model");
                                         object.Add<BlobShadow>(Vec2(0.5f, 0.6f), 0.25f);
                                         auto& controller = object.Add<PetController>();
                                         controller.animator = body.Get<Animator>();
                                         if (controller.animator)
                                             controller.animator->restsWithAmbient = false;
                                     }});
        }
    }
}

/// In the hand, by the weapon's grip.
void Arm(Object& body, const std::string& weapon) {
    Object* hand = FindPart(body, "handRight");
    if (weapon.empty() || !hand) return;
    const std::shared_ptr<const Model> model = Model::Load(weapon);
    const ModelPart* grip = model->FindPart("grip");
    Object& held = hand->CreateChild("weapon");
    held.SetActive(false);
    held.Add<MeshRenderer>(model->WholeMesh());
    auto& pose = held.Add<PresetPositioner>();
    pose.canSet = true;
    if (grip) {
        pose.presetRotation = glm::inverse(grip->rotation);
        pose.presetPosition = -(pose.presetRotation * grip->position);
    }
    held.SetActive(true);
}

/// In the warning red of the design, as the paint of the figures' models is.
const Template& PaintTemplate() {
    static const Template paint{"CharacterPaint",
                                [](Object& object) { BloodController::Build(object, Color::Hex(0xE5304F)); }};
    return paint;
}

void SetLayerOfTree(Object& root, int layer) {
    root.SetLayer(layer);
    for (Object* child : root.Children()) SetLayerOfTree(*child, layer);
}

} // namespace

std::vector<ArenaWall> ArenaShape::OuterWalls(float w, float d) {
    const float h = kWallHeight;
    const float t = kWallThickness;
    return {
        {{0, h / 2, d / 2 + t / 2}, {w + 2 * t, h, t}},
        {{0, h / 2, -d / 2 - t / 2}, {w + 2 * t, h, t}},
        {{w / 2 + t / 2, h / 2, 0}, {t, h, d}},
        {{-w / 2 - t / 2, h / 2, 0}, {t, h, d}},
    };
}

ArenaShape ArenaShape::TestRoom() {
    ArenaShape room;
    room.walls = OuterWalls(room.width, room.depth);
    room.walls.push_back({{-3, kWallHeight / 2, 1}, {0.6f, kWallHeight, 4}});
    room.walls.push_back({{4, kWallHeight / 2, -1.5f}, {3.5f, kWallHeight, 0.6f}});
    room.playerAt = {0, 0, -room.depth / 2 + 3.2f};
    return room;
}

namespace {
Ref<CharacterArena>& LastArena() {
    static Ref<CharacterArena> arena;
    return arena;
}
} // namespace

CharacterArena* CharacterArena::Instance() {
    return LastArena().Get();
}

LayerMask CharacterArena::ViewBlockers() {
    return MaskOf(layers::kDefault) | MaskOf(layers::kPlayer);
}

CharacterArena& CharacterArena::Build(Scene& scene) {
    return Build(scene, ArenaShape::TestRoom(), kSceneKey);
}

CharacterArena& CharacterArena::Build(Scene& scene, const ArenaShape& shape, std::string_view roomKey) {
    const float width = shape.width;
    const float depth = shape.depth;
    Object& root = scene.Create("CharacterArena");
    root.Add<CharacterLevel>();
    Object& floor = root.CreateChild("Floor");
    floor.tag = tags::kFloor;
    floor.SetLayer(layers::kGround);
    floor.Add<BoxCollider3D>(Vec3(width, 0.2f, depth), Vec3(0, -0.1f, 0));
    // The room's meshes are made once for its shape, here or ahead of the load, and kept.
    ArenaRoom& room = ArenaRoom::For(roomKey, shape);
    floor.Add<MeshRenderer>(room.Floor(), Material::Lit(kWhite, 0.2f));
    int index = 0;
    // Each wall stops figures and rays by itself, and all are drawn as one mesh, in one call.
    for (const ArenaWall& wall : shape.walls) {
        Object& block = root.CreateChild("Wall" + std::to_string(index++));
        block.SetPosition(wall.centre);
        block.Add<BoxCollider3D>(wall.size);
    }
    root.CreateChild("Walls").Add<MeshRenderer>(room.Walls(), Material::Lit(kWhite, 0.3f));
    // Whatever tiles are not made yet are made in this frame and the next few, as for any surface.
    root.Add<NavMeshSurface>(room.Navigation());

    Object& eye = scene.Create("ArenaCamera");
    // Far enough back for the whole floor; a room of 12 m stands where the test room always stood.
    const float reach = std::max(width, depth) / 12;
    const Vec3 at = Vec3(0, 11, -9.5f) * reach;
    eye.SetPosition(at).SetRotation(LookAlong(Vec3(0, 0, -0.8f) * reach - at));
    Camera& camera = eye.Add<Camera>();
    camera.is3D = true;
    camera.fieldOfView = 48;
    // A wider view on a phone held upright, so that the camera need not stand as far back to fit the room.
    camera.minAspect = 0.8f;
    // A phone taller than 9:16 sees the room as a 9:16 one does, cut at the sides, rather than more floor
    // behind the player than before it.
    camera.cutAspect = 9.0f / 16;
    camera.background = Color::Hex(0xBFE6F5);
    eye.Add<CoverCamerasBehind>();
    ArenaCameraFit& fit = eye.Add<ArenaCameraFit>();
    fit.halfSize = Vec2(width / 2 + kWallThickness, depth / 2 + kWallThickness);
    fit.height = kWallHeight;

    StockPrefabs();
    CharacterArena& arena = root.Add<CharacterArena>();
    arena.shape = shape;
    LastArena() = &arena;
    arena.hud = &scene.Create("ArenaHud").Add<Canvas>();
    arena.camera = &camera;
    arena.Make(shape.playerRole, shape.playerAt, 0, true).InitPet(kPlayerPet);
    Character::OnDie().Add(
        &arena, [&arena](Character& victim, Character* killer) { arena.OnFigureDied(victim, killer); });
    return arena;
}

Character& CharacterArena::Spawn(Role role, Vec3 at, float yaw) {
    return Make(role, at, yaw, false);
}

Character& CharacterArena::Make(Role role, Vec3 at, float yaw, bool isPlayer) {
    const RoleEntry* entry = RoleTable::Find(role);
    if (!entry) throw std::invalid_argument("the role table has no " + EnumName(role));
    const std::shared_ptr<const Model> model = Model::Load(entry->figure);
    Object& root = object.CreateChild(EnumName(role) + std::to_string(figures.size()));
    root.tag = tags::kPlayer;
    root.SetLayer(layers::kPlayer);
    root.SetPosition(at).SetRotation(FromEuler({0, yaw, 0}));
    Character& character = isPlayer ? root.Add<PlayerWithHealth>() : root.Add<Character>();
    character.characterController =
        &root.Add<CharacterController3D>(0.3f, kFigureHeight, Vec3(0, kFigureHeight / 2, 0));
    root.Add<Health>();

    Object& body = InstantiateModel(*model, root, "model");
    FigureShadow::Add(root, body);
    Arm(body, entry->weapon);
    SetLayerOfTree(body, layers::kFigureParts);
    character.aliveCharacter = &body;
    character.aliveAnimator = body.Get<Animator>();
    if (character.aliveAnimator) character.aliveAnimator->restsWithAmbient = false;
    auto& ragdoll = body.Add<Ragdoll>(*model);
    auto& controller = body.Add<RagdollController>();
    controller.UseRagdoll(ragdoll);
    character.ragdollController = &controller;
    auto& changer = body.Add<SkinChanger>();
    changer.character = &character;
    changer.CollectBodyRenderers(body);
    if (Object* hat = FindPart(body, "hat")) changer.hatParentPosition = hat;
    character.skinChanger = &changer;

    Object& eye = root.CreateChild("cone");
    eye.SetLocalPosition({0, kEyeHeight, 0});
    character.fovMeshFilter = &eye;
    character.fovBlockLayer = ViewBlockers();
    character.SetDataRole(entry->data);
    character.SetRole(role);
    character.SetIsPlayer(isPlayer);
    if (isPlayer) {
        auto& hero = static_cast<PlayerWithHealth&>(character);
        Object& splash = root.CreateChild("splash");
        splash.SetLocalPosition({0, 1.1f, 0});
        BloodController::Build(splash, Color::Hex(0xE5304F));
        hero.bloodSplashFX = &splash;
        // Over the head, facing the camera whatever it does.
        CooldownSprite& bar = CooldownSprite::Follow(*hud, root, {0, BarHeight(1), 0});
        if (bar.Anchor()) bar.Anchor()->camera = camera;
        hero.heathBar = &bar;
        player = &hero;
    }
    NavAgent& agent = character.NavMeshAgent();
    agent.SetSpeed(isPlayer ? entry->data->Speed() : LevelDifficulty::Default().AISpeed());
    agent.SetStoppingDistance(0.1f);

    Figure figure{&character, std::make_unique<FieldOfView>(character, &eye)};
    if (auto cone = std::dynamic_pointer_cast<const ConeFOVData>(entry->data))
        figure.cone->SetParameter(cone);
    figures.push_back(std::move(figure));
    character.Renew();
    return character;
}

void CharacterArena::OnUpdate() {
    for (const Figure& figure : figures) {
        Character* character = figure.character.Get();
        if (!character) continue;
        character->DoRoleAction();
        if (!character->IsAlive()) continue;
        if (character->fovMeshFilter && character->fovMeshFilter->IsActiveInTree()) {
            figure.cone->DrawFieldOfView();
        }
        if (Animator* animator = character->AliveAnimator(); animator && character->StoredNavMeshAgent()) {
            const float speed = glm::length(character->StoredNavMeshAgent()->Velocity());
            animator->SetFloat("Speed", speed);
            animator->SetBool(EnumName(CharacterAction::Run), speed > 0.1f);
        }
    }
}

Camera* CharacterArena::ViewCamera() const {
    return camera.Get();
}

void CharacterArena::LetFiguresRest() {
    for (const Figure& figure : figures) {
        if (!figure.character) continue;
        if (figure.character->aliveAnimator) figure.character->aliveAnimator->restsWithAmbient = true;
        if (auto* pet = figure.character->PetController(); pet && pet->animator)
            pet->animator->restsWithAmbient = true;
    }
}

void CharacterArena::OnDestroy() {
    for (const Ref<Object>& paint : paints) SimplePool::Despawn(paint.Get());
    // The pet is made where the storage's templates live, so it would outlast the room.
    if (player) player->InitPet(-1);
}

PlayerWithHealth& CharacterArena::Player() const {
    return *player;
}

bool CharacterArena::RunTo(Character& character, Vec3 to) {
    return character.CanMove() && character.NavMeshAgent().SetDestination(to);
}

FieldOfView& CharacterArena::ConeOf(const Character& character) const {
    for (const Figure& figure : figures) {
        if (figure.character.Get() == &character) return *figure.cone;
    }
    throw std::invalid_argument("not a figure of the arena");
}

void CharacterArena::Grow(Character& character, float scaleRatio) {
    character.SetScaleRatio(scaleRatio);
    if (Object* body = character.aliveCharacter.Get()) body->SetLocalScale(Vec3(scaleRatio));
    if (&character != player) return;
    if (WorldAnchor* anchor = player->HeathBar() ? player->HeathBar()->Anchor() : nullptr)
        anchor->offset.y = BarHeight(scaleRatio);
}

int CharacterArena::Strike(Character& attacker) {
    if (!attacker.IsAlive()) return 0;
    FieldOfView& cone = ConeOf(attacker);
    cone.DrawFieldOfView();
    // Listed once for each collider met; each is struck once.
    std::vector<Ref<Character>> struck;
    for (const Ref<Character>& seen : cone.Characters()) {
        if (std::find(struck.begin(), struck.end(), seen) == struck.end()) struck.push_back(seen);
    }
    int killed = 0;
    for (const Ref<Character>& victim : struck) {
        if (victim && attacker.Kill(*victim)) ++killed;
    }
    return killed;
}

void CharacterArena::OnFigureDied(Character& victim, Character* killer) {
    if (!victim.object.IsInside(object)) return;
    // The figure falls where it was struck, away from the one who struck it.
    if (RagdollController* ragdoll = victim.ragdollController.Get()) {
        ragdoll->SetRagdollActive(true);
        Vec3 push = killer ? victim.object.Position() - killer->object.Position() : Vec3(0);
        push.y = 0;
        if (Ragdoll* parts = ragdoll->FigureRagdoll(); parts && glm::length(push) > 1e-4f) {
            // The higher a part, the harder it is thrown, so the figure topples at once.
            const float feet = victim.object.Position().y;
            for (const Ragdoll::Bone& bone : parts->Bones()) {
                const float height = bone.body ? bone.body->object.Position().y - feet : 0;
                if (bone.body)
                    bone.body->SetVelocity(glm::normalize(push) * (0.5f + 3 * height) + Vec3(0, 0.5f, 0));
            }
        }
    }
    Object& paint = SimplePool::Spawn(PaintTemplate(), victim.object.Position() + Vec3(0, 1, 0));
    paints.push_back(&paint);
    if (auto* blood = paint.Get<BloodController>()) {
        blood->SplashBlood();
        lastStain = blood->decal;
    }
}

} // namespace game
