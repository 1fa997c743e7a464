/*
 * Checks the skin shop at two levels: the draw odds and the shelf scrolling as plain functions,
 * then whole journeys from the lobby through shop, popups and board. The journeys share
 * SkinShopTest, whose helpers find a card on a shuffled shelf, fix the result of a draw and
 * compare what the scenes render with the skins expected. Gold and unlocked skins are set before
 * StartInLobby, and later steps build on the gold and scroll position that earlier ones leave.
 */
#include "core/player/player_data_manager.h"
#include "drive/board_view.h"
#include "economy/skin_shop/gacha.h"
#include "economy/skin_shop/shop_event_tab.h"
#include "economy/skin_shop/ui_shop_event.h"
#include "engine/render/camera.h"
#include "engine/render/flat_renderers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "puzzle/look/screw_mesh.h"
#include "puzzle/look/skin_data.h"
#include "screens/lobby/player_navigation.h"
#include "screens/router/ui_controller.h"
#include "screens/tab_bar/button_bottom.h"
#include "screens/tab_bar/lobby_taskbar.h"
#include "support/journey.h"

namespace game {
namespace {

using enum TypeEquipment;

// A chance picks a result by the band it falls in. The kind changes at 0.5 and at 0.75, and those
// bounds belong to the upper band.
TEST(Gacha, TheBoundsOfItsOdds) {
    for (const auto& [chance, kind] : {std::pair{0.49f, BOLT}, {0.5f, PANEL}, {0.75f, BG}})
        EXPECT_EQ(gacha::Kind(chance), kind) << chance;
    // With an id in the list, the top band gives the kind itself. Here the bound belongs to the
    // lower band: 0.8 is still SEMI_TOKEN, 0.81 is PANEL.
    for (const auto& [chance, type] :
         {std::pair{0.49f, COIN}, {0.5f, TOKEN}, {0.65f, TOKEN}, {0.8f, SEMI_TOKEN}, {0.81f, PANEL}})
        EXPECT_EQ(gacha::Outcome(PANEL, {3}, chance).Type, type) << chance;
    // An empty list leaves no skin to give, so even 1.0 ends in SEMI_TOKEN, and coins reach up to
    // 0.69 instead of stopping before 0.5.
    for (const auto& [chance, type] :
         {std::pair{0.69f, COIN}, {0.7f, TOKEN}, {0.85f, SEMI_TOKEN}, {1.0f, SEMI_TOKEN}})
        EXPECT_EQ(gacha::Outcome(PANEL, {}, chance).Type, type) << chance;
}

// Rows scroll from 1 at the top to 0 at the end: 16 cards in rows of four, two rows in view, leave
// two rows to scroll, so card 4 in row 1 gives 1 - 1/2 = 0.5. Position -1 gives the top. Steps run
// from 0 up instead: ten cards make seven steps, and a start between two steps counts from the
// lower one, so 2.5/7 goes to 3/7 or 1/7. Steps past either end stay at that end.
TEST(SkinShelves, ScrollByRowsAndBySteps) {
    // Position, cards, scroll value; a shelf of two rows or fewer has nowhere to go.
    for (const auto& [position, cards, value] :
         {std::tuple{9, 12, 0.0f}, {-1, 12, 1.0f}, {4, 16, 0.5f}, {5, 8, 0.0f}, {0, 8, 1.0f}, {3, 4, 1.0f}})
        EXPECT_FLOAT_EQ(ScrollToCard(position, cards, 4), value) << position << " of " << cards;
    // From, cards, steps, to.
    for (const auto& [from, cards, steps, to] : {std::tuple{0.0f, 10, 1.0f, 1 / 7.0f},
                                                 {1.0f, 10, -1.0f, 6 / 7.0f},
                                                 {2.5f / 7, 10, 1.0f, 3 / 7.0f},
                                                 {2.5f / 7, 10, -1.0f, 1 / 7.0f},
                                                 {1.0f, 10, 1.0f, 1.0f},
                                                 {0.0f, 3, 1.0f, 0.0f},
                                                 {0.0f, 2, -1.0f, 0.0f}})
        EXPECT_FLOAT_EQ(ShelfStep(from, cards, steps), to) << from << " of " << cards;
}

class SkinShopTest : public JourneyTest {
protected:
    /// Whether any T in view of the board's camera passes the test.
    template <class T>
    static bool Draws(const std::function<bool(const T&)>& matches) {
        // A renderer has to be active and enabled to count, so a look that is loaded but hidden
        // does not pass.
        for (const Scene* scene : LoadedScenes()) {
            for (const Object* root : scene->Roots()) {
                for (const T* renderer : root->GetAllInChildren<T>()) {
                    if (renderer->IsActiveAndEnabled() && matches(*renderer)) return true;
                }
            }
        }
        return false;
    }

    // Takes skin ids, 0 being the look worn before a purchase. The screw is recognised by its
    // mesh: ScrewMesh is asked for the first screw's colour in the expected skin, and a renderer
    // must hold that same shared mesh.
    static void ExpectBoardWears(int screw, int background, int panel) {
        const Color color = DescribeBoard()["screws"][0]["color"].AsColor();
        const MeshPtr head = ScrewMesh({color, false, screw});
        EXPECT_TRUE(Draws<MeshRenderer>([&](const MeshRenderer& model) { return model.mesh == head; }));
        EXPECT_EQ(Camera::Main()->backdrop, BackgroundSkins()[background].picture);
        EXPECT_TRUE(Draws<SpriteRenderer>(
            [&](const SpriteRenderer& board) { return board.sprite == PanelSkins()[panel].picture; }));
    }

    /// The screws are shuffled, so a card may be at either end of the list.
    void TapScrewCard(std::string_view button) {
        Wait(0.5);
        // Drags from the middle towards one end, then the other. A drag is skipped once the button
        // is found, so that a card already in view is not scrolled away.
        for (const float y : {200.0f, 940.0f}) {
            if (!FindButton(button)) Game().Drag({270, 620}, {270, y});
            Wait(1.5);
        }
        Tap(button);
    }

    /// Makes the next draw a screw.
    static void RigGacha() {
        // The first value must fall in the screw band of gacha::Kind, below 0.5, and the second
        // above 0.8, where gacha::Outcome gives a skin if one is left. Trials use generators of
        // their own.
        const auto givesScrew = [](Random random) { return random.Value() < 0.5f && random.Value() > 0.8f; };
        uint64_t seed = 0;
        while (!givesScrew(Random(seed))) ++seed;
        // Call this right before the draw: a value taken from the shared generator in between
        // would shift the pair.
        Random::Shared().Seed(seed);
    }
};

TEST_F(SkinShopTest, SkinsThatAreBoughtOrEarnedDressTheBoardAtOnceAndAfterARestart) {
    // The purchases are made in a run of their own, so the looks checked after Start must come
    // from what was saved, not from memory.
    InSeparateRun([&] {
        // Exactly the price of BOLT1 and BG5 together, so the gold reaches 0 below and PANEL1's
        // coin button must then be disabled.
        Preferences::SetInt("GOLD", 2900);
        StartInLobby(13);
        ExpectBoardWears(0, 0, 0);
        Tap("btnTaskShopSkin");
        TapScrewCard("BOLT1/btnCoin");

        Tap("btnTabBackgrounds");
        for (int i = 0; i < 3; ++i) {
            Tap("btnArrowRight");
            Wait(0.5);
        }
        Tap("BG5/btnCoin");
        Wait(0.5);
        EXPECT_TRUE(FindButton("BG5/btnRemove")) << "the card stays in view";
        EXPECT_EQ(Profile::GetGold(), 0);

        Tap("btnTabPanels");
        EXPECT_FALSE(FindItem("PANEL1/btnCoin")->enabled);
        Tap("btnArrowRight");
        // PANEL3 takes two videos instead of gold: the first leaves the counter at 1/2, the second
        // unlocks the panel and puts it on.
        Tap("PANEL3/btnVideo");
        Wait(6);
        EXPECT_EQ(TextOf("PANEL3/txtVideo"), "1/2");
        Tap("PANEL3/btnVideo");
        Wait(6);

        Tap("ShopEvent/btnBack");
        PressPlay();
        EXPECT_FALSE(IsScreenShown("UiMainLobby"));
        ExpectBoardWears(1, 5, 3);
        Shot("skins_worn");
    });

    Start();
    ClearPopupsUntil();
    ExpectBoardWears(1, 5, 3);
    Tap("btnTaskShopSkin");
    // Taking BOLT1 off returns the screws to skin 0 and must leave the background and the panel as
    // they are.
    TapScrewCard("BOLT1/btnRemove");
    ExpectBoardWears(0, 5, 3);
}

TEST_F(SkinShopTest, AVideoButtonWithNoVideoClicksAndVibratesOnce) {
    Do("service ads none");
    StartInLobby(13);
    Tap("btnTaskShopSkin");
    Tap("btnTabPanels");
    Tap("btnArrowRight");
    Wait(1);
    // Reading the events also empties them, so this drops those from the way here and takeFeedback
    // starts at the tap.
    Do("events");
    Tap("PANEL3/btnVideo");
    WaitUntil([this] { return FindButton("PopupDialogCanvas/btnClose").has_value(); }, 1);
    // Gives a second click or vibration time to turn up; the exact match below would then fail.
    Wait(0.5);
    Shot("skin_shop_no_video");
    const auto takeFeedback = [this] {
        std::vector<std::string> feedback;
        for (const Json& event : Do("events")["events"].Items()) {
            if (event["service"] == Json("sound") || event["service"] == Json("vibration"))
                feedback.push_back(event["name"].String());
        }
        return feedback;
    };
    EXPECT_THAT(takeFeedback(), testing::UnorderedElementsAre("vibrate", "click"));
    Tap("PopupDialogCanvas/btnClose");
    EXPECT_THAT(takeFeedback(), testing::UnorderedElementsAre("vibrate", "click"));
}

TEST_F(SkinShopTest, TheGachaStaysOpenUntilNoKindHasASkinLeft) {
    for (int id = 0; id < 12; ++id) {
        // Leaves two skins to get, BOLT 9 and BG 1, so a draw that gives a screw can give nothing
        // but 9.
        if (id != 9) PlayerDataManager::SetUnlockSkin(BOLT, id);
        if (id != 1) PlayerDataManager::SetUnlockSkin(BG, id);
        PlayerDataManager::SetUnlockSkin(PANEL, id);
    }
    // A draw costs 1000, so this pays for one and leaves 999, too little for a second.
    Preferences::SetInt("GOLD", 1999);
    StartInLobby(13);
    const Object& badge = *Tabs().Tab(TaskType::ShopSkin).notification;
    EXPECT_TRUE(badge.IsActive());
    Tap("btnTaskShopSkin");
    RigGacha();
    // Calls the handler directly, so no frame passes after the seeding in which something else
    // could take a shared random number.
    Screens().ShopEvent->OnClickBtnGacha();
    Tap("btnTapChest");
    Wait(1.5);
    EXPECT_EQ(TextOf("txtResult"), "New Screw");
    Tap("PopupOpenGacha/btnClaim");
    EXPECT_EQ(PlayerDataManager::GetIdEquip(BOLT), 9);
    EXPECT_TRUE(FindButton("BOLT9/btnRemove"));

    Tap("btnGacha");
    WaitForScreen("PopupNotEnoughGold");
    EXPECT_EQ(Profile::GetGold(), 999);
    EXPECT_FALSE(badge.IsActive());
    DismissPopups();
    Tap("btnTabBackgrounds");
    Tap("BG1/btnCoin");
    // BG1 was the last skin left, so now the button is disabled. With 999 gold and BG1 still to
    // get, it answered with a popup instead.
    EXPECT_FALSE(FindItem("btnGacha")->enabled);
}

} // namespace
} // namespace game
