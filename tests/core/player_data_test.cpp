/*
 * Checks the values a player keeps between sessions and the text forms they are stored in:
 * currencies, booster turns, skins, dates, remote settings and records written as JSON. Several
 * tests write through one interface and read through another, for instance setting a value by its
 * helper and looking it up by its raw preference key, so a changed key or format shows up even if
 * the helper still agrees with itself. The last tests pass records through converters, which wrap
 * them on the way out and unwrap them on the way in.
 */
#include <climits>

#include "core/config/kestal_remote_config.h"
#include "core/player/player_data_manager.h"
#include "core/save/manager_data.h"
#include "core/save/save_progress_helper.h"
#include "core/wallet/profile.h"
#include "modes/character/stats.h"
#include "platform/services/remote_config.h"
#include "platform/services/service_pump.h"
#include "puzzle/boosters/skill_manager.h"
#include "support/flow_fixture.h"

namespace game {
namespace {

using Wallet = FlowTest;

TEST_F(Wallet, ReportsEveryChangeAndNeitherGoesBelowZeroNorOverflows) {
    StartAt(2);
    std::vector<TypeItem> shown;
    PlayerDataManager::Instance()->actionUITop.Add(WholeRun(), [&](TypeItem item) { shown.push_back(item); });
    Profile::AddGold(150, "end_game");
    Profile::AddGold(-200, "spin_lucky_wheel");
    Profile::AddSemiToken(5, "daily_extra");

    const Json events = TakeParams();
    // The event carries the 200 that were asked for as its volume, and the balance after the
    // change, stopped at zero, as its total.
    EXPECT_EQ(events["spend"]["volume"].Double(), 200);
    EXPECT_EQ(events["spend"]["total"].Double(), 0);
    EXPECT_EQ(events["earn"]["currency"].String(), "Semi_Token");
    EXPECT_THAT(shown, testing::ElementsAre(TypeItem::Coin, TypeItem::Coin, TypeItem::Semi_Token));

    Profile::AddGold(INT_MAX, "test");
    Profile::AddGold(INT_MAX, "test");
    EXPECT_EQ(Profile::GetGold(), INT_MAX);
    // INT_MAX plus INT_MIN is -1, which must end as 0. INT_MIN is also the one value whose
    // negation does not fit in an int.
    Profile::AddGold(INT_MIN, "test");
    EXPECT_EQ(Profile::GetGold(), 0);
    Profile::AddSemiToken(INT_MAX, "test");
    EXPECT_EQ(Preferences::GetInt("KEY"), INT_MAX);
}

TEST(SkillManager, OnlyTheMainBoostersStartAtOneAndTrustTheBackup) {
    EXPECT_EQ(SkillManager::GetSkillTurn(Booster::AddBlock_Brox), 1);
    EXPECT_EQ(SkillManager::GetSkillTurn(Booster::Undo), 0);
    for (Booster booster : {Booster::Undo, Booster::Daily_Swap}) {
        // Taking 5 turns from too few must stop at 0. The preference is then overwritten with 3:
        // Undo follows it, while Daily_Swap stays at 0 because its count is not taken from there.
        SkillManager::AddSkillTurn(booster, -5, "Use_Booster");
        Preferences::SetInt(EnumName(booster), 3);
    }
    EXPECT_EQ(SkillManager::GetSkillTurn(Booster::Undo), 3);
    EXPECT_EQ(SkillManager::GetSkillTurn(Booster::Daily_Swap), 0);
}

TEST(PlayerData, KeepsTheKeysAndFormsThatSavesRelyOn) {
    // The clock is fixed before the expiry set below, or IsVipUser would depend on the day the
    // test runs.
    Clock::SetManual({2026, 3, 10});
    PlayerDataManager::SetUnlockSkin(TypeEquipment::BOLT, 2);
    PlayerDataManager::SetFirstRace(false);
    PlayerDataManager::SetExpireVipPackDate(IdPack::VIP_30, {2026, 4, 9, 8});
    PlayerDataManager::GetStats().Upgrade(Stats::Type::HP);

    EXPECT_EQ(Preferences::GetInt("DataTypeSkinBOLT2"), 1);
    // The stored number is the reverse of the argument: false is kept as 1.
    EXPECT_EQ(Preferences::GetInt("FirstRace"), 1);
    EXPECT_EQ(Preferences::GetString("ExpireVipVIP_30"), "04/09/2026 08:00:00");
    EXPECT_EQ(Preferences::GetString("Stats"), R"({"speed":0,"atkSpeed":0,"damage":0,"hp":1,"armor":0})");
    EXPECT_TRUE(PlayerDataManager::IsVipUser());
    const std::vector<int> locked = PlayerDataManager::GetAvailableSkin(TypeEquipment::BOLT);
    // The list holds the skins still to be unlocked, so 2 is absent and 3 follows 1.
    EXPECT_EQ(locked.at(0), 1);
    EXPECT_EQ(locked.at(1), 3);
}

TEST(PlayerData, AnUnreadableDateInTheBackupGivesWayToThePreference) {
    PlayerDataManager::SetExpireNoAdsDate(Clock::Now().AddDays(30));
    // This replaces the backup's entry alone; the preference still holds the date 30 days ahead,
    // and that one must decide.
    SaveProgressHelper::AddOrUpdateKey("ExpireAD", "soon");
    EXPECT_TRUE(PlayerDataManager::IsNoAds());
}

TEST(RemoteValues, ATextThatDoesNotReadAsTheTypeGivesTheDefault) {
    using Remote = KestalRemoteConfig;
    // Sets the text and returns the key, so one expression can do both: the argument is evaluated
    // before the config is read.
    const auto key = [](const char* text) {
        platform::RemoteConfig().Override("key", text);
        return "key";
    };
    // The text reads as 3, yet the default is returned until the config has been initialised and
    // the services pumped.
    EXPECT_EQ(Remote::GetIntConfig(key("3"), 5), 5);
    Remote::RemoteConfigInit();
    platform::PumpServices();

    // Spaces and a plus sign are accepted, but trailing letters, a fraction or a number too large
    // for an int give the default 5.
    for (const auto& [text, value] :
         {std::pair{" +12 ", 12}, {"-3", -3}, {"12x", 5}, {"", 5}, {"1.5", 5}, {"9999999999", 5}}) {
        EXPECT_EQ(Remote::GetIntConfig(key(text), 5), value) << text;
    }
    for (const auto& [text, value] : {std::pair{"1.5", 1.5f}, {"1,5", 5}, {"nan", 5}}) {
        EXPECT_EQ(Remote::GetFloatConfig(key(text), 5), value) << text;
    }
    EXPECT_TRUE(Remote::GetBoolConfig(key("YES"), false));
    EXPECT_FALSE(Remote::GetBoolConfig(key(""), true));
    EXPECT_TRUE(Remote::GetBoolConfig(key("perhaps"), true));
}

struct Tally : ManagerData {
    int count = 0;
    int best = 0;

    // Differs from the member initialisers, so a 7 in the output proves that Init ran before the
    // members were read.
    void Init() override { count = best = 7; }
    void WriteMembers(Json& json) const override { json.Set("count", count).Set("best", best); }
    void ReadMembers(const Json& json) override {
        // A missing key keeps the present value, which is how {"best":9} ends with a count of 7.
        count = json["count"].IntOr(count);
        best = json["best"].IntOr(best);
    }
};

// Its two directions must undo each other. Applied twice, it would nest one v2 inside another,
// which makes repeated conversion visible.
struct Envelope : JsonConverter {
    Json ToStored(const Json& record) const override { return Json::Object().Set("v2", record); }
    Json FromStored(const Json& stored) const override { return stored["v2"]; }
};

TEST(ManagerData, FillsDefaultsAndConvertsOncePerConverter) {
    Tally tally = Tally().ToObject<Tally>(R"({"best":9})");
    const auto envelope = std::make_shared<Envelope>();
    tally.AddConverter(envelope);
    tally.AddConverter(envelope);
    EXPECT_EQ(tally.ToJson(), R"({"v2":{"count":7,"best":9}})");
    // The object read back must write the envelope as well, so it needs the converter along with
    // the values.
    EXPECT_EQ(tally.ToObject<Tally>(tally.ToJson()).ToJson(), tally.ToJson());
    EXPECT_EQ(ExampleManagerData().ToJson(), "{}");
}

TEST(SaveLoadNewJson, StoresWhatItsWritersBuild) {
    Json basic, list, record;
    SaveLoadNewJson::WriteProperty(basic, 3);
    SaveLoadNewJson::WriteArray(list, std::vector{1, 2});
    SaveLoadNewJson::WriteDictionary(record, std::map<int, Json>{{4, basic}, {5, list}});

    const JsonSettings settings{{std::make_shared<Envelope>()}};
    EXPECT_EQ(SaveLoadNewJson::Save("record", record, settings),
              R"({"v2":{"value":{"4":{"value":3},"5":[1,2]}}})");
    EXPECT_EQ(SaveLoadNewJson::Load("record", settings), record);
}

} // namespace
} // namespace game
