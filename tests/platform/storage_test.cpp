#include "platform/storage/storage.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/log.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_database.h"
#include "platform/storage/save_store.h"
#include "platform/temp_folder.h"

namespace platform {
namespace {

const StagedFileNames kOwnFiles = {"backup.dat"};

class Storage : public testing::Test {
protected:
    void SetUp() override {
        SetLogSink([this](LogLevel level, std::string_view) {
            errors += level == LogLevel::Error;
            warnings += level == LogLevel::Warning;
        });
    }
    void TearDown() override {
        CloseStorage();
        SetLogSink({});
    }

    static void Shop(int gold, int hammers) {
        Preferences::SetInt("gold", gold);
        Preferences::SetInt("hammers", hammers);
        StageDataFile("backup.dat", std::to_string(gold));
    }

    TempFolder folder;
    int errors = 0;
    int warnings = 0;
};

TEST_F(Storage, KeepsValuesAndTheirTypesAcrossRuns) {
    const std::string text("a\0b", 3);
    ASSERT_EQ(OpenStorage(folder.Path() + "/new/game", kOwnFiles), StorageStatus::Ready);
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 2.0f);
    Preferences::SetString("text", text);
    Preferences::SetString("digits", "12");
    Preferences::SetInt("gone", 1);
    CommitStorage();
    Preferences::DeleteKey("gone");

    ASSERT_EQ(OpenStorage(folder.Path() + "/new/game", kOwnFiles), StorageStatus::Ready);
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 2.0f);
    EXPECT_EQ(Preferences::GetString("text"), text);
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(Storage, AFrameThatChangedNothingWritesNothing) {
    OpenStorage(folder.Path(), kOwnFiles);
    Preferences::SetInt("gold", 1);
    CommitStorage();
    int steps = 0;
    SetSaveStepHook([&] { ++steps; });
    Preferences::SetInt("gold", 1);
    CommitStorage();
    SetSaveStepHook({});
    EXPECT_EQ(steps, 0);
}

TEST_F(Storage, AKillBetweenAnyTwoStepsLeavesAWholeFrame) {
    std::set<int> goldAfterKills;
    for (int fatalStep = 1;; ++fatalStep) {
        OpenStorage(folder.Path(), kOwnFiles);
        Shop(500, 0);
        CloseStorage();
        if (fork() == 0) {
            OpenStorage(folder.Path(), kOwnFiles);
            SetSaveStepHook([left = fatalStep]() mutable {
                if (--left == 0) raise(SIGKILL);
            });
            Shop(100, 3);
            CommitStorage();
            _exit(0);
        }
        int status = 0;
        wait(&status);

        ASSERT_EQ(OpenStorage(folder.Path(), kOwnFiles), StorageStatus::Ready);
        const int gold = Preferences::GetInt("gold");
        EXPECT_EQ(Preferences::GetInt("hammers"), gold == 500 ? 0 : 3) << "step " << fatalStep;
        EXPECT_EQ(ReadWholeFile(DataPath("backup.dat"), 99), std::to_string(gold)) << "step " << fatalStep;
        if (WIFEXITED(status)) break;
        goldAfterKills.insert(gold);
    }
    EXPECT_THAT(goldAfterKills, testing::ElementsAre(100, 500));
}

TEST_F(Storage, ASecondCopyIsTurnedAway) {
    OpenStorage(folder.Path(), kOwnFiles);
    EXPECT_EQ(SaveStore().Open(folder.Path(), kOwnFiles), StorageStatus::InUse);
}

TEST_F(Storage, AnUnwritableFolderIsReportedOnceAndTriedAgain) {
    const std::string obstacle = folder.Path() + "/data";
    ReplaceFile(obstacle, "a file where the folder should be");
    ASSERT_EQ(OpenStorage(obstacle, kOwnFiles), StorageStatus::Unwritable);
    Shop(100, 3);
    for (int frame = 0; frame < 300; ++frame) EXPECT_FALSE(CommitStorage());
    EXPECT_EQ(errors, 1);

    std::filesystem::remove(obstacle);
    for (int frame = 0; frame < 300; ++frame) CommitStorage();
    EXPECT_EQ(ReadWholeFile(obstacle + "/backup.dat", 99), "100");
    OpenStorage(obstacle, kOwnFiles);
    EXPECT_EQ(Preferences::GetInt("hammers"), 3);
}

TEST_F(Storage, ASaveInAReadOnlyFolderIsStillLoaded) {
    OpenStorage(folder.Path(), kOwnFiles);
    Shop(100, 3);
    CloseStorage();
    chmod(folder.Path().c_str(), 0555);
    // Permissions do not bind the superuser.
    constexpr uid_t kNobody = 65534;
    const uid_t user = geteuid();
    ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0);
    EXPECT_EQ(OpenStorage(folder.Path(), kOwnFiles), StorageStatus::Unwritable);
    EXPECT_EQ(Preferences::GetInt("hammers"), 3);
    Preferences::SetInt("gold", 7);

    ASSERT_EQ(seteuid(user), 0);
    chmod(folder.Path().c_str(), 0755);
    OpenStorage(folder.Path(), kOwnFiles);
    EXPECT_EQ(Preferences::GetInt("gold"), 7);
    EXPECT_EQ(Preferences::GetInt("hammers"), 3);
}

TEST_F(Storage, ADamagedDatabaseIsSetAside) {
    const std::string junk(5000, 'x');
    ReplaceFile(folder.Path() + "/preferences.db", junk);
    ASSERT_EQ(OpenStorage(folder.Path(), kOwnFiles), StorageStatus::Ready);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(ReadDataFile("preferences.db.damaged"), junk);
    Shop(100, 3);
    OpenStorage(folder.Path(), kOwnFiles);
    EXPECT_EQ(Preferences::GetInt("gold"), 100);

    CloseStorage();
    ReplaceFile(folder.Path() + "/preferences.db", "more " + junk);
    OpenStorage(folder.Path(), kOwnFiles);
    EXPECT_EQ(ReadDataFile("preferences.db.damaged"), junk);
    EXPECT_EQ(ReadDataFile("preferences.db.damaged2"), "more " + junk);
}

TEST_F(Storage, AFolderRemovedWhileTheGameRunsGetsANewDatabaseWithEveryValue) {
    const std::string data = folder.Path() + "/data";
    OpenStorage(data, kOwnFiles);
    Shop(100, 3);
    CommitStorage();
    Preferences::SetString("name", "kept");
    CommitStorage();

    std::filesystem::remove_all(data);
    std::filesystem::create_directory(data);
    Preferences::SetInt("gold", 90);
    EXPECT_TRUE(CommitStorage());
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(SaveStore().Open(data, kOwnFiles), StorageStatus::InUse);

    // Only the database: a folder that is simply gone is made again.
    std::filesystem::remove(data + "/preferences.db");
    Preferences::SetInt("gold", 80);
    CommitStorage();
    std::filesystem::remove_all(data);
    Preferences::SetInt("gold", 70);
    EXPECT_TRUE(CommitStorage());
    EXPECT_EQ(warnings, 3);

    ASSERT_EQ(OpenStorage(data, kOwnFiles), StorageStatus::Ready);
    EXPECT_EQ(Preferences::GetInt("gold"), 70);
    EXPECT_EQ(Preferences::GetInt("hammers"), 3);
    EXPECT_EQ(Preferences::GetString("name"), "kept");
    EXPECT_EQ(errors, 0);
}

TEST_F(Storage, FilesNamedInAStrangeSaveCannotLeaveTheFolderOrHoldUpSaving) {
    {
        SaveDatabase strange(folder.Path() + "/preferences.db", SaveDatabase::Access::ReadWrite);
        strange.Write({}, {}, {{"", "x"}, {".", "x"}, {"..", "x"}, {"../out", "x"}, {"backup.dat", "100"}});
    }
    EXPECT_EQ(OpenStorage(folder.Path(), kOwnFiles), StorageStatus::Ready);
    EXPECT_EQ(ReadDataFile("backup.dat"), "100");
    Shop(50, 1);
    EXPECT_TRUE(CommitStorage());
    EXPECT_EQ(ReadWholeFile(DataPath("backup.dat"), 99), "50");
    EXPECT_FALSE(FileExists(folder.Path() + "/../out"));
    EXPECT_EQ(errors, 0);
}

TEST_F(Storage, APendingWriteIsFinishedOnlyForTheGamesOwnFiles) {
    OpenStorage(folder.Path(), kOwnFiles);
    Preferences::SetInt("gold", 100);
    CloseStorage();
    const std::vector<std::string> foreign = {"preferences.db",
                                              "preferences.db-wal",
                                              "settings.json",
                                              "remote-config.json",
                                              "analytics.jsonl",
                                              "backup.dat.new",
                                              "BACKUP.DAT",
                                              " backup.dat",
                                              "backup.dat\n",
                                              std::string("backup.dat\0x", 12),
                                              std::string(300, 'a'),
                                              "",
                                              ".",
                                              "..",
                                              "../out"};
    {
        FileMap rows = {{"backup.dat", "100"}};
        for (const std::string& name : foreign) rows.emplace(name, "foreign");
        SaveDatabase strange(folder.Path() + "/preferences.db", SaveDatabase::Access::ReadWrite);
        strange.Write({}, {}, rows);
    }
    ASSERT_EQ(OpenStorage(folder.Path(), kOwnFiles), StorageStatus::Ready);
    EXPECT_EQ(warnings, std::ssize(foreign));
    EXPECT_EQ(Preferences::GetInt("gold"), 100);
    EXPECT_EQ(ReadWholeFile(DataPath("backup.dat"), 99), "100");
    for (const std::string& name : foreign) {
        EXPECT_NE(ReadWholeFile(folder.Path() + "/" + name, 99), "foreign") << name;
    }
    EXPECT_FALSE(FileExists(folder.Path() + "/../out"));

    // Dropped for good: the next start has nothing to say.
    warnings = 0;
    ASSERT_EQ(OpenStorage(folder.Path(), kOwnFiles), StorageStatus::Ready);
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(errors, 0);
}

} // namespace
} // namespace platform
