/*
 * Builds chains between two points in a running 3D scene and checks how their pieces are joined
 * and how they come back on undo. ChainTo adds the maker and both end objects to the active scene,
 * so it needs the engine that SetUp starts. One test reads the pieces back as children, the other
 * lets a ring drop and sends booster events through the global broker.
 */
#include "modes/pins/chain_maker.h"

#include "core/events/event_broker.h"
#include "engine/physics/physics_3d.h"
#include "engine/scene/scene.h"
#include "modes/pins/chain_manager.h"
#include "puzzle/boosters/booster.h"
#include "puzzle/commands/pin_commands.h"
#include "support/game_test.h"

namespace game {
namespace {

class ChainMakerTest : public GameTest {
protected:
    void SetUp() override { Start(); }

    static Object& ChainTo(Vec3 end) {
        Scene& scene = ActiveScene();
        return scene.Create("Maker").Add<ChainMaker>().Create(scene.Create("Begin"),
                                                              scene.Create("End").SetPosition(end));
    }
};

TEST_F(ChainMakerTest, HangsEachPieceOnTheOneBeforeWhateverTheLengthAndDirection) {
    // The slanted end {0.72, 0.96} is 1.2 away like the two straight ones, since 0.72² + 0.96² =
    // 1.44, so it must give 3 links as well.
    const std::pair<Vec3, size_t> cases[] = {
        {{0, 0, 0}, 0}, {{0.4f, 0, 0}, 0}, {{1.2f, 0, 0}, 3}, {{0, -1.2f, 0}, 3}, {{0.72f, 0.96f, 0}, 3}};
    for (const auto& [end, links] : cases) {
        std::vector<Object*> pieces = ChainTo(end).Children();
        ASSERT_EQ(pieces.size(), links + 3);
        std::rotate(pieces.begin() + 1, pieces.begin() + 2, pieces.end()); // The last ring is made second.
        for (size_t i = 1; i < pieces.size(); ++i) {
            EXPECT_EQ(&pieces[i]->Get<HingeJoint3D>()->connectedBody->object, pieces[i - 1]);
            // With both ends on one point there is no direction to turn along, and a NaN rotation
            // would fail here.
            EXPECT_NEAR(glm::length(pieces[i]->Rotation()), 1, 1e-4f);
        }
        if (links > 0) {
            EXPECT_NEAR(glm::length(pieces[2]->Position()), 0.21f + 0.26f, 1e-4f);
        }
    }
}

TEST_F(ChainMakerTest, ItsChainGoesBackForEitherUndoBoosterToTheSnapshotOfARemoval) {
    Object& chain = ChainTo({1.2f, 0, 0});
    Object& ring = *chain.Find("LastRing");
    Wait(0.1);
    for (Booster booster : {Booster::Undo, Booster::Undo_Gold}) {
        chain.Get<ChainManager>()->Push();
        RemoveCommand removal;
        EventBroker::Instance()->EmitStartInvokeCommandEvent(removal);
        // One snapshot must be left after the push and the removal event together, in the second
        // round too.
        EXPECT_EQ(chain.Get<ChainManager>()->SavedPositions.size(), 1u);

        // Gravity moves the ring only once it is no longer kinematic, so the undo has both a
        // position and a body state to restore.
        ring.Get<Body3D>()->SetKinematic(false);
        Wait(0.3);
        EXPECT_LT(ring.Position().y, -0.05f);
        EventBroker::Instance()->EmitActivateBoosterEvent(booster);
        EXPECT_NEAR(ring.Position().y, 0, 1e-4f);
        EXPECT_TRUE(ring.Get<Body3D>()->IsKinematic());
    }
}

} // namespace
} // namespace game
