/*
 * Casts a fan of rays from the cone object, sorts what they strike into characters and breakables,
 * and draws the open area as a mesh. SetParameter sizes the shared buffers for the ray count;
 * DrawFieldOfView then refills them, with hits shortening the vertices, Handle filling the lists
 * and ShowMesh colouring the result. IsInRange works from distance and angle alone and uses
 * neither the rays nor the lists. Angles are taken in the cone's own space, where 90 degrees is
 * straight ahead.
 */
#include "modes/character/cone/field_of_view.h"

#include <cmath>

#include "core/scene/layers.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/mesh_renderer.h"
#include "modes/character/character/character.h"

namespace game {
namespace {

/// The fan lies this far above the ground, under the cone object that casts the rays at waist height.
constexpr float kFanLift = 0.03f;

/// Degrees from +x towards +z, in 0..360; 0 for a direction too short to have one.
float AngleOf(Vec3 direction) {
    if (glm::length(Vec2(direction.x, direction.z)) < 0.00001f) return 0;
    float angle = Degrees(std::atan2(direction.z, direction.x));
    // Straight back comes from atan2 as -90 and becomes 270, which lies above the upper bound that
    // IsInRangeIgnoreDistance tests.
    if (angle < 0) angle += 360;
    return angle;
}

} // namespace

FieldOfView::FieldOfView(Character& character, Object* coneObject)
    : character(character), meshObject(coneObject ? coneObject : &character.object) {
    if (coneObject) {
        Object& fan = coneObject->CreateChild("fan");
        // A cone 1 above the character's position gets a fan at local height 0.03 - 1 = -0.97.
        const float height = coneObject->Position().y - character.object.Position().y;
        fan.SetLocalPosition({0, kFanLift - height, 0});
        Material material = Material::Unlit(kWhite);
        material.doubleSided = true;
        meshFilter = &fan.Add<MeshRenderer>(MeshPtr(), material);
        // With the shadows, before what else is see-through.
        meshFilter->sortingOrder = -1;
    }
    // The other methods read the parameter without a null check, so a default one is in place from
    // the start.
    SetParameter(std::make_shared<ConeFOVData>());
}

void FieldOfView::SetParameter(std::shared_ptr<const ConeFOVData> value) {
    parameter = value ? std::move(value) : std::make_shared<ConeFOVData>();
    const int rays = std::max(parameter->rayCount, 0);
    // One more than the rays, because element 0 is the tip of the fan. DrawFieldOfView indexes
    // these buffers by ray count and never resizes them.
    vertices.assign(rays + 1, Vec3(0));
    uv.assign(rays + 1, Vec2(0));
    triangles.assign(static_cast<size_t>(rays) * 3, 0);
    directions.assign(rays, Vec3(0));
    hits.assign(rays, std::nullopt);
    colors.assign(rays + 1, kWhite);
    loggedTooFewRays = false;
    ShowMesh();
}

Object& FieldOfView::transform() const {
    return *meshObject;
}

float FieldOfView::ViewDistance() const {
    const float distance = parameter->viewDistance;
    // A distance of 5 at scale 1.5 with a range scale of 0.5 gives 5 + 5 * 0.5 * 0.5 = 6.25, and
    // 7.25 for the player.
    return distance + distance * (character.ScaleRatio() - 1) * parameter->attackRangeScale +
           (character.IsPlayer() ? 1.0f : 0.0f);
}

void FieldOfView::DrawFieldOfView() {
    handled.clear();
    breakables.clear();
    characters.clear();
    const int rays = parameter->rayCount;
    if (rays < 2) {
        // The step between rays needs two of them; such a cone sees nothing.
        if (!loggedTooFewRays) LogError("A view cone of {} rays sees nothing: it needs at least 2", rays);
        loggedTooFewRays = true;
        DeleteFieldOfView();
        return;
    }
    const float distance = ViewDistance();
    const float fov = parameter->fov;
    // Both edges get a ray: a view of 90 degrees with 3 rays has a step of 45 and casts at 135, 90
    // and 45.
    const float step = fov / static_cast<float>(rays - 1);
    float angle = 90 + fov / 2;
    const Object& cone = *meshObject;
    const Vec3 origin = cone.Position();
    const Quat rotation = cone.Rotation();
    const Quat unturn = glm::inverse(rotation);
    // The fan is drawn in the cone object's space, which a shake stretches: a ray that met a wall still
    // ends at the wall. An axis squashed flat keeps the point as it is along it.
    const Vec3 scale = cone.WorldScale();
    const auto toLocal = [&](Vec3 world) {
        Vec3 local = unturn * (world - origin);
        for (int axis = 0; axis < 3; ++axis) {
            // A wall point 4 along an axis stretched by 2 is stored as 2, which the stretch brings
            // back to 4.
            if (std::abs(scale[axis]) > 1e-4f) local[axis] /= scale[axis];
        }
        return local;
    };
    vertices[0] = Vec3(0);
    uv[0] = Vec2(0);
    for (int k = 0; k < rays; ++k) {
        // Holds a unit direction until the cast is done; a free ray then multiplies it by the
        // distance, and a blocked one replaces it with the hit point.
        vertices[k + 1] = Vec3(std::cos(Radians(angle)), 0, std::sin(Radians(angle)));
        directions[k] = rotation * vertices[k + 1];
        angle -= step;
    }
    Physics3D::RaycastFrom(origin, directions, distance, character.FOVBlockLayer(), QueryTriggers::Ignore,
                           hits);
    for (int k = 0; k < rays; ++k) {
        if (hits[k]) {
            vertices[k + 1] = toLocal(hits[k]->point);
            Handle(hits[k]->collider->object);
        } else {
            vertices[k + 1] *= distance;
        }
        uv[k + 1] = Vec2(1, 1);
        // The first triangle is (0, 0, 1) and has no area; from the second on, each joins the tip
        // to two neighbouring rays.
        triangles[k * 3] = 0;
        triangles[k * 3 + 1] = k;
        triangles[k * 3 + 2] = k + 1;
    }
    ShowMesh();
}

void FieldOfView::Handle(Object& hit) {
    // Neighbouring rays often strike the same object, which is handled once per pass.
    if (!handled.insert(&hit).second) return;
    if (CheckCharacter(hit)) {
        Character* seen = hit.GetInParents<Character>();
        if (seen && seen->IsAlive() && seen->CanDie() && seen != &character) characters.emplace_back(seen);
    } else if (hit.tag == tags::kBreakable && (character.IsPlayer() || hit.Layer() == layers::kDefault)) {
        breakables.emplace_back(&hit);
    }
}

bool FieldOfView::IsInRange(Vec3 point, float size) const {
    Vec3 from = meshObject->Position();
    from.y = point.y;
    const float distance = glm::length(point - from) - size;
    if (distance > ViewDistance()) return false;
    // Close up the angle does not matter: at scale 1, a point 1.4 away with size 0.5 counts even
    // behind the cone.
    if (distance <= character.ScaleRatio()) return true;
    return IsInRangeIgnoreDistance(point, size);
}

bool FieldOfView::IsInRangeIgnoreDistance(Vec3 point, float size) const {
    const Vec3 origin = meshObject->Position();
    const Quat rotation = meshObject->Rotation();
    const Vec3 right = rotation * Vec3(1, 0, 0);
    const Quat toLocal = glm::inverse(rotation);
    const float left = AngleOf(toLocal * (point - right * size - origin));
    const float rightAngle = AngleOf(toLocal * (point + right * size - origin));
    const float half = parameter->fov / 2;
    // Partial overlap is enough. With a view of 90 degrees the bounds are 45 and 135, so a figure
    // whose left edge is at 50 and right edge at 30 is in range.
    return left >= 90 - half && rightAngle <= 90 + half;
}

bool FieldOfView::CheckCharacter(const Object& object) {
    const Character* holder = object.GetInParents<Character>();
    return holder && holder->object.tag == tags::kPlayer;
}

void FieldOfView::DeleteFieldOfView() {
    if (meshFilter) meshFilter->mesh.reset();
}

void FieldOfView::ShowMesh() {
    // A hidden cone skips only the mesh; DrawFieldOfView has still filled its lists by then.
    if (!meshFilter || !meshFilter->object.IsActiveInTree() || parameter->rayCount < 2) return;
    // Brightest at the eyes and fading towards the far edge, so the ground shows through.
    const Color tint = character.IsPlayer() ? Color::Hex(0xFFE45C) : Color::Hex(0xFF5A4E);
    Color see = tint;
    see.a = 0.45f;
    meshFilter->material.color = see;
    const float distance = std::max(ViewDistance(), 0.001f);
    for (size_t i = 0; i < vertices.size(); ++i) {
        colors[i] = kWhite;
        // Alpha runs from 1 at the tip to 0.3 at full distance; a ray cut off halfway ends at
        // 0.65.
        colors[i].a = 1 - 0.7f * std::min(glm::length(vertices[i]) / distance, 1.0f);
    }
    fan.SetVertices(vertices);
    fan.SetUV(uv);
    fan.SetColors(colors);
    fan.SetTriangles(triangles);
    fan.SetFringed(false);
    meshFilter->mesh = fan.Rebuild();
}

} // namespace game
