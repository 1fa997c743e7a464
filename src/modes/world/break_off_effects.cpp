/*
 * Plays the two halves of breaking a piece: a hammer that strikes, and shards that fly apart.
 * Enabling a Hammer starts Break, which leads on to SetOut and ends with the object back in the
 * pool. BreakShape builds its shards motionless and waits for BrakeShape to colour and release
 * them. The hammer removes nothing itself; WorldAPI waits kSecondsToStrike and then breaks the
 * bars.
 */
#include "modes/world/break_off_effects.h"

#include "core/scene/simple_pool.h"
#include "engine/physics/body_2d.h"
#include "engine/render/mesh_builders.h"
#include "engine/tween/tween.h"
#include "puzzle/look/board_effects.h"
#include "puzzle/look/flat_looks.h"

namespace game {
namespace {

constexpr float kWindUpDegrees = -40;
constexpr float kStrikeDegrees = 10;
/// Where the hand is, so that the strike lands on the hammer's origin.
constexpr Vec3 kGrip{0.36f, -0.45f, 0};
constexpr Vec3 kOutOfScreen{3.2f, -0.8f, 0};
constexpr int kOverEffects = 6;

constexpr float kShardForce = 12;

} // namespace

// The axle's turn of -90 degrees lays the swing's x axis across the board's plane, and the
// picture's +90 cancels it, so that the hammer still faces the viewer. `hammer` must stay declared
// before `rotate`, which is built from it.
Hammer::Hammer()
    : hammer(object.CreateChild("Hand")),
      rotate(hammer.CreateChild("Axle").SetLocalRotation(FromEuler({0, -90, 0})).CreateChild("Swing")) {
    SpriteRenderer& picture = AddPicture(rotate, "Picture", "board/hammer", 0.62f, {0, 0.29f, 0});
    picture.object.SetLocalRotation(FromEuler({0, 90, 0}));
    picture.sortingOrder = kOverEffects;
}

// A pooled hammer comes back as SetOut left it, tilted and out of the view, so its pose is reset
// first.
void Hammer::OnEnable() {
    hammer.SetLocalPosition(kGrip);
    rotate.SetLocalRotation(kNoRotation);
    Break();
}

void Hammer::Break() {
    constexpr float kBlow = 0.05f;
    KillTweens(this);
    // Winds up for 0.70 s and strikes in 0.05, so the effect appears at 0.75 s, which is
    // kSecondsToStrike. Leaving starts 0.5 s later and takes 0.7 s, 1.95 s in all.
    Sequence(this)
        .Append(TweenLocalRotate(rotate, {kWindUpDegrees, 0, 0}, kSecondsToStrike - kBlow))
        .Append(TweenLocalRotate(rotate, {kStrikeDegrees, 0, 0}, kBlow))
        .Call([this] { SimplePool::Spawn(effects::HammerStrike(), object.Position()); })
        .Wait(0.5f)
        .Call([this] { SetOut(); })
        .Unscaled();
}

void Hammer::SetOut() {
    Sequence(this)
        .Append(TweenLocalRotate(rotate, {-kStrikeDegrees, 0, 0}, 0.2f))
        .Append(TweenLocalMove(hammer, kOutOfScreen, 0.5f))
        .Call([this] { SimplePool::Despawn(object); })
        .Unscaled();
}

BreakShape::BreakShape() {
    // A ring of triangles that point at the blow, every other one farther out.
    const std::vector<Vec2> rim = CircleOutline(1, 14);
    // Even shards reach from about 0.03 to 0.25 of the unit circle, odd ones from about 0.16 to
    // 0.38.
    for (size_t i = 0; i < rim.size(); ++i) {
        const float near = i % 2 == 0 ? 0.03f : 0.16f;
        const Vec2 next = rim[(i + 1) % rim.size()];
        std::vector<Vec2> corners{(rim[i] + next) / 2.0f * near, rim[i] * (near + 0.22f),
                                  next * (near + 0.17f)};
        const Vec2 center = (corners[0] + corners[1] + corners[2]) / 3.0f;
        // Corners are taken relative to the shard's centre, so that it tumbles about its own
        // middle.
        for (Vec2& corner : corners) corner -= center;

        Object& piece = object.CreateChild("Shard").SetLocalPosition({center, -0.1f});
        AddUnlit(piece, {FlatPolygon(corners, kWhite.Darker(i % 3 == 0 ? 0.12f : 0))}).material.doubleSided =
            true;
        // Kinematic, so that the shards keep their pattern until BrakeShape releases them.
        piece.Add<Body2D>(BodyDef2D{.type = BodyType::Kinematic});
        pieces.emplace_back(piece);
    }
}

// The tween moves z alone, which 2D physics does not touch, while the body falls in the plane. The
// random push is vertical, up to 10 * 12 = 120 either way, so some shards rise first.
void BreakShape::BrakeShape(Color color) {
    Random& random = Random::Shared();
    for (Object* piece : pieces) {
        piece->Get<MeshRenderer>()->material.color = color.WithAlpha(0.9f);
        TweenMoveZ(*piece, -20, 0.5f).Relative().SpeedBased().SetEase(Ease::Linear);
        TweenRotate(*piece, Vec3{random.Range(90, 180), random.Range(90, 180), random.Range(90, 180)}, 0.5f);
        auto& body = *piece->Get<Body2D>();
        body.SetType(BodyType::Dynamic);
        body.AddForce({0, static_cast<float>(random.Range(-10, 10)) * kShardForce});
    }
}

} // namespace game
