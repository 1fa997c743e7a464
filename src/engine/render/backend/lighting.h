#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/backend/bitmap.h"
#include "engine/render/paint.h"

// In a 2D camera there is one light, fixed to the camera. A surface that faces the viewer shows exactly its
// own colour, so that lighting never makes two screws hard to tell apart. Normals are in the camera's
// coordinates.
namespace engine {

/// Without the highlight.
Color Shade(Color color, Vec3 normal);

/// By a world's sun and sky, with its glint. The normal, the light's directions and the viewer's (along +z)
/// are in the camera's coordinates.
Color ShadeInWorld(Color color, Vec3 normal, const WorldLight& light, float gloss);
/// The same with the normal of the surfaces that glint most, halfway between the sun and the viewer.
Color ShadeInWorld(Color color, Vec3 normal, const WorldLight& light, float gloss, Vec3 glintNormal);

/// A lit ball that fills the picture. Looking a normal up in it lights a mesh for each pixel, at the
/// price of a plain sprite.
Bitmap MakeLitBall(Color color, float gloss);

/// One point of that picture.
Color LitBallAt(Vec2 uv, Color color, float gloss);

/// Tells apart the lit balls that differ visibly.
uint32_t LightingKey(Color color, float gloss);

/// Where in that picture a normal's colour is, in 0..1 from the top left.
inline Vec2 LitBallUv(Vec3 normal) {
    return {0.5f + 0.5f * normal.x, 0.5f - 0.5f * normal.y};
}

} // namespace engine
