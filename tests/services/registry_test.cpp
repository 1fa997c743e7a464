/*
 * Checks the service registry, the ad lists and link handling without playing the game. The
 * registry and rich-text tests build objects in the active scene, while the ad tests use static
 * functions that remember earlier calls. Links are caught by a tap on the service events, which
 * must be set before the first one is opened.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "platform/services/service_event.h"
#include "services/ads/ad_manager.h"
#include "services/registry/ad_helper.h"
#include "services/registry/sdk_manager.h"
#include "services/startup/rich_text_link_handler.h"

namespace game {
namespace {

using testing::ElementsAre;

/// Collects the links that are opened from now on.
const std::vector<std::string>& WatchLinks() {
    static std::vector<std::string> opened;
    platform::SetServiceEventTap([](const platform::ServiceEvent& event) {
        // The list is static, so the tap needs no capture. The first parameter has to hold a
        // string, or std::get throws.
        opened.push_back(std::get<std::string>(event.params[0].value));
    });
    return opened;
}

TEST(SdkManager, TheFirstServiceOfAKindKeepsItsSlot) {
    AdManager& first = ActiveScene().Create("first").Add<AdManager>();
    AdManager& second = ActiveScene().Create("second").Add<AdManager>();
    SdkManager& registry = *SdkManager::Instance();
    registry.RegisterService(ServiceType::ADVERTISEMENT, &second);
    registry.RegisterService(ServiceType::MORE_GAME, &second);
    second.object.DestroyNow();
    // Only the second manager was registered by hand, so the first took its slot when it was
    // added.
    EXPECT_EQ(registry.AdsManager(), &first);
    EXPECT_FALSE(registry.MoreGamesManager());
    first.object.DestroyNow();
    EXPECT_FALSE(registry.AdsManager());
}

TEST(AdHelper, CountsImpressionsByLinkAndRewardsByWholeName) {
    for (int shown = 0; shown < AdHelper::MAX_IMPRESSIONS; ++shown) {
        EXPECT_FALSE(AdHelper::IsInBlacklist("game", "old"));
        AdHelper::AddToListAdImpressions("game", "old");
    }
    EXPECT_TRUE(AdHelper::IsInBlacklist("game", "old"));
    // A new link starts the count again, so neither is blocked although the old one had reached
    // the limit.
    AdHelper::AddToListAdImpressions("game", "new");
    EXPECT_FALSE(AdHelper::IsInBlacklist("game", "old") || AdHelper::IsInBlacklist("game", "new"));

    AdHelper::AddNewBundleReceivedReward("one.game");
    AdHelper::AddNewBundleReceivedReward("two.game");
    EXPECT_TRUE(AdHelper::IsReceivedReward("two.game"));
    // Both stored names end in "game", so a search for part of a name would match here.
    EXPECT_FALSE(AdHelper::IsReceivedReward("game"));
}

TEST(AdHelper, OpensOnlyAWebAddressAsItStands) {
    const auto& opened = WatchLinks();
    AdHelper::OpenGame("not.installed", "https://example.org/game");
    // This contains "http" without being an address, so it is taken for a package and opened in
    // the store.
    AdHelper::OpenGame("not.installed", "org.httpish.game");
    EXPECT_THAT(opened, ElementsAre("https://example.org/game", "market://details?id=org.httpish.game"));
}

TEST(RichTextLinkHandler, OpensWebLinksAndRaisesTheTextOfOthers) {
    const auto& opened = WatchLinks();
    std::vector<std::string> raised;
    RichTextLinkHandler::ClickedOnLink().Add(WholeRun(),
                                             [&](const std::string& text) { raised.push_back(text); });
    Label& label = ActiveScene().Create("label").Add<Label>(
        "See <link=https://example.org>us</link> or <link=rules>the <b>rules</b></link>");
    auto& handler = label.SetRich().object.Add<RichTextLinkHandler>();
    // Glyph 0 is outside the links, glyph 4 is the "u" of "us", and the last is the "s" that ends
    // the bold "rules".
    for (const size_t glyph : {size_t{0}, size_t{4}, label.GetLayout().glyphs.size() - 1}) {
        handler.OnPointerClick({.position = label.GetLayout().glyphs[glyph].Cell().Center()});
    }
    EXPECT_THAT(opened, ElementsAre("https://example.org"));
    EXPECT_THAT(raised, ElementsAre("the rules"));
}

} // namespace
} // namespace game
