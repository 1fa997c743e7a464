#include <gtest/gtest.h>

#include "core/wallet/profile.h"
#include "economy/city/city_builder_manager.h"
#include "economy/city/city_builder_map_manager.h"
#include "economy/city/city_map_save.h"
#include "economy/city/city_maps.h"
#include "platform/storage/preferences.h"
#include "support/journey.h"

namespace game {
namespace {

class CitySceneTest : public JourneyTest {
protected:
    void EnterMap(int index) {
        ASSERT_TRUE(CityBuilderMapManager::Instance().LoadMap(index));
        WaitUntil([] { return CityBuilderManager::Instance() != nullptr; });
        Wait(0.1);
    }
    Json City() { return Do("city"); }
};

TEST_F(CitySceneTest, LooksAtAMap) {
    Preferences::SetInt(CityMapSave::kTutorialKey, 1);
    StartInLobby(20);
    EnterMap(0);
    Wait(2);
    std::cerr << City().Dump() << "\n";
    Shot("city_rest");
}

} // namespace
} // namespace game
