#include "app/run.h"

#include "app/scenes.h"
#include "core/prelude.h"
#include "core/save/prefs_manager.h"
#include "core/save/save_progress_helper.h"
#include "engine/scene/frame.h"
#include "platform/input.h"
#include "platform/services/service_pump.h"
#include "platform/storage/storage.h"

namespace game {

bool OpenDataFolder(const std::string& folder) {
    // The storage takes an empty path for no folder at all, and would drop every write.
    if (folder.empty()) {
        LogError("The data folder is given as an empty path");
        return false;
    }
    // A folder that cannot be written has been reported, and the game is played while saving is retried.
    const platform::StagedFileNames ownFiles = {std::string(SaveProgressHelper::kFileName),
                                                std::string(PrefsManager::kFileName)};
    if (platform::OpenStorage(folder, ownFiles) != platform::StorageStatus::InUse) return true;
    LogError("Quarter Turn is already running on {}", folder);
    return false;
}

void Boot() {
    SaveProgressHelper::LoadFromFile();
    PrefsManager::Initialize();
    StartGame();
}

void AdvanceFrame(float seconds) {
    platform::PumpServices();
    RunFrame(seconds);
    platform::EndInputFrame();
    platform::CommitStorage();
}

void EndRun() {
    ShutDown();
    platform::CloseStorage();
}

} // namespace game
