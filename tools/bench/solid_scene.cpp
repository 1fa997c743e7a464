/*
 * Fills the active scene once with a ground slab, houses and trees, then times frames in which
 * only the camera moves. Everything runs in a child process, on an offscreen window without vsync,
 * so the display's refresh does not cap the times. Each frame places the camera, steps the scene
 * and then draws. The same frame serves first to compare smoothed with unsmoothed edges and then
 * for the plain frame time.
 */
#include "solid_scene.h"

#include "drawing_cost.h"
#include "engine/model/solids.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "platform/window.h"
#include "process.h"

namespace bench {
namespace {

using namespace engine;

constexpr platform::ScreenSize kSize{540, 960};
constexpr uint32_t kColors[] = {0xC31937, 0xFF7305, 0xF2F15C, 0x21B67D,
                                0x92E9ED, 0x2052D1, 0x491E83, 0xD87FDA};

/// Blocks of houses with roofs and trees between streets, as a city map is seen: from above at an angle,
/// about as many triangles in view as a map should have.
class Town {
public:
    Town() {
        const Vec3 flat{90, 0, 0}; // a slab's top faces up
        Put(MakeMesh({ExtrudedPolygon(RoundedRectOutline({80, 120}, 3), 1, 0.3f)}), Color::Hex(0x7CCB5E),
            Vec3(0), flat);
        // One tree and one trunk mesh are shared by all the trees, whereas each house makes a slab
        // and a roof of its own.
        const MeshPtr tree = MakeMesh({solid::Sphere(0.7f, 16)});
        const MeshPtr trunk = MakeMesh({solid::Box({0.25f, 1, 0.25f})});
        // The 29 rows and 13 columns lie 3.5 apart, reaching 49 and 21 from the middle, within the
        // ground's 60 and 40.
        for (int row = -14; row <= 14; ++row) {
            for (int column = -6; column <= 6; ++column) {
                const int kind = (row * 7 + column * 3 + 100) % 8;
                const Vec3 at(column * 3.5f, 0, row * 3.5f);
                if (kind % 3 == 0) {
                    Put(trunk, Color::Hex(0x8A5A33), at + Vec3(0, 0.5f, 0));
                    Put(tree, Color::Hex(0x21B67D), at + Vec3(0, 1.4f, 0))
                        .object.Add<BlobShadow>(Vec2(1.5f), 0.4f);
                    continue;
                }
                const Vec3 size(2.2f + 0.2f * (kind % 3), 1.4f + 0.5f * (kind % 4), 2.2f);
                // The slab is placed at its own height so that it stands on the ground: one 1.4
                // high goes to y 1.4, and its 0.3 high roof is centred at 1.55, resting on it.
                Put(Slab(size), Color::Hex(kColors[kind]), at + Vec3(0, size.y, 0), flat)
                    .object.Add<BlobShadow>(Vec2(size.x, size.z) * 1.25f, 0.45f);
                Put(MakeMesh({solid::Box({size.x * 1.1f, 0.3f, size.z * 1.1f})}),
                    Color::Hex(kColors[(kind + 3) % 8]), at + Vec3(0, size.y + 0.15f, 0));
            }
        }
        camera.is3D = true;
        camera.fieldOfView = 40;
        camera.nearClip = 0.3f;
        camera.background = Tint(Color::Hex(0x8FD3F5), Color::Hex(0xDDF3FF));
        camera.object.SetRotation(FromEuler({50, 0, 0}));
    }

    /// From side to side and back, a little each frame.
    void Pan(int frame) {
        const float x = 4 * std::sin(static_cast<float>(frame) * 0.02f);
        // Steps back 60 units along the view from the point (x, 0, 0), which so stays in the
        // middle of the picture. One sway takes about 314 frames. The constructor sets only the
        // rotation, so this must run before a frame is drawn.
        camera.object.SetPosition(Vec3(x, 0, 0) - camera.object.Rotation() * Vec3(0, 0, 60));
    }

private:
    // The height is the extrusion's depth, so the slab stands upright only once it is turned by
    // `flat`.
    static MeshPtr Slab(Vec3 size) {
        return MakeMesh({ExtrudedPolygon(RoundedRectOutline({size.x, size.z}, 0.3f, 5), size.y, 0.12f)});
    }

    MeshRenderer& Put(MeshPtr mesh, Color color, Vec3 at, Vec3 degrees = Vec3(0)) {
        Object& object = ActiveScene().Create("thing").SetPosition(at);
        object.SetRotation(FromEuler(degrees));
        return object.Add<MeshRenderer>(std::move(mesh), Material::Lit(color, 0.4f));
    }

    Camera& camera = ActiveScene().Create("camera").Add<Camera>();
};

} // namespace

Json DrawPanningTown() {
    return InChild([] {
        const auto window = platform::Window::Open({.size = kSize, .vsync = false, .offscreen = true});
        if (!window) throw std::runtime_error("there is nothing to draw with");
        platform::SetScreenSize(kSize);
        Display display(*window);
        Town town;
        int frame = 0;
        double cpuMs = 0;
        const auto drawFrame = [&] {
            town.Pan(frame++);
            // A fixed step, however long the frame really took, keeps the scene's motion the same
            // on slow and fast machines.
            RunFrame(1.0f / 60);
            display.Update();
        };
        // What smoothing the edges costs, from frames with and without it in turns.
        const auto [smooth, rough] = MeasureInTurns(drawFrame, [&] {
            // Smoothing is switched back on after each rough frame, since the smooth frames and
            // the measurement below rely on it.
            display.SetSmoothEdges(false);
            drawFrame();
            display.SetSmoothEdges(true);
        });
        const double frameMs = MeasureFrameMs(drawFrame, &cpuMs);
        return Json::Object()
            .Set("frameMs", frameMs)
            .Set("smoothingMs", smooth.wallMs - rough.wallMs)
            .Set("smoothingProcessorMs", smooth.processMs - rough.processMs)
            .Set("cpuMs", cpuMs)
            .Set("drawCalls", display.DrawCalls())
            .Set("triangles", display.Triangles());
    });
}

} // namespace bench
