/*
 * Covers the binary backup format, the helper that keeps its entries in memory, and the
 * preferences stored as JSON. The format is checked against a file from another writer as well as
 * against its own output, since a reader and writer that share a mistake would still agree with
 * each other. Damaged input is made by cutting or patching that file's bytes. The helper's tests
 * also fix when data reaches the disk: at the commit, not at the call.
 */
#include <gmock/gmock.h>

#include "core/save/demo.h"
#include "core/save/prefs_manager.h"
#include "core/save/save_progress_helper.h"
#include "engine/assets/json.h"
#include "engine/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/storage/storage.h"
#include "platform/temp_folder.h"

namespace game {
namespace {

using namespace std::string_literals;

// Must stay equal to the content of the fixture file, which the tests compare with it entry by
// entry.
const BackupEntries kSample = {{"GOLD", 4321},
                               {"display_stage", 12},
                               {"stage_pass", 11},
                               {"ExpireAD", "01/31/2031 18:05:09"},
                               {"AddHole_Brox", 3}};

std::string StandardWriterBytes() {
    // Finds the fixture beside the test program through Linux's /proc, so the working directory
    // does not matter.
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return platform::ReadWholeFile(programs / "fixtures/backup-standard-writer.dat", kMaxBackupBytes).value();
}

std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
    // Changes the first match only. The searched bytes must be present: otherwise find returns
    // npos and replace throws std::out_of_range.
    return bytes.replace(bytes.find(from), from.size(), to);
}

TEST(BackupFormat, ReadsAStandardWritersFile) {
    EXPECT_EQ(ReadBackup(StandardWriterBytes()), kSample);
}

TEST(BackupFormat, WritesWhatAStandardWriterDoesUpToTheEntries) {
    const std::string standard = StandardWriterBytes();
    const size_t firstKey = standard.find("\4GOLD");
    // A writer is free to choose the bucket count.
    const std::string expected = Replaced(standard, "\7\0\0\0\x09\3"s, "\5\0\0\0\x09\3"s);
    // The comparison ends where the first key begins; the entries themselves are covered by
    // reading them back.
    EXPECT_EQ(WriteBackup(kSample).substr(0, firstKey), expected.substr(0, firstKey));
}

TEST(BackupFormat, ReadsItsOwnFiles) {
    for (const BackupEntries& entries : {kSample, {}, {{"long", std::string(20000, 'x')}, {"debt", -5}}}) {
        EXPECT_EQ(ReadBackup(WriteBackup(entries)), entries);
    }
}

TEST(BackupFormat, LeavesOutEntriesOfOtherTypes) {
    BackupEntries expected = kSample;
    expected.erase("GOLD");
    const std::string gold = "GOLD\x08\x08\xE1\x10\0\0"s;
    // The s suffix keeps the zero bytes, at which a plain literal would be cut short. One value is
    // split into two literals because a hex escape would otherwise swallow the digits after it.
    for (const std::string& value : {"\x0A"s,
                                     "\x08\x0B"
                                     "1234"s,
                                     "\x0F\x63\0\0\0\2\0\0\0\2ab"s}) {
        EXPECT_EQ(ReadBackup(Replaced(StandardWriterBytes(), gold, "GOLD" + value)), expected);
    }
}

TEST(BackupFormat, RefusesCutOversizedAndBottomlessStreams) {
    const std::string whole = StandardWriterBytes();
    // Tries each cut from nothing at all to one byte short of the whole file.
    for (size_t length = 0; length < whole.size(); ++length) {
        ASSERT_FALSE(ReadBackup(whole.substr(0, length))) << length;
    }
    const std::string header = whole.substr(0, 17);
    EXPECT_FALSE(ReadBackup(header + "\x10\1\0\0\0\xFF\xFF\xFF\x7F\x0B"s));
    EXPECT_FALSE(ReadBackup(header + "\6\1\0\0\0\2hi\x0B"s));
    std::string nested = header;
    // A reader that calls itself for each level without a limit could exhaust the stack on 100000
    // of them, so it has to give up cleanly.
    for (int i = 0; i < 100000; ++i) nested += "\x10\1\0\0\0\1\0\0\0"s;
    EXPECT_FALSE(ReadBackup(nested));
}

TEST(SaveProgressHelper, ReplacesAnUnreadableFileWithTheNextFrame) {
    const platform::TempFolder folder;
    const std::string path = folder.Path() + "/backup.dat";
    platform::ReplaceFile(path, "not a backup");
    platform::OpenStorage(folder.Path(), {"backup.dat"});
    EXPECT_FALSE(SaveProgressHelper::GetValue("GOLD"));

    SaveProgressHelper::AddOrUpdateKey("GOLD", 100);
    SaveProgressHelper::AddOrUpdateKey("GOLD", 120);
    // Two changes have been made, but the old bytes stay on disk until the commit, which then
    // writes just the latest value, 120.
    EXPECT_EQ(platform::ReadWholeFile(path, 99), "not a backup");
    platform::CommitStorage();
    EXPECT_EQ(ReadBackup(*platform::ReadWholeFile(path, kMaxBackupBytes)), (BackupEntries{{"GOLD", 120}}));
}

TEST(SaveProgressHelper, AWriteBeforeTheLoadKeepsTheOtherEntries) {
    platform::StageDataFile("backup.dat", StandardWriterBytes());
    // This is the first use of the helper, so it has to load the file before it writes, or
    // stage_pass would be lost. The text put in place of a number then makes GetInt return
    // nothing.
    SaveProgressHelper::AddOrUpdateKey("GOLD", "rich");
    EXPECT_EQ(SaveProgressHelper::GetInt("stage_pass"), 11);
    EXPECT_FALSE(SaveProgressHelper::GetInt("GOLD"));
}

TEST(PrefsManager, StartsEmptyAndKeepsTheLatestValueOfEachType) {
    EXPECT_EQ(PrefsManager::GetIntPrefs("SomeIndex"), -1);
    EXPECT_EQ(PrefsManager::GetQuaternionPrefs("none"), Quat(0, 0, 0, 0));
    EXPECT_EQ(platform::ReadDataFile("Preferences.json"), "");

    // The value comes before the key here. The 5 is later replaced by 7 under the same key, and
    // the file must hold one entry, not two.
    PrefsManager::SetIntPrefs(5, "SomeName");
    Demo& saved = ActiveScene().Create("saved").Add<Demo>();
    saved.IntegerKey = "SomeName";
    saved.StringValue = "bolt";
    saved.IntegerValue = 7;
    saved.FloatValue = 0.1f;
    saved.Vector3Value = {1, 2, 3};
    // W comes first in this type, as the check of the stored W against 4 shows.
    saved.QuaternionValue = {4, 1, 2, 3};
    saved.SaveAll();
    const Json file = Json::Parse(*platform::ReadDataFile("Preferences.json"));
    EXPECT_EQ(file["IntegerPrefs"].Dump(), R"([{"Key":"SomeName","Value":7}])");
    EXPECT_EQ(file["QuaternionPrefs"][0]["W"].Float(), 4);

    PrefsManager::Initialize();
    Demo& loaded = ActiveScene().Create("loaded").Add<Demo>();
    loaded.LoadAll();
    EXPECT_EQ(loaded.StringValue, "bolt");
    // Compared exactly: the text in the file must keep enough digits to give back the same float.
    EXPECT_EQ(loaded.FloatValue, 0.1f);
    EXPECT_EQ(loaded.Vector3Value, saved.Vector3Value);
    EXPECT_EQ(loaded.QuaternionValue, saved.QuaternionValue);
}

} // namespace
} // namespace game
