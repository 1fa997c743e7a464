#pragma once

#include <memory>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "modes/character/arena/arena_props.h"
#include "modes/character/character/character_types.h"

namespace engine {
class Camera;
class Canvas;
class Scene;
} // namespace engine

namespace game {

class Character;
class FieldOfView;
class PlayerWithHealth;

/// A walled room on a navigation mesh where figures walk, look, strike and fall: the proving ground of
/// the character mode, seen from above at an angle. Each frame every living figure takes its role step
/// and draws its view cone.
///
///     CharacterArena& arena = CharacterArena::Build(ActiveScene());
///     Character& police = arena.Spawn(Role::Police, {2, 0, 3});
///     arena.RunTo(police, {-4, 0, 3});
///     arena.Strike(police);           // kills whoever its cone holds
/// A box standing on the floor of an arena: its centre and its size, in metres.
struct ArenaWall {
    Vec3 centre;
    Vec3 size;
    /// One side of a closet: drawn in the closets' colour.
    bool closet = false;
    /// Where a solid toy stands: it stops figures and rays as a wall does, and the toy draws itself.
    bool prop = false;
};

/// A closet's floor: its middle, and its way out as a unit step along x or z.
struct ArenaCloset {
    Vec3 at;
    Vec3 open;
};

/// The room an arena is: its floor across x and along z, and the walls on it, the outer ones included.
struct ArenaShape {
    float width = 12;
    float depth = 12;
    std::vector<ArenaWall> walls;
    /// What the closets' walls enclose, to roof them over and hang their doors.
    std::vector<ArenaCloset> closets;
    /// The toys on the floor; the solid ones have their walls too.
    std::vector<ArenaProp> props;
    /// Where the player stands at the start.
    Vec3 playerAt{0, 0, -2.8f};
    Role playerRole = Role::Human;

    /// The test room: four walls and two low blocks inside to hide behind.
    static ArenaShape TestRoom();
    /// The four outer walls of a floor of that size.
    static std::vector<ArenaWall> OuterWalls(float width, float depth);
};

class CharacterArena : public Component {
public:
    /// Across x and along z, in metres.
    static constexpr float kWidth = 12;
    static constexpr float kDepth = 12;
    /// The key of the catalogue scene that is the arena.
    static constexpr const char* kSceneKey = "CharacterArena";
    /// The pets' models by pet id, and the pet that follows the player in every arena.
    static constexpr const char* kPetModels[] = {"character/pets/dog", "character/pets/cat"};
    static constexpr int kPlayerPet = 0;

    struct Figure {
        Ref<Character> character;
        std::unique_ptr<FieldOfView> cone;
    };

    /// The floor, the walls, the mesh (whole at once) and the camera; the player at the south wall.
    static CharacterArena& Build(Scene& scene);
    /// The same on a room of that shape. With a `roomKey`, such as its level's scene key, the room's meshes
    /// are kept under it (ArenaRoom) for the next build of that room, or taken from an earlier one.
    static CharacterArena& Build(Scene& scene, const ArenaShape& shape, std::string_view roomKey = {});
    /// The arena that was built last, while it stands.
    static CharacterArena* Instance();

    void OnUpdate() override;
    /// The paint laid in the room goes back to the pool, and the player's pet goes, with the room.
    void OnDestroy() override;

    /// A figure of the role, renewed and standing at `at` facing `yaw` degrees from +z towards +x.
    Character& Spawn(Role role, Vec3 at, float yaw = 0);
    PlayerWithHealth& Player() const;
    /// Sends a figure walking over the mesh.
    bool RunTo(Character& character, Vec3 to);
    /// Every figure the attacker's cone holds is hit; returns how many died.
    int Strike(Character& attacker);
    FieldOfView& ConeOf(const Character& character) const;
    /// Sets a figure's size factor and draws its body at that size; the player's health bar rises with its
    /// head.
    void Grow(Character& character, float scaleRatio);
    const std::vector<Figure>& Figures() const { return figures; }
    const ArenaShape& Shape() const { return shape; }
    Camera* ViewCamera() const;
    /// The figures and the pet play on game time while a round is on; once it is over they settle with
    /// the rest of the scene when the player leaves the game alone.
    void LetFiguresRest();
    /// Where the paint of the last death was laid, or nothing yet.
    Ref<Object> LastStain() const { return lastStain; }

    /// The layers that stop a cone's rays: the walls and the figures' controllers.
    static LayerMask ViewBlockers();

private:
    Character& Make(Role role, Vec3 at, float yaw, bool isPlayer);
    void OnFigureDied(Character& victim, Character* killer);

    ArenaShape shape;
    std::vector<Figure> figures;
    Ref<PlayerWithHealth> player;
    /// What the health bar stands on, and the camera it faces.
    Ref<Canvas> hud;
    Ref<Camera> camera;
    Ref<Object> lastStain;
    std::vector<Ref<Object>> paints;
};

} // namespace game
