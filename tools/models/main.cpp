// quarterturn-models check              reads every model of content/models, and fails on the first fault
// quarterturn-models picture FILE [KEY]  draws the models (or those named) on a patch of ground into a PNG;
//                                        KEY:CLIP@SECONDS shows a figure that far into a clip, and
//                                        KEY+PROP>PART holds the model PROP at the figure's part PART
// quarterturn-models sight FILE KEY      draws a weapon as seen by the camera at its `sight` pivot, zoomed in

#include <fmt/core.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/assets/content.h"
#include "engine/model/model.h"
#include "engine/model/model_instance.h"
#include "engine/model/solids.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "platform/window.h"

namespace {

using namespace engine;

/// A prop held at a part: by its `grip` pivot, which says where the holding part sits in the prop's
/// coordinates, or by its origin when it has none.
void Attach(Object& figure, const std::string& held) {
    const size_t at = held.find('>');
    Object* part = at == std::string::npos ? nullptr : FindPart(figure, held.substr(at + 1));
    if (!part) throw ContentError(fmt::format("{}: expected PROP>PART, a part of the figure", held));
    const auto prop = Model::Load(held.substr(0, at));
    Object& shown = InstantiateModel(*prop, *part);
    if (const ModelPart* grip = prop->FindPart("grip")) {
        const Quat turn = glm::inverse(grip->rotation);
        shown.SetLocalRotation(turn);
        shown.SetLocalPosition(-(turn * grip->position));
    }
}

int Check() {
    const std::vector<std::string> keys = Model::Keys();
    try {
        for (const std::string& key : keys) {
            const auto model = Model::Load(key);
            fmt::print("{}: {} parts, {} triangles{}\n", key, model->Parts().size(), model->TriangleCount(),
                       model->IsFigure() ? fmt::format(", {} clips", model->Clips().size()) : "");
        }
    } catch (const ContentError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    if (keys.empty()) fmt::print(stderr, "content/models holds no model\n");
    return keys.empty() ? 1 : 0;
}

/// The models stand in a row, facing a camera that looks down on them a little from the front.
int Picture(const std::string& file, std::vector<std::string> keys) {
    if (keys.empty()) keys = Model::Keys();
    const platform::ScreenSize size{960, 540};
    platform::SetScreenSize(size);
    const auto window = platform::Window::Open({.size = size, .vsync = false, .offscreen = true});
    if (!window) return 1;
    Display display(*window);

    Scene& scene = ActiveScene();
    float spacing = 0;
    for (const std::string& key : keys) {
        const Mesh& whole = *Model::Load(key.substr(0, key.find_first_of(":+")))->WholeMesh();
        spacing = std::max({spacing, whole.Max().x - whole.Min().x, whole.Max().z - whole.Min().z});
    }
    spacing += 0.6f;
    const float width = spacing * static_cast<float>(keys.size());
    Object& ground = scene.Create("ground");
    ground.Add<MeshRenderer>(MakeMesh(
        {solid::BevelledBox({width + 0.5f, 0.2f, spacing * 1.5f}, 0.08f).Tinted(Color::Hex(0x8FD37A))}));
    ground.SetLocalPosition({0, -0.1f, 0});
    std::vector<std::pair<Animator*, float>> posed;
    for (size_t i = 0; i < keys.size(); ++i) {
        std::vector<std::string> held;
        for (size_t plus = keys[i].rfind('+'); plus != std::string::npos; plus = keys[i].rfind('+')) {
            held.push_back(keys[i].substr(plus + 1));
            keys[i].erase(plus);
        }
        const size_t colon = keys[i].find(':');
        const size_t at = keys[i].find('@', colon);
        const auto model = Model::Load(keys[i].substr(0, colon));
        Object* shown = nullptr;
        if (colon == std::string::npos && held.empty()) {
            // One mesh for the model, so that its triangles are sorted together.
            shown = &scene.Create(keys[i]);
            shown->Add<MeshRenderer>(model->WholeMesh());
        } else {
            shown = &InstantiateModel(*model, scene);
            for (const std::string& prop : held) Attach(*shown, prop);
            if (colon != std::string::npos) {
                Animator& animator = *shown->Get<Animator>();
                animator.Play(keys[i].substr(colon + 1, at - colon - 1));
                const std::string& parameter = animator.FindClip(animator.CurrentClip())->SpeedParameter();
                if (!parameter.empty()) animator.SetFloat(parameter, 1);
                posed.emplace_back(&animator,
                                   at == std::string::npos ? 0 : std::stof(keys[i].substr(at + 1)));
            }
        }
        shown->SetLocalPosition({(static_cast<float>(i) + 0.5f) * spacing - width / 2, 0, 0});
        shown->SetLocalRotation(FromEuler({0, -20, 0}));
    }
    // Each figure goes so far into its clip in a single frame.
    for (auto [animator, seconds] : posed) animator->speed = 0;
    RunFrame(1.0f / 60);
    for (auto [animator, seconds] : posed) animator->speed = seconds * 60;
    Object& eye = scene.Create("camera");
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = 30;
    camera.is3D = true;
    camera.background = Tint(Color::Hex(0xBFE8FF), Color::Hex(0xFFF4DD));
    const float distance = std::max(width, spacing * 2) * 1.25f;
    eye.SetLocalRotation(FromEuler({22, 180, 0}));
    eye.SetLocalPosition(Vec3(0, spacing * 0.35f, 0) - eye.LocalRotation() * Vec3(0, 0, distance));
    RunFrame(1.0f / 60);
    return display.SaveScreenshot(file) ? 0 : 1;
}

/// On a phone's screen, through the scope's field of view.
int Sight(const std::string& file, const std::string& key) {
    const platform::ScreenSize size{540, 960};
    platform::SetScreenSize(size);
    const auto window = platform::Window::Open({.size = size, .vsync = false, .offscreen = true});
    if (!window) return 1;
    Display display(*window);
    const auto weapon = Model::Load(key);
    Object& shown = InstantiateModel(*weapon, ActiveScene());
    Object* sight = FindPart(shown, "sight");
    if (!sight) throw ContentError(fmt::format("{}: has no part named 'sight'", key));
    Camera& camera = sight->Add<Camera>();
    camera.fieldOfView = 25;
    camera.is3D = true;
    camera.nearClip = 0.02f;
    camera.background = Tint(Color::Hex(0xBFE8FF), Color::Hex(0xFFF4DD));
    RunFrame(1.0f / 60);
    return display.SaveScreenshot(file) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments[0] == "check") return Check();
    try {
        // A picture is taken with the software renderer's threads still about, which the leak checker's
        // scan at exit trips over; as the gallery's pictures do, it leaves without running it.
        const auto leave = [](int code) {
            std::fflush(nullptr);
            _exit(code);
        };
        if (arguments.size() == 3 && arguments[0] == "sight") leave(Sight(arguments[1], arguments[2]));
        if (arguments.size() >= 2 && arguments[0] == "picture")
            leave(Picture(arguments[1], std::vector<std::string>(arguments.begin() + 2, arguments.end())));
    } catch (const ContentError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    fmt::print(stderr, "usage: quarterturn-models check | picture FILE [KEY...] | sight FILE KEY\n");
    return 2;
}
