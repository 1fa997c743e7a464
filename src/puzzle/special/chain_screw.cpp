/*
 * Ties a screw to others with chains and blocks it until the last chain is gone. For each lock
 * ChainScrew makes a ChainDepend, a row of hinged links ending in a ring, and a ChainLock, the
 * clasp at its own end. Selecting a lock lets that chain fall, fades its clasp and drops the entry
 * from the list, whose emptiness decides whether the blocker stays on.
 */
#include "puzzle/special/chain_screw.h"

#include <algorithm>
#include <cmath>

#include "core/sound/sound_manager.h"
#include "engine/physics/physics_2d.h"
#include "engine/tween/tween.h"
#include "puzzle/board/brox_screw.h"
#include "puzzle/look/flat_looks.h"

namespace game {
namespace {

constexpr float kLinkPitch = 0.075f;
/// From the centre of a screw to where a chain takes hold of it.
constexpr float kGrip = 0.11f;
/// Seconds for a whole chain to come apart.
constexpr float kMaxTime = 0.4f;
constexpr float kSecondsToLeaveView = 1.5f;

/// Asleep, so that the chain neither sags nor costs anything until it is let go.
Body2D& AddBody(Object& link, BodyType type) {
    return link.Add<Body2D>(BodyDef2D{.type = type, .mass = 0.1f, .startsAsleep = true});
}

} // namespace

// Builds the chain along its own x axis, so the object must already be turned towards the ring.
// The pitch is adjusted to fill the gap between the grips: a length of 1 gives a span of 0.78, ten
// links and a pitch of 0.078. Screws closer than the two grips still get one link.
ChainDepend::ChainDepend(Vec2 ringPosition) {
    const float length = glm::distance(Vec2(object.Position()), ringPosition);
    const float span = std::max(length - 2 * kGrip, kLinkPitch / 2);
    const int count = std::max(RoundToInt(span / kLinkPitch), 1);
    const float pitch = span / static_cast<float>(count);

    const auto hang = [this](Object& link, BodyType type, float anchorX) {
        Body2D& body = AddBody(link, type);
        // The first link has no neighbour and gets no joint. Later joints go in at the front, so
        // the list runs from the ring back to the first link, the order in which Falling opens
        // them.
        if (rbLastChain)
            listHingeJoint.insert(listHingeJoint.begin(),
                                  link.Add<HingeJoint2D>(rbLastChain, Vec2(anchorX, 0)));
        if (!rbFirstChain) rbFirstChain = body;
        rbLastChain = body;
    };
    for (int i = 0; i < count; ++i) {
        const bool isEdgeOn = i % 2 == 0;
        const Vec3 at(kGrip + pitch * (static_cast<float>(i) + 0.5f), 0, isEdgeOn ? -0.001f : 0);
        hang(AddPicture(object, "Link", isEdgeOn ? "board/link_side" : "board/link", kLinkPitch * 1.5f, at)
                 .object,
             i == 0 ? BodyType::Kinematic : BodyType::Dynamic, -pitch / 2);
    }
    // Kinematic like the first link: the two ends hold the chain up until Falling frees them.
    hang(AddPicture(object, "Ring", "board/chain_ring", 0.28f, {length, 0, 0}).object, BodyType::Kinematic,
         -kGrip);
}

// The ring lets go first and the break runs back along the chain: with ten joints, one opens every
// 0.04 s, the last at 0.36 s, and the first link is freed at 0.4 s.
void ChainDepend::Falling() {
    rbLastChain->SetKinematic(false);
    listHingeJoint.front()->SetEnabled(false);
    for (size_t i = 1; i < listHingeJoint.size(); ++i) {
        After(kMaxTime * static_cast<float>(i) / static_cast<float>(listHingeJoint.size()),
              [joint = listHingeJoint[i]] { joint->SetEnabled(false); });
    }
    AfterUnscaled(kMaxTime, [this] { rbFirstChain->SetKinematic(false); });
    After(kMaxTime + kSecondsToLeaveView, [this] { object.SetActive(false); });
}

ChainLock::ChainLock() : clasp(AddPicture(object, "Picture", "board/clasp", 0.31f)) {}

void ChainLock::DissapearChain(float duration) {
    TweenValue(this, 0.0f, 1.0f, duration, [this](float amount) { SetFill(amount); }).OnComplete([this] {
        object.SetActive(false);
    });
}

// Takes the share that has gone, not what remains: 0.25 leaves an alpha of 0.75.
void ChainLock::SetFill(float amount) {
    clasp.color.a = 1 - amount;
}

ChainScrew::ChainScrew(BroxScrew& screw, const std::vector<BroxScrew*>& locks)
    : SpecialAttribute(screw), colliderBlock(AddScrewBlocker(object)) {
    const Vec3 here = object.Position();
    for (BroxScrew* lock : locks) {
        const Vec3 there = lock->object.Position();
        const float heading = Degrees(std::atan2(there.y - here.y, there.x - here.x));
        // In front of both screws, so that the whole chain can be followed.
        Object& chain = object.CreateChild("Chain").SetAngle(heading);
        // Has to come before ChainDepend is added, whose constructor measures the length from this
        // position.
        chain.SetPosition({Vec2(here), std::min(here.z, there.z) - 0.002f});
        Object& clasp = object.CreateChild("Clasp").SetAngle(heading);
        chains.push_back({lock, chain.Add<ChainDepend>(there), clasp.Add<ChainLock>()});
    }
}

// Screws that hold no chain here are ignored. Only the first match is taken, so each lock should
// be listed once.
void ChainScrew::OnSelected(BroxScrew& screw) {
    const auto chain = std::find_if(chains.begin(), chains.end(),
                                    [&](const Chain& each) { return each.screwLock == &screw; });
    if (chain == chains.end()) return;
    chain->depend->Falling();
    chain->lock->DissapearChain(0.5f);
    // Erasing invalidates the iterator, so it comes after the last use; the links and the clasp
    // switch themselves off later.
    chains.erase(chain);
    SoundManager::Instance()->PlayChainHitSound();
    colliderBlock.SetEnabled(!chains.empty());
}

} // namespace game
