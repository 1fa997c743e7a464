/*
 * Checks that a valid level is accepted and that a fault in one member is refused with a message
 * that tells what is wrong. FaultWith parses kSound with that member replaced, so each case
 * differs from a valid level in a single place.
 */
#include "modes/pins/pin_level.h"

#include <gmock/gmock.h>

#include "engine/assets/json.h"

namespace game {
namespace {

constexpr const char* kSound = R"({"mode": "pins", "task": "Drop it.",
    "holes": {"a": {"at": [-0.5, 0], "pin": true}, "b": {"at": [0.5, 0], "pin": true},
              "c": {"at": [0, 1]}, "d": {"at": [1, 1], "cover": true}, "e": {"at": [0, -1], "pin": true}},
    "bars": [{"eyes": ["a", "b"], "layer": 0, "color": "FF7305"}],
    "solution": [["a", "c"], ["b", "a"]]})";

std::string FaultWith(std::string_view member, std::string_view value) {
    try {
        ParsePinLevel(Json::Parse(kSound).Set(member, Json::Parse(value)));
    } catch (const ContentError& error) {
        return error.what();
    }
    // An empty text means that the level was accepted. Exceptions other than ContentError pass
    // through and fail the test.
    return "";
}

TEST(PinLevelTest, RefusesWhatCannotBeBuiltOrPlayed) {
    EXPECT_EQ(FaultWith("bombs", "[[1, -1]]"), "");
    // The values refer to the holes of kSound, except where the holes themselves are replaced. The
    // circle of radius 1.1 reaches hole e, which has a pin and lies 1 from the centre. In the
    // first faulty solution a is already empty after its move to c, so the second move finds no
    // pin there.
    const std::array<const char*, 3> cases[] = {
        {"bombs", "[[2, 0]]", "off the board"},
        {"holes", R"({"a": {"at": [0, 0]}, "b": {"at": [0.2, 0]}})", "too near"},
        {"bars", "[]", "nothing to drop"},
        {"bars", R"([{"eyes": ["a", "z"], "layer": 0, "color": "FF7305"}])", "no such hole"},
        {"bars", R"([{"eyes": ["a", "c"], "layer": 0, "color": "FF7305"}])", "needs two pins"},
        {"bars", R"([{"eyes": ["a", "e", "b"], "layer": 0, "color": "FF7305"}])", "eye lies off it"},
        {"bars", R"([{"eyes": ["a", "b"], "layer": 0, "color": "FF7305", "shape": "circle 0,0 1.1"}])",
         "lies over the pin in hole e"},
        {"chains", R"([{"eyes": ["a", "a"], "layer": 0}])", "two eyes on one hole"},
        {"chains", R"([{"eyes": ["a", "b"], "layer": 0, "weight": "e"}])", "not one of its eyes"},
        {"keys", R"([{"at": [0, 0.5], "opens": "d"}])", "shut already"},
        {"solution", R"([["a", "c"], ["a", "b"]])", "no pin to move"},
        {"solution", R"([["a", "d"]])", "not free"},
    };
    for (const auto& [member, value, fault] : cases)
        EXPECT_THAT(FaultWith(member, value), testing::HasSubstr(fault));
}

} // namespace
} // namespace game
