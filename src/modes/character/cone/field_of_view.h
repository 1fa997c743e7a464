#pragma once

#include <memory>
#include <set>
#include <vector>

#include "core/prelude.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/procedural_mesh.h"
#include "engine/scene/object.h"
#include "modes/character/roles/role_data.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class Character;

/// What a character sees: a fan of rays across its cone, each stopped by the first collider on the
/// character's view-blocking layers, drawn as a soft fan on the ground and listing the figures and the
/// breakable things the rays met. Angles are degrees from the cone object's +x towards +z, so 90 is
/// straight ahead and larger angles lie to the left.
class FieldOfView {
public:
    /// `meshFilter` is the object that shows the fan (it gets a MeshRenderer if it has none), or null to
    /// see without drawing.
    FieldOfView(Character& character, Object* meshFilter);

    const std::shared_ptr<const ConeFOVData>& Parameter() const { return parameter; }
    void SetParameter(std::shared_ptr<const ConeFOVData> value);

    float FovAngle() const { return parameter->fov; }
    int RayCount() const { return parameter->rayCount; }
    /// Grows with the character's size; one more for the player.
    float ViewDistance() const;
    Object& transform() const;
    const std::vector<Ref<Object>>& BreakableObjectsInView() const { return breakables; }
    /// A figure met through two of its colliders is listed twice.
    const std::vector<Ref<Character>>& Characters() const { return characters; }

    /// Casts the rays, rebuilds the fan and refills both lists. A cone of fewer than 2 rays sees nothing
    /// and draws nothing.
    void DrawFieldOfView();
    void DeleteFieldOfView();
    bool IsInRange(Vec3 point, float size) const;
    bool IsInRangeIgnoreDistance(Vec3 point, float size) const;
    /// Whether the figure that holds the object carries the tag "Player".
    static bool CheckCharacter(const Object& object);

    // The fan in the cone object's space: the apex first, then the end of each ray.
    const std::vector<Vec3>& Vertices() const { return vertices; }
    const std::vector<Vec2>& Uv() const { return uv; }
    const std::vector<int>& Triangles() const { return triangles; }

private:
    void Handle(Object& hit);
    void Rebuild();
    void ShowMesh();

    Character& character;
    Ref<Object> meshObject;
    Ref<MeshRenderer> meshFilter;
    std::shared_ptr<const ConeFOVData> parameter;
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<int> triangles;
    std::vector<Vec3> directions;
    std::vector<std::optional<RaycastHit>> hits;
    std::vector<Color> colors;
    ProceduralMesh fan;
    std::set<const Object*> handled;
    std::vector<Ref<Object>> breakables;
    std::vector<Ref<Character>> characters;
    bool loggedTooFewRays = false;
};

} // namespace game
