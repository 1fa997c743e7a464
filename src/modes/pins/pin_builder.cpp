/*
 * Builds a playable scene from a parsed PinLevel. BuildPinBoard makes the frame, the scenery and
 * the input surface first, since the holes need the input, and covers, traps, locks and hints hang
 * from the scenery. Holes, pins and pieces follow, then what refers to them. It relies on what
 * ParsePinLevel has checked, such as valid hole indices and at least two eyes on a piece.
 */
#include "modes/pins/pin_builder.h"

#include <algorithm>

#include "core/events/event_broker.h"
#include "core/scene/layers.h"
#include "engine/animation/ambient.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/mesh_builders.h"
#include "engine/tween/tween.h"
#include "modes/common/level_widgets.h"
#include "modes/pins/free_hole_mark.h"
#include "modes/pins/hints.h"
#include "modes/pins/hole_2d_warning.h"
#include "modes/pins/level_objects.h"
#include "modes/pins/pin_pieces.h"
#include "modes/pins/touch_bolt_interactor.h"
#include "modes/skins/board_controller.h"
#include "modes/world/fall_back_plane.h"
#include "modes/world/world_api.h"
#include "puzzle/boosters/level_boosters.h"
#include "puzzle/build/level_frame.h"
#include "puzzle/commands/screw.h"
#include "puzzle/level/layout.h"
#include "puzzle/look/board_effects.h"
#include "puzzle/look/flat_looks.h"
#include "puzzle/physics/bar_skin.h"
#include "puzzle/progress/timer.h"

namespace game {
namespace {

// From back to front. The equipped panel lies just before the board; bars and chains before the traps.
constexpr float kBoardDepth = 6.5f;
constexpr float kHoleDepth = 4.3f;
constexpr float kCoverDepth = 4.2f;
constexpr float kTrapDepth = 4.1f;
constexpr float kPinDepth = 3.6f;
constexpr float kLockDepth = 2.8f;
constexpr float kHintDepth = 2;

constexpr Vec2 kBoardSize{2.7f, 3.16f};
constexpr Color kBoardColor = Color::Hex(0xE6BC82);
constexpr Color kWornPinColor = Color::Hex(0xD9772E);
constexpr float kHoleLookRadius = 0.088f;
constexpr float kTrapRadius = 0.14f;

/// The wooden board and what is fixed to it, all of which a bomb blows away.
Object& BuildScenery(Scene& scene) {
    Object& scenery = scene.Create("Scenery");
    // Holes and pins are made at the scene's root, not under the scenery, so this does not switch
    // them off.
    EventBroker::Instance()->OnDisableAll.Add(scenery, [&scenery] { scenery.SetActive(false); });
    const Vec2 center = PinLevel::kArea.Center();
    scenery.CreateChild("Board")
        .SetPosition({center, kBoardDepth})
        .Add<SlabRenderer>(kBoardSize, 0.14f, kBoardColor);
    for (Object* root : scene.Roots()) {
        if (auto* panel = root->Get<BoardController>()) panel->Fit(center, kBoardSize);
    }
    return scenery;
}

Object& BuildHole(Scene& scene, const PinLevel::Hole& source, TouchBoltInteractor& input) {
    Object& hole =
        scene.Create(source.name).SetLayer(layers::kHole).SetPosition({source.position, kHoleDepth});
    hole.tag = tags::kFill;
    AddUnlit(hole, HollowParts(CircleOutline(kHoleLookRadius), 0.92f));
    hole.Add<FreeHoleMark>(input);
    return hole;
}

Object& BuildPin(Scene& scene, const PinLevel::Hole& source) {
    Object& pin = scene.Create("Pin").SetPosition({source.position, kPinDepth});
    auto& screw = pin.Add<Screw>(source.moves > 0 ? kWornPinColor : Screw::kSteel);
    pin.Add<ScrewSound>();
    // A count of 0 means no limit, so such a pin gets no counter and keeps its steel colour.
    if (source.moves > 0) pin.Add<WeakScrew>(screw, source.moves);
    return pin;
}

void BuildCover(Object& scenery, Vec2 position) {
    Object& cover = AddPicture(scenery, "Cover", "board/cover", 0.32f, {position, kCoverDepth}).object;
    cover.SetLayer(layers::kMask).tag = tags::kMask;
    // Hole2DWarning::CheckHole finds this collider by its layer, which keeps the covered hole from
    // counting as free.
    cover.Add<CircleCollider2D>(WorldAPI::kHoleRadius);
}

Object& CreateTrap(Object& scenery, std::string name, Vec2 position) {
    Object& trap = scenery.CreateChild(std::move(name)).SetLayer(layers::kTrap);
    // Trap::OnCreate takes the collider from this object, so it is added here, before the caller
    // adds the trap. As a trigger it reports pieces without stopping them.
    trap.SetPosition({position, kTrapDepth}).Add<CircleCollider2D>(kTrapRadius).SetTrigger(true);
    return trap;
}

void BuildBomb(Object& scenery, Vec2 position) {
    Object& bomb = CreateTrap(scenery, "Bomb", position);
    bomb.Add<Bomb>().fx = &effects::Explosion();
    AddPicture(bomb, "Picture", "board/bomb", 0.48f);
    Object& spark = AddPicture(bomb, "Spark", "board/spark", 0.14f, {0.186f, 0.18f, -0.01f}).object;
    Ambient::Swing(TweenScale(spark, 0.7f, 0.12f));
}

void BuildKeyAndLock(Object& scenery, Vec2 keyPosition, Vec2 lockPosition, Color metal) {
    // The lock is made first, as the key's event is bound to it below.
    auto& lock = scenery.CreateChild("Lock").SetPosition({lockPosition, kLockDepth}).Add<Lock>(metal);
    auto& key = CreateTrap(scenery, "Key", keyPosition).Add<Key>();
    key.fx = &effects::HammerStrike();
    // The key knows nothing of the lock: collecting it raises the event, and the event opens this
    // lock.
    key.OnCollectKey.Add(&lock, &Lock::Open);

    AddPicture(key.object, "Glow", "fx/glow", 0.62f);
    SpriteRenderer& picture = AddPicture(key.object, "Picture", "board/key", 0.36f);
    picture.color = metal;
    Ambient::Swing(TweenLocalRotate(picture.object.SetLocalAngle(-28), {0, 0, -12}, 0.9f))
        .SetEase(Ease::InOutSine);
}

/// Numbers each pin with the step of the solution at which it first moves.
void BuildHints(Object& scenery, const PinLevel& level, std::vector<Screw*> unmovedPins) {
    Object& hints = scenery.CreateChild("Hints");
    auto& editor = hints.Add<HintEditor>();
    for (int step = 0; step < std::ssize(level.solution); ++step) {
        // Takes the pin out of its slot, so only its first move gets a number. With moves 2 to 5
        // and then 5 to 1, step 1 marks the pin of hole 2, and step 2 finds slot 5 empty. A slot
        // is already empty when another pin leaves that hole, as a move needs a free hole to land
        // in.
        Screw* pin = std::exchange(unmovedPins[level.solution[step].from], nullptr);
        if (!pin) continue;
        // Placed in the scenery and not under the pin, so it stays where the pin stood and
        // ShowHint can tell that the pin has gone.
        Object& place = hints.CreateChild("Hint").SetPosition({Vec2(pin->object.Position()), kHintDepth});
        auto& hint = place.Add<HintObject>();
        hint.hintNumber = step + 1;
        hint.BakeNumber();
        hint.BakeScrew(*pin);
        editor.posList.emplace_back(place);
        editor.hints.emplace_back(hint);
        editor.screws.emplace_back(pin);
    }
    hints.Add<HintController>(editor);
}

/// Just below the view, or lower if a piece could reach that far while it hangs from the lowest hole.
float FallLine(const PinLevel& level) {
    constexpr float kAllowance = 0.6f; // For a bar's end, or a weight.
    float longest = 0;
    const auto measure = [&](const PinLevel::Piece& piece, float slack) {
        // Both ends exist, as ReadPiece refuses a piece with fewer than two pinned eyes.
        const Vec2 span = level.holes[piece.eyes.front()].position - level.holes[piece.eyes.back()].position;
        longest = std::max(longest, glm::length(span) + slack);
    };
    for (const PinLevel::Bar& bar : level.bars) measure(bar, 0);
    // A chain with its eyes 1.2 apart and a sag of 0.3 counts as 1.8 long.
    for (const PinLevel::Chain& chain : level.chains) measure(chain, 2 * chain.sag);
    float lowest = PinLevel::kArea.max.y;
    for (const PinLevel::Hole& hole : level.holes) lowest = std::min(lowest, hole.position.y);
    // With the lowest hole at -2 and a longest piece of 1.8, the line is at -4.4, unless the
    // bottom edge of the view lies lower still.
    return std::min(-layout::kViewHeight / 2, lowest - longest - kAllowance);
}

} // namespace

void BuildPinBoard(Scene& scene, const PinLevel& level) {
    const HoldHooks hold;
    WorldAPI& world = BuildLevelFrame(scene);
    Object& scenery = BuildScenery(scene);
    auto& input = AddInputSurface(scene).Add<TouchBoltInteractor>();

    // Has one entry per hole, null for an empty one, so that the hole indices of the solution find
    // their pins.
    std::vector<Screw*> pinsByHole;
    for (const PinLevel::Hole& hole : level.holes) {
        // The world's holes keep the level's order, on which the indices in PinSolution depend.
        world.holes.emplace_back(BuildHole(scene, hole, input));
        if (hole.isCovered) BuildCover(scenery, hole.position);
        if (hole.hasPin) world.AllPins.emplace_back(BuildPin(scene, hole));
        pinsByHole.push_back(hole.hasPin ? world.AllPins.back()->Get<Screw>() : nullptr);
    }
    for (const PinLevel::Bar& bar : level.bars) world.AllChains.emplace_back(BuildBar(scene, level, bar));
    for (const PinLevel::Chain& chain : level.chains)
        world.AllChains.emplace_back(BuildChain(scene, level, chain));
    // Has to follow both loops, to take the bars as well as the chains.
    world.allPhysicChains = world.AllChains;

    for (Vec2 bomb : level.bombs) BuildBomb(scenery, bomb);
    for (size_t i = 0; i < level.keys.size(); ++i) {
        const PinLevel::Key& key = level.keys[i];
        BuildKeyAndLock(scenery, key.position, level.holes[key.opens].position, KeyMetal(i));
    }
    BuildHints(scenery, level, std::move(pinsByHole));

    scene.Create("FallPlane").Add<FallBackPlane>(FallLine(level)).isPinLevel = true;
    scene.Create("Timer").Add<puzzle::Timer>();
    scene.Create("Boosters").Add<LevelBoosters>(BoosterSet::Pins);
    scene.Create("Solution").Add<PinSolution>().moves = level.solution;
    AddPlayOverlay(scene, "Hole2DWarning").Add<Hole2DWarning>();
    AddTaskLine(scene, level.task);
}

} // namespace game
