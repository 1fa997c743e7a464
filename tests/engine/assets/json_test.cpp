/*
 * Checks strict reads, which throw an error with the file and place, lenient reads, which fall
 * back to a default, and the independence of copies.
 */
#include "engine/assets/json.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

NAMED_ENUM(Weather, Sun, Rain = 4, Snow);

TEST(Json, StrictErrorsNameTheFileAndThePlace) {
    const Json level =
        Json::Parse(R"({"plates":[{},{"layer":1.5,"sky":"Fog","width":-1e39}]})", "levels/7.json");
    const Json plate = level["plates"].Items()[1];
    // The default stands in for an absent value, not a wrong one, so 1.5 still throws, while the
    // absent "mass" below gives its 2.
    EXPECT_THAT([&] { plate["layer"].Int(0); },
                ThrowsMessage<ContentError>(StrEq("levels/7.json: plates[1].layer: expected an integer")));
    EXPECT_THAT([&] { plate["width"].Float(); },
                ThrowsMessage<ContentError>(
                    StrEq("levels/7.json: plates[1].width: expected a number within the range of a float")));
    EXPECT_EQ(plate["width"].FloatOr(2), 2);
    EXPECT_THAT(
        [&] { plate["sky"].Enum<Weather>(); },
        ThrowsMessage<ContentError>(StrEq("levels/7.json: plates[1].sky: expected one of Sun, Rain, Snow")));
    EXPECT_THROW(plate.AllowOnly({"layer"}), ContentError);
    EXPECT_THROW(Json::Load("tables/absent.json"), ContentError);
    EXPECT_EQ(plate["mass"].Float(2), 2);
    // Rain = 4 makes Snow 5, so a name must map to its value, not its position.
    EXPECT_EQ(Json("Snow").Enum<Weather>(), Weather{5});
}

TEST(Json, DamagedRecordsGiveDefaults) {
    // Among these are a number one past 32 bits and 100,000 open brackets, whose nesting must not
    // exhaust the stack.
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string("[1]"), std::string("{\"a\":\"x\"}"),
          std::string("{\"a\":4294967296}"), std::string(100'000, '[')}) {
        EXPECT_EQ(Json::ParseRecord(text, "record")["a"].IntOr(7), 7);
    }
}

TEST(Json, WritingKeepsOrderAndLeavesCopiesAlone) {
    Json record = Json::Object().Set("z", 0.1f).Set("a", Json::ArrayOf(std::vector{1, 2}));
    const Json before = record;
    Json list = record["a"];
    // This changes a copy; the record takes the addition through Set.
    list.Add("three");
    record.Set("a", list);
    EXPECT_EQ(before.Dump(), R"({"z":0.1,"a":[1,2]})");
    EXPECT_EQ(record.Dump(), R"({"z":0.1,"a":[1,2,"three"]})");
}

} // namespace
} // namespace engine
