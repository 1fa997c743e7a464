#include "modes/character/round/arena_warm_up.h"

#include "core/flow/game_manager.h"
#include "engine/assets/json.h"
#include "engine/model/model.h"
#include "engine/physics/physics_3d.h"
#include "engine/scene/scene.h"
#include "modes/character/arena/arena_room.h"
#include "modes/character/roles/role_data.h"
#include "platform/memory.h"

namespace game {
namespace {

bool worldStarted = false;

void AddModelsOf(Role role, std::vector<std::string>& keys) {
    const RoleEntry* entry = RoleTable::Find(role);
    if (!entry) return;
    keys.push_back(entry->figure);
    if (!entry->weapon.empty()) keys.push_back(entry->weapon);
}

/// Nothing is made while a level loads or is played, so that the work never lands in a frame that has
/// none to spare.
bool IsIdle() {
    const GameManager* game = GameManager::Instance();
    if (!game || game->IsLevelLoading()) return false;
    const GameState state = game->CurrentGameState();
    return state == GameState::LOBBY || state == GameState::END_GAME;
}

} // namespace

ArenaWarmUp& ArenaWarmUp::Get() {
    static Ref<ArenaWarmUp> instance;
    if (!instance) instance = &PersistentScene().Create("ArenaWarmUp").Add<ArenaWarmUp>();
    return *instance;
}

void ArenaWarmUp::Prepare(int next) {
    Aim(next);
    Run();
}

void ArenaWarmUp::StartWhenReady(int next, std::function<void()> start) {
    if (pendingStart) return;
    Aim(next);
    if (!NextPiece(true)) return start();
    pendingStart = std::move(start);
    if (const GameManager* game = GameManager::Instance()) {
        playTimesAtTap = game->PlayTimes();
        stateAtTap = game->CurrentGameState();
    }
    Run();
}

bool ArenaWarmUp::IsReady(int next) {
    return next == level && layoutRead && !NextPiece(true);
}

std::string ArenaWarmUp::SceneKey() const {
    // As the level is loaded, and its room kept (CharacterRound::Build).
    return fmt::format("Level{}", level);
}

void ArenaWarmUp::Aim(int next) {
    if (next == level && layoutRead) return;
    level = next;
    layout.reset();
    layoutRead = false;
}

void ArenaWarmUp::Run() {
    if (std::exchange(working, true)) return;
    StartRoutine(Work());
}

Routine ArenaWarmUp::Work() {
    bool madeAny = false;
    while (true) {
        co_await NextFrame();
        if (pendingStart) {
            const GameManager* game = GameManager::Instance();
            if (game &&
                (game->PlayTimes() != playTimesAtTap ||
                 (game->CurrentGameState() == GameState::IN_GAME && stateAtTap != GameState::IN_GAME))) {
                // Another level began to load or to be played since the tap; it wins, as the latest
                // request does.
                pendingStart = {};
            } else if (!MakePiece(true)) {
                // In a frame of its own, after the last piece's.
                std::exchange(pendingStart, {})();
            }
            continue;
        }
        if (!IsIdle()) break;
        if (!MakePiece(false)) {
            // The pieces' scratch (the room's voxels, the models' text) is kept by the allocator for
            // reuse, and no level load comes to hand it back while the lobby waits.
            if (madeAny) platform::ReturnFreedMemory();
            break;
        }
        madeAny = true;
    }
    working = false;
}

bool ArenaWarmUp::MakePiece(bool onlyNeeded) {
    const std::function<void()> piece = NextPiece(onlyNeeded);
    if (piece) piece();
    return static_cast<bool>(piece);
}

std::function<void()> ArenaWarmUp::NextPiece(bool onlyNeeded) {
    if (!worldStarted) {
        return [] {
            Physics3D::StartWorld();
            worldStarted = true;
        };
    }
    if (!layoutRead) {
        return [this] {
            layoutRead = true;
            try {
                layout = ParseArenaLayout(Json::Load(fmt::format("levels/{}.json", SceneKey())));
            } catch (const std::exception& fault) {
                LogWarning("The arena {} cannot be made ahead: {}", level, fault.what());
            }
        };
    }
    std::vector<std::string> keys;
    if (layout) {
        ArenaRoom& room = ArenaRoom::For(SceneKey(), layout->shape);
        if (!room.IsMade()) return [&room] { room.MakePiece(); };
        keys.emplace_back(CharacterArena::kPetModels[CharacterArena::kPlayerPet]);
        AddModelsOf(layout->shape.playerRole, keys);
        for (const ArenaLayout::Figure& figure : layout->figures) AddModelsOf(figure.role, keys);
    }
    if (!onlyNeeded) {
        for (const auto& [role, entry] : RoleTable::All()) AddModelsOf(role, keys);
    }
    for (const std::string& key : keys) {
        if (modelsRead.contains(key)) continue;
        return [this, key] {
            Model::Load(key);
            modelsRead.insert(key);
        };
    }
    return {};
}

} // namespace game
