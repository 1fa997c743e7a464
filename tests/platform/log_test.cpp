#include "platform/log.h"

#include <gmock/gmock.h>

namespace platform {

TEST(Log, IsQuietBelowWarningsAndShowsNoTags) {
    std::vector<std::string> lines;
    SetLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    LogInfo("chatter");
    LogWarning("<color=blue>LEVEL: {}</color> 1 < 2", 7);
    LogError("<Color=red><B>Spend</b> 5</COLOR>");
    SetLogSink({});
    EXPECT_THAT(lines, testing::ElementsAre("LEVEL: 7 1 < 2", "Spend 5"));
}

} // namespace platform
