/*
 * Builds the three panels of the race screen and fills them from LevelRace. The constructors lay
 * out the widgets once, and Init refreshes the changing parts each time a panel is opened. The
 * race and finish panels share the same five lanes and the same way of spreading the karts. While
 * the race panel is open it runs a clock of its own and raises onTimeUp when that reaches the full
 * duration.
 */
#include "economy/race/race_panels.h"

#include "core/util/helper.h"
#include "economy/race/level_race.h"
#include "economy/race/level_racer.h"
#include "screens/kit/kit.h"
#include "screens/lobby/mascot_animation.h"

namespace game {
namespace {

// Must agree with the number of prizes in LevelRace::PrizeFor, or the row would show a prize of 0
// or leave a paid place out.
constexpr int kPaidPlaces = 3;
constexpr Vec2 kButtonPlace{0, 76};

// Lanes are made in order of place, so lane i takes entry i of the standings. The extra one is for
// the player.
std::vector<Ref<LevelRacer>> AddLanes(ParentObject panel) {
    auto& column = AddChild<ColumnLayout>(panel, "lanes", 12).Pin(Anchor::Bottom, {0, 260});
    std::vector<Ref<LevelRacer>> lanes;
    for (int place = 1; place <= LevelRace::OPPONENT_COUNT + 1; ++place)
        lanes.emplace_back(AddChild<LevelRacer>(column, fmt::format("lane{}", place), place));
    return lanes;
}

/// The leader stands `reach` (0..1) of the way to the finish, and the others in proportion.
void ShowStandings(const std::vector<Ref<LevelRacer>>& lanes, float reach) {
    const std::vector<OpponentProgress> racers = LevelRace::Standings();
    // Standings come sorted, so the first entry is the leader.
    const float top = static_cast<float>(racers.front().progress);
    for (size_t i = 0; i < lanes.size(); ++i) {
        // Adding 1 to both sides keeps racers with no levels off the start line and avoids
        // dividing by zero. With the leader at 4 and a reach of 1, a racer with 1 level stands at
        // 2/5 of the lane; when all have 0, they stand side by side.
        lanes[i]->SetMascotPosition((static_cast<float>(racers[i].progress) + 1) / std::max(top + 1, 1.0f) *
                                    reach);
        lanes[i]->Init(racers[i].index, racers[i].progress, racers[i].index == 0);
    }
}

// Uses the same offsets as a lane's mascot and kart; the scale on the parent enlarges both
// together.
void AddKart(ParentObject parent, int look, uint32_t color, Vec2 position) {
    Rect& racer = AddChild(parent, "racer").At(position);
    racer.object.SetLocalScale(1.6f);
    AddChild<MascotAnimation>(racer, "mascot").At(-8, 22).Sized(84, 84).Init(look);
    AddChild<Image>(racer, "kart", "race/kart").Colored(Color::Hex(color)).At(0, -24);
}

void AddPrizeCard(ParentObject parent, int place, Vec2 position) {
    Slab& card = AddCard(parent, fmt::format("prize{}", place)).At(position).Sized(264, 290);
    // The images count the other way from the places: first place takes gold_4 and third takes
    // gold_2.
    AddChild<Image>(card, "gold", fmt::format("gifts/gold_{}", 5 - place)).At(0, 14).Sized(190, 190);
    AddChild<Image>(card, "medal", fmt::format("icons/medal_{}", place)).At(-96, 116).Sized(112, 112);
    AddHeading(card, "txtPrize", std::to_string(LevelRace::PrizeFor(place)), 58).At(0, -98);
}

} // namespace

PanelStart::PanelStart() {
    Image& scene = AddChild<Image>(this, "scene", "race/scene").Pin(Anchor::Top, {0, -156});
    AddKart(scene, 2, 0x5FC4FF, {-290, -80});
    AddKart(scene, 1, 0xFF5F73, {-60, -110});
    AddKart(scene, 0, 0x6BE060, {180, -140});
    AddBody(this, "txtPitch", "Pass more levels than four rivals\nin one hour of play!", 48)
        .At(0, 20)
        .Wide(840);
    AddPrizeCard(this, 2, {-292, -270});
    AddPrizeCard(this, 3, {292, -270});
    AddPrizeCard(this, 1, {0, -236});
    BtnJoin = AddChild<SlabButton>(this, "BtnJoin", "Join").Pin(Anchor::Bottom, {0, 150});
    BtnNoThanks = AddChild<TextButton>(this, "BtnNoThanks", "No, thanks").Pin(Anchor::Bottom, {0, 30});
}

PanelRace::PanelRace() {
    Pill& clock = AddChild<Pill>(this, "clock", "", "icons/clock").Pin(Anchor::Top, {0, -118}).Sized(400, 80);
    // The label belongs to the pill; it is kept here so that ShowTimeLeft can change its text.
    txtTimeLeft = clock.label;
    txtTimeLeft->object.name = "txtTimeLeft";
    auto& prizes = AddChild<RowLayout>(this, "prizes", 20).Pin(Anchor::Top, {0, -226});
    for (int place = 1; place <= kPaidPlaces; ++place) {
        Box& prize = AddWell(prizes, "prize").Sized(280, 110);
        AddChild<Image>(prize, "medal", fmt::format("icons/medal_{}", place)).At(-90, 0).Sized(88, 88);
        AddCaption(prize, "txtPrize", std::to_string(LevelRace::PrizeFor(place)), 44).At(10, 0);
        AddChild<Image>(prize, "gold", "icons/gold").At(100, 0).Sized(56, 56);
    }
    levelRacers = AddLanes(this);
    auto& buttons = AddChild<RowLayout>(this, "buttons", 28).Pin(Anchor::Bottom, kButtonPlace);
    BtnHome = AddGlyphButton(buttons, "BtnHome", "glyphs/home").Sized(170, 140);
    BtnPlay = AddChild<SlabButton>(buttons, "BtnPlay", "Play");
}

void PanelRace::Init() {
    const float hours = LevelRace::GetCumulativeTimePass();
    // The field pulls away from the start during the first tenth of the race.
    ShowStandings(levelRacers, std::min(10 * hours / LevelRace::DURATION_HOUR, 1.0f));
    currentCumulativeTime = hours * 3600;
    ShowTimeLeft();
}

void PanelRace::OnUpdate() {
    // Unscaled time keeps this clock running while game time is stopped.
    currentCumulativeTime += Time::UnscaledDelta();
    // The listener, UIRace::Init, asks LevelRace whether time is up. If this clock ran slightly
    // ahead, the panel is initialised again from the race's own time and goes on from there.
    if (currentCumulativeTime >= LevelRace::kDurationSeconds) return onTimeUp.Raise();
    if (Time::Frame() % 10 == 0) ShowTimeLeft();
}

void PanelRace::ShowTimeLeft() {
    // With 1234.6 seconds played, 2365.4 are left, shown as 2365. The lower bound keeps a clock
    // past the end from showing negative time.
    const float left = std::max(LevelRace::kDurationSeconds - currentCumulativeTime, 0.0f);
    txtTimeLeft->SetText(Helper::GetTimeString(RoundToInt(left)));
}

PanelFinish::PanelFinish() {
    Rect& verdict = AddChild(this, "verdict").Pin(Anchor::Top, {0, -110}).Sized(780, 240);
    // The rays, the gold and the amount are children of this object, so switching it off hides
    // them together. The sad robot hangs on txtLose in the same way.
    glow = AddChild(verdict, "glow").At(-250, 0).object;
    AddChild<Rays>(glow, "rays").Sized(330, 330);
    AddChild<Image>(glow, "gold", "gifts/gold_4").Sized(220, 220);
    txtCoin = AddHeading(glow, "txtCoin", "", 104).Colored(Color::Hex(0xFFE566)).At(390, -40);
    txtWin = AddCaption(verdict, "txtWin", "You made the podium!", 44).At(140, 62).Wide(500).object;

    txtLose = AddCaption(verdict, "txtLose", "Better luck next race!", 48).At(110, 0).Wide(540).object;
    AddChild<Image>(txtLose, "robot", "characters/robot_head_sad").At(-390, 0).Sized(200, 200);
    levelRacers = AddLanes(this);
    BtnClaim = AddChild<SlabButton>(this, "BtnClaim", "Claim").Pin(Anchor::Bottom, kButtonPlace);
    // Takes the same place as BtnClaim; Init shows one of the two.
    BtnEnd =
        AddChild<SlabButton>(this, "BtnEnd", "End race", palette::kNeutral).Pin(Anchor::Bottom, kButtonPlace);
    confetti = AddChild<Confetti>(this, "confetti").Hidden().object;
}

void PanelFinish::Init() {
    ShowStandings(levelRacers, 1);
    const int prize = LevelRace::PrizeFor(LevelRace::GetPlayerRank());
    txtCoin->SetText(fmt::format("+{}", prize));
    // A prize is never negative, so exactly one of the two groups is shown. UIRace reads the state
    // of BtnClaim afterwards to choose its back button.
    for (Object* won : {glow.Get(), txtWin.Get(), confetti.Get(), &BtnClaim->object})
        won->SetActive(prize > 0);
    for (Object* lost : {txtLose.Get(), &BtnEnd->object}) lost->SetActive(prize == 0);
}

} // namespace game
