// The drawing code alone, on a made-up scene as busy as a large level: 70 screws, 14 translucent plates and
// one of every interface shape. With a file name as its argument, it also saves the picture.

#include "drawing_cost.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/text/text_layout.h"
#include "platform/window.h"

namespace {

using namespace engine;

constexpr Color kInk = Color::Hex(0x2B2440);
constexpr uint32_t kColors[] = {0xC31937, 0xFF7305, 0xF2F15C, 0x21B67D,
                                0x92E9ED, 0x2052D1, 0x491E83, 0xD87FDA};

// The dome and the two crossed slots go into one mesh, which all the screws share; their colours
// come from their materials.
MeshPtr MakeScrew() {
    const Vec2 dome[] = {{0, -0.2f}, {0.24f, -0.15f}, {0.38f, 0}};
    const MeshPart slot = FlatPolygon(RoundedRectOutline({0.4f, 0.09f}, 0.03f, 1), kWhite.Darker(0.55f));
    return MakeMesh({Lathe(dome), slot, slot.Rotated(FromEuler({0, 0, 90}))});
}

void BuildBoard(Object& board) {
    const MeshPtr screw = MakeScrew();
    const std::vector<Vec2> outline = RoundedRectOutline({5.4f, 1.5f}, 0.75f);
    const MeshPtr plate =
        MakeMesh({FlatPolygon(outline, kWhite.WithAlpha(0.6f)), PolygonBorder(outline, 0.06f)});
    for (int i = 0; i < 14; ++i) {
        Object& bar = board.CreateChild("plate");
        // Two columns of seven: the remainder picks x = -2 or 2, the whole division picks the row.
        // Plate 5 lies at x = 2, y = 2 * 1.2 - 5 = -2.6 and z = -0.5. Each plate is 0.1 nearer to
        // the camera at z = -30 than the one before, so no two share a depth.
        bar.SetLocalPosition({i % 2 * 4.0f - 2, i / 2 * 1.2f - 5, -0.1f * i}).SetLocalAngle(i * 47.0f);
        bar.Add<MeshRenderer>(plate, Material::Unlit(Color::Hex(kColors[i % 8]).Lighter(0.6f)));
        for (int j = 0; j < 5; ++j) {
            // Five heads centred on the bar, from -2 to 2. Their depth of -0.05 puts them in front
            // of their own plate but behind the next one.
            Object& head = bar.CreateChild("screw").SetLocalPosition({j - 2, 0, -0.05f});
            head.Add<MeshRenderer>(screw, Material::Lit(Color::Hex(kColors[(i + j) % 8])));
        }
    }
}

void RecordSlab(DrawList& list, Bounds2 rect, Color color) {
    // Moves the rectangle down, as y still points up here. The order of the three calls matters:
    // shadow first, then the dark edge, then the face over both.
    const auto lowered = [&](float by) { return Bounds2{rect.min - Vec2(0, by), rect.max - Vec2(0, by)}; };
    list.AddRoundedRect(lowered(26), {.tint = kInk.WithAlpha(0.3f), .radius = 48, .softness = 24});
    list.AddRoundedRect(lowered(16), {.tint = color.Darker(0.3f), .radius = 48});
    list.AddRoundedRect(rect, {.tint = {color.Lighter(0.2f), color}, .radius = 48});
}

void RecordInterface(DrawList& list) {
    // Static, so the text is laid out on the first frame only and later frames just draw it. The
    // heading uses an inline sprite, which is why main sets those before it adds this pass.
    static const auto heading = std::make_shared<const TextLayout>(
        LayOutText("Level 12 <sprite=0>", {.size = 84, .rich = true}, {{240, 1700}, {840, 1860}}));
    static const auto body = std::make_shared<const TextLayout>(LayOutText(
        "Match <color=red>three screws</color> to fill a block, and <b><u>free</u></b> every plate.",
        {.weight = FontWeight::Medium, .size = 36, .wrap = true, .rich = true}, {{240, 1540}, {840, 1660}}));

    // Halves the size and turns y over, from upwards to downwards: the point (240, 1700) lands on
    // (120, 960 - 850) = (120, 110).
    list.SetTransform(Affine2{{0.5f, 0}, {0, -0.5f}, {0, 960}});
    RecordSlab(list, {{240, 1700}, {840, 1860}}, Color::Hex(0x5B6FD8));
    list.AddText(heading, {kWhite, kInk, 8, kInk.WithAlpha(0.4f), {0, -5}});
    list.AddText(body, {kInk});
    list.AddSprite("flags/br", {{30, 1740}, {190, 1860}});
    list.AddRoundedRect({{900, 1720}, {1040, 1860}},
                        {.tint = kInk, .radius = 70, .stroke = 18, .fill = {FillFrom::Clockwise, 0.7f}});
    list.AddLine({{40, 1560}, {90, 1660}, {140, 1580}, {200, 1640}}, {kInk, 14});
    list.PushClip({{0, 0}, {980, 300}});
    for (int i = 0; i < 5; ++i) {
        // The fifth slab starts at x = 40 + 840 = 880 and ends at 1050, so the clip edge at 980
        // cuts through it. Only the second is grey, which switches the greyscale on and off again
        // in the middle of the row.
        const Vec2 corner(40 + 210 * i, 60);
        list.SetGreyscale(i == 1);
        RecordSlab(list, {corner, corner + 170.0f}, Color::Hex(0x43B649));
        list.AddSprite("icons/trophy", {corner + 15.0f, corner + 155.0f});
    }
    list.PopClip();
}

} // namespace

int main(int argc, char** argv) {
    const auto window = platform::Window::Open({.vsync = false, .offscreen = true});
    if (!window) return 1;
    Display display(*window);

    auto& camera = ActiveScene().Create("camera").SetPosition({0, 0, -30}).Add<Camera>();
    camera.fieldOfView = 34;
    camera.background = {Color::Hex(0xDDE8F3), Color::Hex(0xB9CCE4)};
    Object& board = ActiveScene().Create("board");
    BuildBoard(board);
    SetInlineSprites({"icons/gold"});
    AddDrawPass(1, RecordInterface);

    const bench::DrawingCost cost = bench::MeasureDrawing([&] {
        // The small turn makes each picture differ from the last.
        board.SetLocalAngle(board.LocalAngle() + 0.01f);
        display.Update();
    });
    bench::Print(cost, display.DrawCalls());
    // Without a file name there is nothing to save, and that counts as success. The picture is
    // taken after the measurement, so it costs the figures nothing.
    const bool saved = argc < 2 || display.SaveScreenshot(argv[1]);
    ShutDown();
    return saved ? 0 : 1;
}
