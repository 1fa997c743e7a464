/*
 * Plays the chain-sorting level by pressing, dragging and releasing links at their screen
 * positions, and reads the result back as the initials of each chain. SetUp enters the level from
 * the lobby; Chains then waits for the links to settle and also checks that the objects hang where
 * the decks place them. Game().Drag does a whole move, while Carry stops with the link still in
 * hand, for the tests that interrupt a move.
 */
#include "core/scene/layers.h"
#include "drive/solver.h"
#include "drive/sort_view.h"
#include "engine/physics/layer_matrix.h"
#include "modes/chain_sort/chain_node.h"
#include "modes/chain_sort/chain_sort_controller.h"
#include "support/journey.h"

namespace game {
namespace {

// Each string hangs under a red anchor beside a bare green one: "rb" has a blue link without a
// blue anchor, "rr" is sorted already, and the last has eleven links.
TEST(ChainLevelFile, IsRefusedWithTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"rb", "blue links have no anchor"}, {"rr", "nothing to sort"}, {"rgrgrgrgrgr", "too long"}};
    for (const auto& fault : cases) {
        const Json file = Json::Parse(fmt::format(
            R"({{"chains":[{{"anchor":"r","links":"{}"}},{{"anchor":"g","links":""}}],"solution":[]}})",
            fault.first));
        EXPECT_THAT([&] { ParseChainLevel(file); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault.second)));
    }
}

class ChainSortTest : public JourneyTest {
protected:
    // Anchors are counted in, and a space ends each chain, the last one too.
    static constexpr const char* kAsLoaded = "rrrggg gg bbbrrbb ";

    void SetUp() override {
        StartInLobby(24);
        Game().Tap({270, 330});
        ASSERT_EQ(State(), GameState::LOBBY) << "the waiting level took a press through the lobby";
        ClearPopupsUntil();
        PressPlay();
    }

    /// Each chain's initials, from its anchor down. Every link must really hang where its deck says.
    std::string Chains() {
        // Gives a link that is being hung or sent back time to come to rest before it is measured.
        Wait(4);
        std::string text;
        for (const Deck& deck : ChainSortController::Instance()->Decks) {
            for (const Object* node : deck.Nodes) text += node->tag[0];
            text += ' ';
            // The anchor is node 0, so the last of six nodes hangs five pitches below it.
            const Vec3 drop(0, ChainNode::kPitch * static_cast<float>(deck.Nodes.size() - 1), 0);
            EXPECT_LT(glm::distance(deck.Nodes.back()->Position(), deck.Nodes[0]->Position() - drop), 0.05f);
        }
        return text;
    }

    // The link stays held on return; the caller releases it or leaves the level with it in hand.
    void Carry(int chain, int link, Vec2 to) {
        Game().Press(ChainNodePixel(chain, link));
        Game().Move(to);
        Wait(0.25);
    }
};

TEST_F(ChainSortTest, ARunHangsOnlyUnderItsOwnColourWithinReach) {
    EXPECT_FALSE(Sees("AddHole_Brox/btnBooster"));
    // Two refusals: the green run over the blue chain, then over its own colour but 200 pixels
    // off. Both times it goes back.
    Game().Drag(ChainNodePixel(0, 3), ChainNodePixel(2));
    Wait(0.2);
    Game().Drag(ChainNodePixel(0, 3), ChainNodePixel(1) + Vec2(0, 200));
    EXPECT_EQ(Chains(), kAsLoaded);

    Carry(0, 4, ChainNodePixel(1) + Vec2(-20, 90)); // The press finds the nearest junction.
    Shot("chain_carried");
    Game().Release(ChainNodePixel(1));
    Game().Tap(ChainNodePixel(2, 3)); // Ignored while the link is being hung.
    Wait(0.2);
    Shot("chain_hung");
    // All three greens moved although the press was at link 4: the run starts at link 3.
    EXPECT_EQ(Chains(), "rrr ggggg bbbrrbb ");
    Game().Drag(ChainNodePixel(2, 3), ChainNodePixel(0));
    // Links below the run come along: "rrbb" leaves the blue chain, its red top deciding where it
    // may hang.
    EXPECT_EQ(Chains(), "rrrrrbb ggggg bbb ");
    EXPECT_EQ(State(), GameState::IN_GAME);

    Game().Drag(ChainNodePixel(0, 5), ChainNodePixel(2));
    WaitUntil([] { return Manager().CurrentLevel() == 124 && !IsLoading(); });
    // Checked in the level that follows: links must collide with each other and with the trap
    // layer there.
    for (int layer : {layers::kLinks[0], layers::kTrap}) EXPECT_TRUE(LayersCollide(layers::kLinks[0], layer));
    SolveStage();
}

TEST_F(ChainSortTest, HasNoClockAndCannotBeLostEvenWithAChainInHand) {
    EXPECT_TRUE(Do("state")["timeLeft"].IsNull());
    EXPECT_FALSE(Sees("timeTxt"));
    Shot("chain_no_clock");
    Carry(0, 3, {270, 700});
    Wait(200); // Longer than any level's clock.
    EXPECT_EQ(State(), GameState::IN_GAME);
    EXPECT_FALSE(Sees("timeTxt"));
    Game().Release({270, 700});
    EXPECT_EQ(Chains(), kAsLoaded);
    EXPECT_EQ(Solve(Game()), LevelResult::Win);
}

TEST_F(ChainSortTest, CanBeLeftWhileALinkIsHeldOrBeingHung) {
    Carry(0, 3, ChainNodePixel(1));
    Game().Release(ChainNodePixel(1));
    // Called straight after the release, while the link is still being hung.
    Manager().ReplayLevel();
    WaitForPlay();
    EXPECT_EQ(Chains(), kAsLoaded);

    Game().Drag(ChainNodePixel(0, 3), ChainNodePixel(1));
    GoHome();
    ClearPopupsUntil();
    PressPlay();
    EXPECT_EQ(Chains(), kAsLoaded);
    Carry(0, 3, {270, 700});
    // Leaves the game with a link in hand, with no release before it.
    Game().Quit();
}

} // namespace
} // namespace game
