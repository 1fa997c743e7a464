/*
 * Builds a chain as a row of hinged bodies: a ring at either end, evenly spaced links between, and
 * a separate last link before the final ring. All pieces share one rotation, worked out from the
 * line between the two ends. Each is hinged to the piece before it along the chain, and the root
 * gets a ChainManager to record their poses.
 */
#include "modes/pins/chain_maker.h"

#include <cmath>

#include "core/scene/layers.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/scene.h"
#include "modes/pins/chain_manager.h"

namespace game {
namespace {

/// Between a ring and the link next to it.
constexpr float kEndGap = 0.6f * ChainMaker::STEP;
constexpr float kEndMarkRadius = 0.25f;

Vec3 NormalizedOr(Vec3 vector, Vec3 fallback) {
    // Normalizing a vector of zero length would divide by zero, so one that is nearly zero gives
    // the fallback.
    return glm::length(vector) > 1e-5f ? glm::normalize(vector) : fallback;
}

/// Looks along the level axis that the chain bends about.
Quat PieceRotation(Vec3 direction) {
    // Create passes zero when the two ends coincide.
    if (direction == Vec3(0)) return kNoRotation;
    const Vec3 flat(direction.x, 0, direction.z);
    // A level or an upright chain spans no plane with its shadow, and takes any axis across it.
    const Vec3 across = NormalizedOr(glm::cross(direction, Vec3(0, -1, 0)), {0, 0, 1});
    // The cross product vanishes for a level chain, which equals its shadow, and for an upright
    // one, which has none; then the fallback counts.
    const Vec3 axis = NormalizedOr(glm::cross(direction, flat), across);
    const Vec3 up = glm::angleAxis(Radians(-90), axis) * direction;
    // The columns are the piece's own x, y and z. For a chain along +x the axis is (0, 0, -1) and
    // up is (0, 1, 0), so the piece's x is (-1, 0, 0), pointing back towards the start.
    return glm::quat_cast(glm::mat3(glm::cross(up, axis), up, axis));
}

Template PieceTemplate(std::string name, bool isRing) {
    return {std::move(name), [isRing](Object& piece) {
                piece.SetLayer(isRing ? layers::kRings[0] : layers::kLinks[0]);
                piece.Add<SphereCollider3D>(0.1f);
                piece.Add<Body3D>(1.0f, isRing);
                piece.Add<HingeJoint3D>();
                if (isRing) piece.Add<RingMovement>();
            }};
}

void Mark(Object& parent, Vec3 position, Color color) {
    auto& line = parent.CreateChild("End").Add<LineRenderer>();
    for (Vec2 point : CircleOutline(kEndMarkRadius)) line.points.push_back(position + Vec3(point, 0));
    line.closed = true;
    line.width = 0.01f;
    line.material.color = color;
}

} // namespace

ChainMaker::ChainMaker()
    : ChainBlank{"Chain", [](Object& root) { root.tag = tags::kChain; }},
      FirstRing(PieceTemplate("FirstRing", true)),
      LastRing(PieceTemplate("LastRing", true)),
      Link(PieceTemplate("Link", false)),
      PreLastLink(PieceTemplate("PreLastLink", false)) {}

Object& ChainMaker::Create(Object& begin, Object& end) {
    // The ends are kept, so a later Create() or ShowEnds() uses them too.
    beginPos = begin;
    endPos = end;
    return Create();
}

Object& ChainMaker::Create() {
    const HoldHooks hold;
    const Vec3 begin = beginPos->Position();
    const Vec3 end = endPos->Position();
    const Vec3 direction = NormalizedOr(end - begin, Vec3(0));
    // Rounding up keeps the spacing at or below STEP. Ends 2 apart leave 2 - 0.42 = 1.58, or 4.51
    // steps, so five links are placed 0.316 apart. Ends closer than the two gaps give no such
    // links, only the one before the last ring.
    const int count = static_cast<int>(std::ceil((glm::distance(begin, end) - 2 * kEndGap) / STEP));
    const Quat rotation = PieceRotation(direction);

    Object& root = Instantiate(ChainBlank).SetPosition(begin);
    object.GetScene().Take(root);
    const auto place = [&](const Template& source, Vec3 position) -> Object& {
        return Instantiate(source, &root).SetPosition(position).SetRotation(rotation);
    };
    Object* previous = &place(FirstRing, begin);
    // Placed early but hinged last, so the order of the root's children is not the order of the
    // chain.
    Object& lastRing = place(LastRing, end);
    const auto hang = [&](Object& piece) {
        // The exchange hands back the earlier piece to hinge to and makes this one the next to
        // hang from, so hang must be called in chain order.
        piece.Get<HingeJoint3D>()->connectedBody = std::exchange(previous, &piece)->Get<Body3D>();
    };

    const Vec3 first = begin + direction * kEndGap;
    const Vec3 last = end - direction * kEndGap;
    // Dividing by count stops the links one step short of `last`, where PreLastLink goes. Five
    // links stand at 0, 0.2, 0.4, 0.6 and 0.8 of the way.
    for (int i = 0; i < count; ++i)
        hang(place(Link, Lerp(first, last, static_cast<float>(i) / static_cast<float>(count))));
    hang(place(PreLastLink, last));
    hang(lastRing);
    root.Add<ChainManager>();
    return root;
}

void ChainMaker::ShowEnds() {
    // Removes the earlier marks first, so a repeated call after an end has moved leaves one set.
    // An end that is not set gets no mark.
    if (Object* old = object.Find("Ends")) old->DestroyNow();
    Object& marks = object.CreateChild("Ends");
    if (beginPos) Mark(marks, beginPos->Position(), Color::Hex(0xFF0000));
    if (endPos) Mark(marks, endPos->Position(), Color::Hex(0x00FF00));
}

} // namespace game
