/*
 * Spreads the loading of town models over frames: a single coroutine makes at most one piece a
 * frame. A waiting entry goes first and skips the idle test; without one, the coroutine works
 * through the current town and the unlocked ones until nothing is left or the game is no longer
 * idle. The pieces come in a fixed order: the physics world, a town's list of model keys, then its
 * models one by one.
 */
#include "economy/city/city_warm_up.h"

#include "core/flow/game_manager.h"
#include "economy/city/city_builder_manager.h"
#include "economy/city/city_maps.h"
#include "economy/city/city_town_layout.h"
#include "engine/model/model.h"
#include "engine/physics/physics_3d.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

/// Models every town shows, whatever its layout.
constexpr const char* kSharedModels[] = {"city/site", "city/person"};

/// Nothing is read while a level or a town loads or is played, so that the work never lands in a frame that
/// has none to spare.
bool IsIdle() {
    const GameManager* game = GameManager::Instance();
    if (!game || game->IsLevelLoading() || CityBuilderManager::Instance()) return false;
    return game->CurrentGameState() == GameState::LOBBY;
}

} // namespace

CityWarmUp& CityWarmUp::Get() {
    static Ref<CityWarmUp> instance;
    if (!instance) instance = &PersistentScene().Create("CityWarmUp").Add<CityWarmUp>();
    return *instance;
}

void CityWarmUp::Prepare() {
    Run();
}

void CityWarmUp::EnterWhenReady(int index, std::function<void()> enter) {
    if (IsReady(index)) {
        // Drops an older request that still waits, so that the coroutine does not enter a second
        // town after this one.
        pendingEnter = {};
        return enter();
    }
    pendingEnter = std::move(enter);
    pendingIndex = index;
    Run();
}

bool CityWarmUp::IsReady(int index) {
    const std::vector<std::string>* models = Keys(index);
    // No list means that the layout has not been tried yet. An empty list is different: that town
    // counts as ready once the shared models are read.
    if (!worldStarted || !models) return false;
    for (const char* key : kSharedModels) {
        if (!modelsRead.contains(key)) return false;
    }
    return std::ranges::all_of(*models, [this](const std::string& key) { return modelsRead.contains(key); });
}

const std::vector<std::string>* CityWarmUp::Keys(int index) const {
    const auto found = keys.find(index);
    return found == keys.end() ? nullptr : &found->second;
}

void CityWarmUp::Run() {
    // While the coroutine runs, a further call starts no second one; the running one finds the new
    // request on its next frame. Work clears the flag as it ends, so a later call can start it
    // again.
    if (std::exchange(working, true)) return;
    StartRoutine(Work());
}

Routine CityWarmUp::Work() {
    while (true) {
        co_await NextFrame();
        // The request is emptied before it is called, so a callback that asks for another town
        // does not have its new request wiped.
        if (pendingEnter) {
            // In a frame of its own, after the last piece's.
            if (!MakePiece(pendingIndex)) std::exchange(pendingEnter, {})();
            continue;
        }
        if (!IsIdle()) break;
        const CityMaps& maps = CityMaps::Get();
        bool made = MakePiece(maps.currentMapIndex);
        for (int i = 0; !made && i < static_cast<int>(maps.maps.size()); ++i) {
            if (maps.IsUnlocked(i)) made = MakePiece(i);
        }
        if (!made) break;
    }
    working = false;
}

bool CityWarmUp::MakePiece(int index) {
    const std::vector<CityBuilderMap>& maps = CityMaps::Get().maps;
    if (index < 0 || index >= static_cast<int>(maps.size())) return false;
    if (!worldStarted) {
        // The plots' colliders would make it in the frame of the build.
        Physics3D::StartWorld();
        worldStarted = true;
        return true;
    }
    if (!Keys(index)) {
        // The entry is created before the read, so a layout that throws leaves an empty list
        // behind and is not tried again on every frame.
        std::vector<std::string>& models = keys[index];
        try {
            const CityTownLayout layout = CityTownLayout::Load(maps[index]);
            for (const CityPlotPlace& plot : layout.plots) models.push_back(plot.model);
            for (const CityProps& props : layout.scenery)
                models.insert(models.end(), props.models.begin(), props.models.end());
        } catch (const std::exception& fault) {
            LogWarning("The town {} cannot be read ahead: {}", maps[index].name, fault.what());
        }
        return true;
    }
    std::vector<std::string> wanted(std::begin(kSharedModels), std::end(kSharedModels));
    wanted.insert(wanted.end(), Keys(index)->begin(), Keys(index)->end());
    for (const std::string& key : wanted) {
        if (modelsRead.contains(key)) continue;
        Model::Load(key);
        modelsRead.insert(key);
        return true;
    }
    return false;
}

} // namespace game
