#include "modes/character/round/character_round.h"

#include <algorithm>
#include <unordered_map>

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/scene/layers.h"
#include "core/scene/simple_pool.h"
#include "core/states/game_fsm.h"
#include "engine/animation/animator.h"
#include "engine/model/solids.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/group.h"
#include "engine/ui/ui_input.h"
#include "modes/character/arena/arena_camera_fit.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/boosters/freeze_button.h"
#include "modes/character/boosters/quest_time_button.h"
#include "modes/character/boosters/quest_timer.h"
#include "modes/character/boosters/vision_button.h"
#include "modes/character/boosters/vision_reveal.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/compass/compass_strip.h"
#include "modes/character/cone/field_of_view.h"
#include "modes/character/hud/kill_counter.h"
#include "modes/character/hud/leaderboard_rows.h"
#include "modes/character/hud/ui_leader_board_ingame.h"
#include "modes/character/input/controls_hint.h"
#include "modes/character/input/fps_player_input.h"
#include "modes/character/input/joystick_manager.h"
#include "modes/character/praise/congratulation.h"
#include "modes/character/praise/congratulation_action.h"
#include "modes/character/roles/role_data.h"
#include "modes/character/round/arena_door.h"
#include "modes/character/round/arena_list.h"
#include "modes/character/round/arena_prize.h"
#include "modes/character/round/arena_warm_up.h"
#include "modes/character/round/closet_watch.h"
#include "modes/character/round/role_card.h"
#include "modes/character/round/round_figures.h"
#include "modes/character/round/round_hud.h"
#include "modes/character/round/round_ranking.h"
#include "modes/character/round/round_sounds.h"
#include "modes/character/round/shoulder_camera.h"
#include "modes/character/round/ui_leader_board_endgame.h"
#include "modes/character/traps/kill_zone_look.h"
#include "modes/character/traps/mine_blast.h"
#include "modes/character/traps/trap.h"
#include "modes/character/traps/zombie_disabler.h"
#include "modes/common/level_widgets.h"
#include "screens/base/screen_layers.h"
#include "screens/kit/kit.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/overlays/popup_dialog_canvas.h"
#include "screens/router/ui_controller.h"
#include "services/ads/banner_suspension.h"

namespace game {
namespace {

/// Seconds after the role card before the hunters set off, so that the player can look round first.
constexpr float kHeadStart = 2;
/// Degrees that the player turns for each design pixel (of the interface's 1080 across) that the trigger
/// finger is dragged across, so that a drag over the same share of any screen turns as far: a quarter of
/// the width, 67.5 degrees.
constexpr float kAimPerDesignPixel = 0.25f;
/// The most that a hunter's pace may be of the player's.
constexpr float kMostHunterPace = 1.15f;
/// Seconds between the player's blows.
constexpr float kPlayerCooldown = 0.45f;
/// Metres between the middles of the player and a figure that its blow reaches without the cone.
constexpr float kPlayerTouch = 0.8f;

Ref<CharacterRound>& Current() {
    static Ref<CharacterRound> round;
    return round;
}

/// A mine of the arena, which goes with its level rather than back to the pool.
character::Trap& MakeMine(Object& mine) {
    character::Trap& trap = mine.Add<character::Trap>();
    Object& model = mine.CreateChild("model");
    model.Add<MeshRenderer>(MakeMesh({solid::Cylinder(0.35f, 0.12f, 16, 0.04f)}),
                            Material::Lit(Color::Hex(0x3B3B4F), 0.4f));
    model.SetLocalPosition({0, 0.06f, 0});
    mine.CreateChild("outline").SetActive(false);
    return trap;
}

float Flat(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

/// The world direction on the floor that shows on the screen as `screen` (x right, y up).
Vec3 FloorDirection(const Camera& camera, Vec3 at, Vec2 screen) {
    if (glm::length(screen) < 1e-6f) return Vec3(0);
    // Screen pixels grow downwards; the joystick's y grows upwards. A step of a few pixels is too short for
    // the view's perspective to bend.
    constexpr float kStepPixels = 4;
    const Vec2 from(camera.WorldToScreen(at));
    const std::optional<Vec3> to =
        camera.ScreenToPlane(from + glm::normalize(Vec2(screen.x, -screen.y)) * kStepPixels, at, {0, 1, 0});
    if (!to) return Vec3(0);
    const Vec2 floor(to->x - at.x, to->z - at.z);
    if (glm::length(floor) < 1e-6f) return Vec3(0);
    const Vec2 unit = glm::normalize(floor);
    return {unit.x, 0, unit.y};
}

} // namespace

CharacterRound* CharacterRound::Instance() {
    return Current().Get();
}

CharacterRound& CharacterRound::Build(Scene& scene, const ArenaLayout& layout) {
    LevelManager& level = scene.Create("LevelManager").Add<LevelManager>();
    CharacterArena& arena = CharacterArena::Build(scene, layout.shape, scene.Key());
    if (layout.playerViewDistance > 0) {
        FieldOfView& cone = arena.ConeOf(arena.Player());
        auto reach = std::make_shared<ConeFOVData>(*cone.Parameter());
        reach->SetViewDistance(layout.playerViewDistance);
        cone.SetParameter(std::move(reach));
    }
    Object& root = arena.object;
    for (const ArenaLayout::Figure& figure : layout.figures) {
        Character& spawned = arena.Spawn(figure.role, figure.at, 180);
        NavAgent& agent = spawned.NavMeshAgent();
        const float playerPace = arena.Player().NavMeshAgent().Speed();
        if (!ArenaLayout::IsHunted(figure.role)) {
            // However far the stage, a hunter can be outrun for a while: it gains a little, not a lot.
            agent.SetSpeed(std::min(agent.Speed() * layout.hunterPace, playerPace * kMostHunterPace));
        } else {
            // The hunted run at the arena's share of the player's pace, whatever the stage: every one of
            // them can be caught, by a chase that is the longer the nearer that share comes to the player's.
            agent.SetSpeed(playerPace * RoundFigures::HuntedPace(layout.wits));
        }
    }
    for (const ArenaLayout::Door& door : layout.doors) ArenaDoor::Build(root, door, arena);
    int index = 0;
    for (const ArenaLayout::Zone& zone : layout.killZones) {
        Object& area = root.CreateChild("KillZone" + std::to_string(index++));
        area.SetPosition(zone.at);
        area.Add<BoxCollider3D>(Vec3(zone.size.x, 1, zone.size.z), Vec3(0, 0.5f, 0)).isTrigger = true;
        area.Add<ZombieDisabler>();
        DressKillZone(area, {zone.size.x, zone.size.z});
    }
    CharacterRound& round = scene.Create("CharacterRound").Add<CharacterRound>();
    round.layout = layout;
    // The level's title names the room being played.
    UiMainLobby::SetArenaTitle(layout.title);
    round.arena = &arena;
    round.level = &level;
    round.timer = &round.object.Add<QuestTimer>();
    round.object.Add<RoundSounds>();
    round.object.Add<BannerSuspension>();
    // The role card shows the whole room; play follows the player from over its shoulder.
    if (Camera* camera = arena.ViewCamera()) {
        round.shoulder = &camera->object.Add<ShoulderCamera>();
        round.shoulder->target = &arena.Player().object;
        // The room that the role card's view shows whole: in play its far side stays clear of the bar.
        if (const ArenaCameraFit* fit = camera->object.Get<ArenaCameraFit>()) {
            round.shoulder->roomCentre = fit->centre;
            round.shoulder->roomHalf = fit->halfSize;
        }
        round.shoulder->SetEnabled(false);
    }
    for (const Vec3& at : layout.traps) {
        character::Trap& trap = MakeMine(root.CreateChild("Mine" + std::to_string(index++)));
        trap.object.SetPosition(at);
        trap.model = trap.object.Find("model");
        trap.outline = trap.object.Find("outline");
        trap.radius = kTrapReach;
        trap.explosionFX = &character::MineBlast::Pooled();
        // Nobody's until the player steps on it (see CheckTraps).
        trap.SetOwner(nullptr);
        round.traps.push_back(&trap.object);
    }

    Object& canvas = scene.Create("RoundCanvas");
    canvas.Add<Canvas>(static_cast<int>(ScreenLayer::Hud) * kSortOrdersPerLayer);
    canvas.Add<FPSPlayerInput>();
    JoystickManager& joysticks = AddChild<JoystickManager>(canvas, "JoystickManager");
    std::vector<Vec3> closets;
    for (const ArenaLayout::Closet& closet : layout.closets) closets.push_back(closet.at);
    canvas.Add<ClosetWatch>(joysticks, arena.Player(), std::move(closets));
    // The compass lies low in the middle, between the thumbs' places, where figures are seldom seen: the
    // top of the screen shows the room ahead.
    CompassStrip& strip = AddChild<CompassStrip>(canvas, "CompassStrip").Pin(Anchor::Bottom, {0, 40});
    if (Camera* camera = arena.ViewCamera()) strip.compass.target = &camera->object;
    for (const auto& figure : arena.Figures()) {
        if (!figure.character || figure.character->IsPlayer()) continue;
        const bool hunted = ArenaLayout::IsHunted(figure.character->GetRole());
        strip.AddMarker(figure.character->object, hunted ? palette::kConfirm : palette::kWarning);
    }
    // What the vision booster reveals: the others, in their compass colours, marked over their heads, and
    // drawn again where they stand behind walls, toys and doors or under the wardrobes' roofs.
    VisionReveal* reveal = nullptr;
    if (Camera* camera = arena.ViewCamera()) {
        reveal = &scene.Create("VisionReveal").Add<VisionReveal>(*camera, MaskOf(layers::kDefault));
        reveal->MarkOn(canvas);
        for (const auto& figure : arena.Figures()) {
            if (!figure.character || figure.character->IsPlayer()) continue;
            const bool hunted = ArenaLayout::IsHunted(figure.character->GetRole());
            reveal->Watch(*figure.character, hunted ? palette::kConfirm : palette::kWarning);
        }
        const Vec2 half(ArenaLayout::kClosetSize / 2);
        for (const ArenaLayout::Closet& closet : layout.closets)
            reveal->roofs.push_back(
                {Vec2(closet.at.x, closet.at.z) - half, Vec2(closet.at.x, closet.at.z) + half});
    }
    // The boosters stand in a column at the right edge, over the fire button, where the right thumb finds
    // them and they hide little of the room. They wait for the role card to go.
    Group& boosters = AddChild<Group>(canvas, "Boosters").Stretch();
    constexpr float kBoosterScale = 0.7f;
    constexpr float kBoosterStep = kBoosterFaceSize.y * kBoosterScale + 14;
    const auto place = [](int fromBottom) {
        return Vec2(-16, 470) + kBoosterFaceSize * kBoosterScale * Vec2(-0.5f, 0.5f) +
               Vec2(0, fromBottom * kBoosterStep);
    };
    for (Object* booster :
         {&AddChild<FreezeButton>(boosters, "FreezeButton").PinCenter(Anchor::BottomRight, place(2)).object,
          &AddChild<QuestTimeButton>(boosters, "QuestTimeButton")
               .PinCenter(Anchor::BottomRight, place(1))
               .object,
          &AddChild<VisionButton>(boosters, "VisionButton").PinCenter(Anchor::BottomRight, place(0)).object})
        booster->SetLocalScale(Vec3(kBoosterScale));
    round.boosters = &boosters;
    round.hud = &RoundHud::Build(canvas, arena, *round.timer, layout.seconds);
    // The steering ring comes wherever the thumb lands, high on the left over the ranking's rows too, and
    // shows over them. It takes no touch, so drawing it later changes nothing that a touch does.
    joysticks.object.SetSiblingIndex(static_cast<int>(canvas.Children().size()) - 1);
    if (reveal) {
        // The marks of figures out of the window keep clear of the HUD along its edges.
        for (Object* booster : boosters.object.Children())
            reveal->clearOf.emplace_back(booster->Get<Widget>());
        reveal->clearOf.emplace_back(&joysticks.rotationalJoystick.fire);
        reveal->clearOf.emplace_back(&strip);
        if (UiLeaderBoardIngame* board = round.hud->board.Get()) {
            for (const Ref<ElementLeaderboard>& row : board->ListElementLeaderboards)
                reveal->clearOf.emplace_back(row.Get());
            reveal->clearOf.emplace_back(board->myElementLeaderboard.Get());
        }
    }
    round.controlsHint = &AddChild<ControlsHint>(canvas, "ControlsHint");
    Congratulation& cheer = AddChild<Congratulation>(canvas, "Congratulation").Stretch();
    // The praise shows over the whole of the HUD, the level's bar included.
    cheer.object.Add<Canvas>(static_cast<int>(ScreenLayer::Hud) * kSortOrdersPerLayer +
                             kSortOrdersPerLayer / 2);
    round.roleCard = &AddChild<RoleCard>(canvas, "RoleCard").Stretch();
    round.roleCard->OnDone.Add(&round, &CharacterRound::Play);
    if (GameManager* manager = GameManager::Instance()) {
        round.praise =
            std::make_unique<CongratulationAction>(manager->GameStateController().inGameState, cheer);
        manager->GameStateController().inGameState.AddAction(*round.praise);
    }
    return round;
}

void CharacterRound::OnCreate() {
    Current() = this;
    Character::OnKill().Add(this, &CharacterRound::OnKill);
    if (EventBroker* broker = EventBroker::Instance())
        broker->RegisterDynamicEvent(EndgameAction::kShowRoundResult, this, [this] { ShowResult(); });
}

void CharacterRound::OnDestroy() {
    if (heldForToast) {
        heldForToast = false;
        if (GameManager* manager = GameManager::Instance(); manager && manager->IsPause()) manager->Resume();
    }
    if (praise) praise->GetOwner().RemoveAction(*praise);
}

void CharacterRound::ShowRole() {
    roleShown = true;
    if (GameManager* manager = GameManager::Instance())
        manager->GameStateController().ChangeState(GameState::SHOW_ROLE);
    roleCard->Show(layout);
    SetBoostersLive(false);
}

void CharacterRound::SetBoostersLive(bool live) {
    if (!boosters) return;
    // Greyed and deaf while the role card shows, so that a press there takes the card away and a freeze
    // never runs down its time before play.
    boosters->SetInteractable(live);
    boosters->SetGreyscale(!live);
}

void CharacterRound::Play() {
    if (GameManager* manager = GameManager::Instance()) {
        // Left meanwhile, for the lobby or a result.
        if (manager->CurrentGameState() != GameState::SHOW_ROLE) return;
        manager->GameStateController().ChangeState(GameState::IN_GAME);
    }
    Begin();
}

void CharacterRound::Begin() {
    begun = true;
    SetBoostersLive(true);
    controlsHint->ShowOnce();
    ArenaPrize::BeginRound();
    if (shoulder) {
        if (ArenaCameraFit* fit = shoulder->object.Get<ArenaCameraFit>()) fit->SetEnabled(false);
        shoulder->SetEnabled(true);
    }
    // Under the first round's controls hint, as under the role card, nothing moves until the first touch.
    if (!controlsHint->IsShown()) GetUnderway();
}

void CharacterRound::GetUnderway() {
    underway = true;
    // Surviving, the end of the time is the win, as long as the player stands.
    timer->OnTimeUp.Add(
        this, [this] { Finish(layout.goal == ArenaLayout::Goal::Survive && arena->Player().IsAlive()); });
    timer->Begin(layout.seconds);
    figures = std::make_unique<RoundFigures>(*arena, layout);
    figures->Begin(static_cast<float>(Time::Elapsed()), kHeadStart);
    for (const auto& figure : arena->Figures()) {
        Character* character = figure.character.Get();
        if (!character) continue;
        if (character->IsPlayer()) continue;
        // Hunters show the fan they strike with; the hunted have none.
        character->SetCanKill(!ArenaLayout::IsHunted(character->GetRole()));
        character->OnDoRole.Add(this, [this, character] { ActByRole(*character); });
    }
}

bool CharacterRound::IsPlaying() const {
    const GameManager* manager = GameManager::Instance();
    // A paused game holds its result back until the resume; deciding meanwhile would decide every frame.
    const bool inGame =
        !manager || (manager->CurrentGameState() == GameState::IN_GAME && !manager->IsPause());
    return underway && inGame && level && level->Result() == LevelResult::NotDecided;
}

void CharacterRound::HoldForToast() {
    // "No Video!" or "No Internet!" stands over the round and takes the fingers until it is dismissed: the
    // round waits for it as it does for the pause menu, rather than let the hunters strike a player who
    // cannot move and the clock run down meanwhile.
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    const bool toast = PopupDialogCanvas::Instantiated() && PopupDialogCanvas::Instance()->isShow;
    if (toast && !heldForToast && IsPlaying()) {
        heldForToast = true;
        manager->Pause();
    } else if (!toast && heldForToast) {
        heldForToast = false;
        if (manager->IsPause()) manager->Resume();
    }
}

void CharacterRound::PauseOnBack() {
    // Back (Escape on a desktop) pauses play as the pause button does, over the role card too, which stays;
    // over the pause menu, a toast or the end board, the game is paused or the round decided, and the key is
    // theirs.
    const GameManager* manager = GameManager::Instance();
    if (!manager || manager->IsPause()) return;
    const GameState state = manager->CurrentGameState();
    if (state != GameState::IN_GAME && state != GameState::SHOW_ROLE) return;
    if (!level || level->Result() != LevelResult::NotDecided) return;
    Button* pause = Screens().PauseButton.Get();
    if (pause && pause->object.IsActiveInTree() && TakeBackPress()) pause->Click();
}

RoleCard& CharacterRound::Card() const {
    return *roleCard;
}

ControlsHint& CharacterRound::Hint() const {
    return *controlsHint;
}

RoundHud& CharacterRound::Hud() const {
    return *hud;
}

UiLeaderBoardEndgame& CharacterRound::EndBoard() {
    // Made when the round ends rather than in the frame of the arena's loading.
    if (!endBoard) {
        Object& board = AddChild(LayerRoot(ScreenLayer::Popups), "UiLeaderBoardEndgame").Stretch().object;
        board.SetActive(false);
        endBoard = &board.Add<UiLeaderBoardEndgame>();
        GiveTo(object.GetScene(), board);
    }
    return *endBoard;
}

float CharacterRound::TimeLeft() const {
    if (!underway) return layout.seconds;
    return timer ? timer->TimeLeft() : 0;
}

int CharacterRound::TargetsLeft() const {
    int left = 0;
    for (const auto& figure : arena->Figures()) {
        const Character* character = figure.character.Get();
        if (character && character->IsAlive() && ArenaLayout::IsHunted(character->GetRole())) ++left;
    }
    return left;
}

int CharacterRound::HuntersLeft() const {
    int left = 0;
    for (const auto& figure : arena->Figures()) {
        const Character* character = figure.character.Get();
        if (character && !character->IsPlayer() && character->IsAlive() &&
            !ArenaLayout::IsHunted(character->GetRole()))
            ++left;
    }
    return left;
}

void CharacterRound::OnUpdate() {
    if (!begun) {
        // Play begins when the role card goes; until then no one moves, strikes or counts down.
        const GameManager* manager = GameManager::Instance();
        if (!roleShown && (!manager || manager->CurrentGameState() == GameState::IN_GAME)) ShowRole();
        if (roleShown) PauseOnBack();
        return;
    }
    PauseOnBack();
    if (!underway) {
        if (controlsHint->IsShown()) return;
        GetUnderway();
    }
    HoldForToast();
    if (!IsPlaying()) return;
    SteerPlayer();
    figures->KeepApart();
    CheckTraps();
    // A fallen player has lost, whatever else fell in the same frame: no win over an empty health bar.
    if (!arena->Player().IsAlive()) {
        Finish(false);
    } else if (layout.goal == ArenaLayout::Goal::CatchAll && TargetsLeft() == 0) {
        Finish(true);
    } else if (layout.goal == ArenaLayout::Goal::Survive && HuntersLeft() == 0) {
        // Nothing is left to stand against: the rest of the time would be spent waiting for the clock.
        Finish(true);
    }
}

void CharacterRound::SteerPlayer() {
    PlayerWithHealth& player = arena->Player();
    if (!player.IsAlive() || !FPSPlayerInput::Instantiated()) return;
    const FPSPlayerInput& input = *FPSPlayerInput::Instance();
    const Camera* camera = arena->ViewCamera();
    NavAgent& agent = player.NavMeshAgent();
    const Vec3 at = player.object.Position();
    const float aim = input.lookDelta.x / CanvasScale() * kAimPerDesignPixel;
    const Vec3 way =
        camera && glm::length(input.steering) > 0.15f ? FloorDirection(*camera, at, input.steering) : Vec3(0);
    if (glm::length(way) > 0) {
        agent.SetDestination(at + way * 1.2f);
    } else if (agent.IsOnNavMesh()) {
        agent.SetDestination(at);
        // Standing, the trigger finger (or the mouse) aims: a drag across the screen turns the player.
        if (aim != 0)
            player.object.SetRotation(glm::angleAxis(Radians(aim), Vec3(0, 1, 0)) * player.object.Rotation());
    }
    // The camera turns with the aim, standing or running, and the steering with it.
    if (shoulder && aim != 0) shoulder->Turn(aim);
    playerCooldown -= Time::Delta();
    if (input.trigger && playerCooldown <= 0) {
        playerCooldown = kPlayerCooldown;
        if (Animator* animator = player.AliveAnimator())
            animator->SetTrigger(EnumName(CharacterAction::Attack));
        arena->Strike(player);
        StrikePressed(player);
    }
}

void CharacterRound::StrikePressed(Character& player) {
    // As with the hunters: the cone of a player pressed against a figure never lists that figure, so the
    // blow lands on a figure that close in front without it.
    const Vec3 at = player.object.Position();
    const Vec3 ahead = player.object.Rotation() * Vec3(0, 0, 1);
    for (const auto& figure : arena->Figures()) {
        Character* other = figure.character.Get();
        if (!other || other == &player || !other->IsAlive()) continue;
        const Vec3 by = other->object.Position() - at;
        const bool inFront = glm::dot(Vec2(by.x, by.z), Vec2(ahead.x, ahead.z)) >= 0;
        if (inFront && Flat(other->object.Position(), at) <= kPlayerTouch) player.Kill(*other);
    }
}

void CharacterRound::ActByRole(Character& figure) {
    if (!IsPlaying()) return;
    const float elapsed = layout.seconds > 0 ? 1 - TimeLeft() / layout.seconds : 1;
    figures->Act(figure, static_cast<float>(Time::Elapsed()), elapsed);
}

void CharacterRound::CheckTraps() {
    const PlayerWithHealth& player = arena->Player();
    for (Ref<Object>& mine : traps) {
        if (!mine || !mine->IsActiveInTree()) continue;
        character::Trap* armed = mine->Get<character::Trap>();
        // A mine is the player's once the player has stepped on it, and only then catches anyone, in the
        // player's name: a mine the player never touched kills nobody.
        if (armed && !armed->Owner() && Flat(player.object.Position(), mine->Position()) <= kTrapReach)
            armed->SetOwner(&arena->Player());
        if (!armed || !armed->Owner()) continue;
        for (const auto& figure : arena->Figures()) {
            Character* character = figure.character.Get();
            if (!character || character->IsPlayer() || !character->IsAlive()) continue;
            if (Flat(character->object.Position(), mine->Position()) > kTrapReach) continue;
            if (character::Trap* trap = mine->Get<character::Trap>()) trap->Detonate(character);
            mine = nullptr;
            break;
        }
    }
}

void CharacterRound::OnKill(Character& killer, Character& victim) {
    if (!victim.object.IsInside(arena->object) || !victim.IsAlive()) return;
    if (killer.IsPlayer() && !victim.IsPlayer()) ++kills;
    // Every figure grows by its kills, and its cone reaches further with it.
    if (victim.IsPlayer()) return;
    arena->Grow(killer, std::min(killer.ScaleRatio() + kGrowthPerKill, kMostGrowth));
}

void CharacterRound::ShowResult() {
    if (!level || level->Result() == LevelResult::NotDecided) return;
    const bool won = level->Result() == LevelResult::Win;
    // The kill counter is the level bar's, which the end hides; left up it would lie under the wallet that
    // the board shows.
    if (hud && hud->killCounter) hud->killCounter->object.SetActive(false);
    EndBoard().Open(RoundRanking::Of(*arena, !won), won);
    // While the board is read, for its button that goes on to the next arena.
    ArenaWarmUp::Get().Prepare(ArenaList::Get().LevelAfter(ArenaList::Won()));
}

void CharacterRound::Finish(bool won) {
    if (!level || level->Result() != LevelResult::NotDecided) return;
    timer->Stop();
    arena->LetFiguresRest();
    // The result stands as decided: the player, standing or fallen, takes no hit after it (a kill zone
    // that it walks on into, a blow later in the frame), nor walks on towards one.
    PlayerWithHealth& player = arena->Player();
    player.SetCanDie(false);
    if (NavAgent& agent = player.NavMeshAgent(); agent.IsOnNavMesh())
        agent.SetDestination(player.object.Position());
    LogInfo("<color=cyan>ARENA: {} after {} kills</color>", won ? "won" : "lost", kills);
    // In the frame of the win, so that the next round is the next arena whatever happens after.
    if (won) ArenaList::AddWin();
    level->EndGame(won ? LevelResult::Win : LevelResult::Lose);
}

} // namespace game
