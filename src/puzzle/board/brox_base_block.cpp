/*
 * Keeps a centred row of holes and the screws that belong to it. A screw passes through in stages:
 * FreeHoleFor finds a hole, CheckBox reserves it, AddScrew attaches the screw once its move
 * starts, and CheckComplete has the board look at its state on arrival. Holes are stored from left
 * to right, and both the search order and the layout depend on that.
 */
#include "puzzle/board/brox_base_block.h"

#include <algorithm>

#include "core/events/event_broker.h"
#include "core/scene/prefab_storage.h"
#include "core/scene/simple_pool.h"
#include "engine/tween/tween.h"
#include "puzzle/board/brox_controller.h"
#include "puzzle/board/brox_screw.h"
#include "puzzle/boosters/screwdrivers.h"
#include "puzzle/level/layout.h"

namespace game {
namespace {

constexpr float kHoleDepth = -0.02f;
constexpr float kDrillSeconds = 1;
constexpr float kRecenterSeconds = 0.1f;

// Offsets lie evenly about 0. Three holes stand at -1, 0 and 1 times the spacing, four at -1.5,
// -0.5, 0.5 and 1.5.
float CenteredX(size_t index, size_t count) {
    return layout::kRowSpacing * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
}

} // namespace

BroxBaseBlock::BroxBaseBlock(const std::vector<TypeHole>& holes) {
    for (size_t i = 0; i < holes.size(); ++i)
        holesBlock.emplace_back(MakeHole(holes[i], CenteredX(i, holes.size())));
}

HoleBlockBrox& BroxBaseBlock::MakeHole(TypeHole type, float x) {
    return object.CreateChild("Hole").SetLocalPosition({x, 0, kHoleDepth}).Add<HoleBlockBrox>(type);
}

void BroxBaseBlock::SetHoleShapeEditor(const std::vector<TypeHole>& types) {
    for (size_t i = 0; i < std::min(types.size(), holesBlock.size()); ++i) holesBlock[i]->SetHole(types[i]);
}

HoleBlockBrox* BroxBaseBlock::GetTargetHole(TypeScrew type) const {
    // Names the one kind that the screw cannot use, so a hole of kind All passes for every screw.
    const TypeHole misfit = type == TypeScrew::Star ? TypeHole::Basic : TypeHole::Star;
    for (HoleBlockBrox* hole : holesBlock) {
        if (!hole->ScrewInHole && hole->Type() != misfit) return hole;
    }
    return nullptr;
}

HoleBlockBrox* BroxBaseBlock::FreeHoleFor(const BroxScrew& screw, TypeHole kindForStars) const {
    for (HoleBlockBrox* hole : holesBlock) {
        // A star screw needs exactly the kind that the caller names, All for the holding row and
        // Star for a coloured block. Other screws take Basic and All alike.
        const bool fits = screw.IsStar() ? hole->Type() == kindForStars : hole->Type() != TypeHole::Star;
        if (hole->canSelected && fits) return hole;
    }
    return nullptr;
}

HoleBlockBrox* BroxBaseBlock::AddScrewToBlock(const BroxScrew& screw) const {
    return FreeHoleFor(screw, TypeHole::All);
}

// Runs when a move is decided, before its command is pushed. Hole and screw each record the other
// here, while the parent and the `screws` list change later, in AddScrew.
void BroxBaseBlock::CheckBox(HoleBlockBrox& hole, BroxScrew& screw) {
    hole.SetCanSelected();
    hole.Own(screw);
    screw.SetHoleOwn(hole);
}

void BroxBaseBlock::AddScrew(BroxScrew& screw, HoleBlockBrox& hole) {
    screw.object.SetParent(&hole.TransTargetHole());
    screws.emplace_back(screw);
}

void BroxBaseBlock::RemoveScrew(BroxScrew& screw) {
    // Does nothing for a screw that is not in the list, so the board can call it for a screw
    // coming from anywhere.
    std::erase(screws, &screw);
}

void BroxBaseBlock::CheckComplete() {
    if (BroxController* board = BroxController::Instance()) board->CheckBoardStatus();
}

int BroxBaseBlock::NumberHoleRemains() const {
    return static_cast<int>(std::count_if(holesBlock.begin(), holesBlock.end(),
                                          [](const HoleBlockBrox* hole) { return hole->canSelected; }));
}

bool BroxBaseBlock::CanAddToBlockTemp() const {
    const BroxController* board = BroxController::Instance();
    return std::any_of(holesBlock.begin(), holesBlock.end(), [&](const HoleBlockBrox* hole) {
        // A full row still counts as usable while one of its screws has an open hole to go to,
        // since that move will free a place.
        return hole->canSelected ||
               (board && hole->ScrewInHole && board->OpenHolesFor(*hole->ScrewInHole) > 0);
    });
}

bool BroxBaseBlock::CheckCompleteBlock() const {
    // Both tests are needed: the holes tell whether their screws have arrived, and the screws
    // whether one is still in motion.
    return std::all_of(holesBlock.begin(), holesBlock.end(),
                       [](const HoleBlockBrox* h) { return h->canCheckDone; }) &&
           std::none_of(screws.begin(), screws.end(), [](const BroxScrew* screw) { return screw->isMoving; });
}

void BroxBaseBlock::AddHole() {
    // Needs at least one hole to build on. An even count grows at the left and an odd one at the
    // right, so a row of 5 gains its sixth hole at the right and its seventh at the left.
    const bool isLeft = holesBlock.size() % 2 == 0;
    const float endX = (isLeft ? holesBlock.front() : holesBlock.back())->object.LocalPosition().x;
    HoleBlockBrox& hole = MakeHole(TypeHole::All, endX + (isLeft ? -1 : 1) * layout::kRowSpacing);
    // Inserted at the matching end, so that the list keeps its order from left to right. From here
    // on the searches can find the hole, though its shape is still hidden.
    holesBlock.insert(isLeft ? holesBlock.begin() : holesBlock.end(), hole);

    hole.HideShape();
    AfterUnscaled(kDrillSeconds, [this, &hole] {
        hole.SetShapeHole();
        AutoCenterHole();
    });
    SimplePool::Spawn<Screwdrivers>(PrefabStorage::Instance()->Screwdrivers, hole.object.Position())
        .SetOut(isLeft);
    EventBroker::Instance()->EmitDynamicEvent(BroxController::kCheckMaxHoles);
}

void BroxBaseBlock::AutoCenterHole() {
    for (size_t i = 0; i < holesBlock.size(); ++i) {
        // Growing from 5 to 6 at the right puts the new hole at 3 spacings; all six then slide
        // left by half a spacing, to run from -2.5 to 2.5.
        TweenLocalMoveX(holesBlock[i]->object, CenteredX(i, holesBlock.size()), kRecenterSeconds);
    }
}

} // namespace game
