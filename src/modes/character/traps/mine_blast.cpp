#include "modes/character/traps/mine_blast.h"

#include <cmath>
#include <string>

#include "core/scene/simple_pool.h"
#include "engine/model/solids.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "engine/tween/ease.h"

namespace game::character {
namespace {

/// The puff: a few soft balls about the middle, as [x, y, z, radius] for a unit reach.
constexpr std::array<std::array<float, 4>, MineBlast::kPuffs> kPuffShapes{{
    {0, 0.48f, 0, 0.66f},
    {0.56f, 0.34f, 0.32f, 0.48f},
    {-0.58f, 0.36f, 0.26f, 0.46f},
    {-0.32f, 0.32f, -0.56f, 0.44f},
    {0.44f, 0.34f, -0.46f, 0.46f},
}};
/// A sunny middle in a white cloud.
constexpr Color kPuffColors[] = {Color::Hex(0xFFE23D), Color::Hex(0xFFFFFF), Color::Hex(0xFFF4D6)};
/// The puff swells over this, then shrinks to nothing by `kPuffEnd`.
constexpr float kPuffSwell = 0.1f;
constexpr float kPuffEnd = 0.5f;

/// Bright toy colours; no red, so that it reads as a burst and not as a wound.
constexpr Color kChunkColors[] = {Color::Hex(0xF2F15C), Color::Hex(0xD87FDA), Color::Hex(0x4FD3DE),
                                  Color::Hex(0xFF9A1F), Color::Hex(0x3CC77A), Color::Hex(0x5B6FD8)};
/// Units a second squared, for a unit reach, so that a bigger blast throws as high for its size.
constexpr float kGravity = 16;
/// How fast the chunks lose their speed across the floor, per second.
constexpr float kDrag = 2;
/// The chunks shrink away over the end of the effect.
constexpr float kChunkFade = 0.55f;

/// The floor's ring spreads to `kRingReach` (a little past the blast's, so that it reads from afar) over
/// `kRingSpread` seconds, and is clear by `kRingEnd`.
constexpr float kRingReach = 1.6f;
constexpr float kRingSpread = 0.45f;
constexpr float kRingFadeFrom = 0.1f;
constexpr float kRingEnd = 0.55f;
constexpr float kRingOpacity = 0.85f;

/// A spread of 0..1 that looks random but is the same each time: even steps, wrapped.
float Spread(int index, float step) {
    const float value = static_cast<float>(index) * step;
    return value - std::floor(value);
}

/// How one chunk flies: the same for every blast, so that each is as lively as the last.
struct Flight {
    Vec3 across;
    float speed;
    float rise;
    float size;
    Vec3 axis;
    float spin;
};

Flight FlightOf(int index) {
    const float turn = Radians(137.5f * static_cast<float>(index) + 20);
    const float tilt = Radians(360 * Spread(index, 0.382f));
    return {.across = {std::cos(turn), 0, std::sin(turn)},
            .speed = 2.6f + 3.2f * Spread(index, 0.437f),
            .rise = 4.2f + 1.4f * Spread(index, 0.754f),
            .size = 0.3f + 0.12f * Spread(index, 0.41f),
            .axis = glm::normalize(Vec3(std::cos(tilt), 0.6f, std::sin(tilt))),
            .spin = Radians(540 + 360 * Spread(index, 0.29f))};
}

/// Where the chunks start, above the floor.
constexpr float kThrowHeight = 0.25f;

/// The height of a throw from `kThrowHeight` that lands and hops once, a third as high, before it lies still.
float Height(float rise, float seconds) {
    const float landing = (rise + std::sqrt(rise * rise + 2 * kGravity * kThrowHeight)) / kGravity;
    if (seconds < landing) return kThrowHeight + rise * seconds - kGravity / 2 * seconds * seconds;
    const float hop = rise / 3;
    const float after = seconds - landing;
    return std::max(hop * after - kGravity / 2 * after * after, 0.0f);
}

/// A flat ring about y, facing up, its outer edge at 1.
MeshPtr RingMesh() {
    static const MeshPtr mesh = [] {
        constexpr int kSegments = 40;
        constexpr float kInner = 0.78f;
        MeshPart part;
        for (int i = 0; i < kSegments; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / kSegments;
            const Vec3 out(std::cos(angle), 0, std::sin(angle));
            part.vertices.push_back({.position = out, .normal = {0, 1, 0}});
            part.vertices.push_back({.position = kInner * out, .normal = {0, 1, 0}});
        }
        for (int i = 0; i < kSegments; ++i) {
            const int outer = 2 * i;
            const int next = 2 * ((i + 1) % kSegments);
            part.indices.insert(part.indices.end(), {outer, outer + 1, next, next, outer + 1, next + 1});
        }
        return MakeMesh({part});
    }();
    return mesh;
}

MeshPtr PuffMesh() {
    static const MeshPtr mesh = MakeMesh({solid::Sphere(1, 10)});
    return mesh;
}

/// A chunky cube and a fat disc, each a unit across.
MeshPtr ChunkMesh(int index) {
    static const MeshPtr cube = MakeMesh({solid::BevelledBox(Vec3(1), 0.22f)});
    static const MeshPtr disc = MakeMesh({solid::Cylinder(0.55f, 0.4f, 12, 0.12f)});
    return index % 2 == 0 ? cube : disc;
}

} // namespace

const Template& MineBlast::Pooled() {
    static const Template blast{"MineBlast", [](Object& object) { Build(object); }};
    return blast;
}

void MineBlast::Build(Object& object) {
    MineBlast& blast = object.Add<MineBlast>();
    for (int i = 0; i < kPuffs; ++i) {
        Object& puff = object.CreateChild("puff" + std::to_string(i));
        puff.Add<MeshRenderer>(PuffMesh(), Material::Lit(kPuffColors[i % std::size(kPuffColors)], 0.2f));
        blast.puffs[i] = &puff;
    }
    for (int i = 0; i < kChunks; ++i) {
        Object& chunk = object.CreateChild("chunk" + std::to_string(i));
        chunk.Add<MeshRenderer>(ChunkMesh(i), Material::Lit(kChunkColors[i % std::size(kChunkColors)], 0.6f));
        blast.chunks[i] = &chunk;
    }
    Object& ring = object.CreateChild("ring");
    auto& paint = ring.Add<MeshRenderer>(RingMesh(), Material::Unlit(Color::Hex(0xFFE27A)));
    paint.material.doubleSided = true;
    blast.ring = &ring;
    blast.ringPaint = &paint;
    blast.Show(0);
}

void MineBlast::OnEnable() {
    elapsed = 0;
    Show(0);
}

void MineBlast::OnUpdate() {
    elapsed += Time::Delta();
    if (elapsed < kSeconds) return Show(elapsed);
    Show(kSeconds);
    SimplePool::Despawn(object);
}

void MineBlast::Show(float seconds) {
    const float swell = Evaluate(Ease::OutBack, Clamp01(seconds / kPuffSwell));
    const float shrink =
        1 - Evaluate(Ease::InQuad, Clamp01((seconds - kPuffSwell) / (kPuffEnd - kPuffSwell)));
    for (int i = 0; i < kPuffs; ++i) {
        if (!puffs[i]) continue;
        const auto& [x, y, z, radius] = kPuffShapes[i];
        // The balls drift up and a little apart as they go.
        const Vec3 at = Vec3(x, y, z) * (1 + 0.8f * seconds) + Vec3(0, 0.5f * seconds, 0);
        puffs[i]->SetLocalPosition(at).SetLocalScale(radius * swell * shrink);
    }
    const float across = (1 - std::exp(-kDrag * seconds)) / kDrag;
    // The chunks pop out of the mine a little smaller than they fly.
    const float pop = Lerp(0.4f, 1.0f, Clamp01(seconds / 0.06f));
    const float fade = 1 - Evaluate(Ease::InQuad, Clamp01((seconds - kChunkFade) / (kSeconds - kChunkFade)));
    for (int i = 0; i < kChunks; ++i) {
        if (!chunks[i]) continue;
        const Flight flight = FlightOf(i);
        const float size = flight.size * pop * fade;
        const Vec3 at = flight.across * (0.1f + flight.speed * across) +
                        Vec3(0, Height(flight.rise, seconds) + size / 2, 0);
        // Each turns as far as it slides, slowing with it.
        chunks[i]
            ->SetLocalPosition(at)
            .SetLocalRotation(glm::angleAxis(flight.spin * across, flight.axis))
            .SetLocalScale(size);
    }
    if (ring)
        ring->SetLocalPosition({0, 0.02f, 0})
            .SetLocalScale(Lerp(0.3f, kRingReach, Evaluate(Ease::OutCubic, Clamp01(seconds / kRingSpread))));
    if (ringPaint)
        ringPaint->material.color.a =
            kRingOpacity * (1 - Clamp01((seconds - kRingFadeFrom) / (kRingEnd - kRingFadeFrom)));
}

} // namespace game::character
