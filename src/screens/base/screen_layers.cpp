#include "screens/base/screen_layers.h"

#include <array>

#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

using Roots = std::array<Ref<Rect>, static_cast<size_t>(ScreenLayer::Service) + 1>;

Roots CreateRoots() {
    Roots roots;
    Object& interface = PersistentScene().Create("Ui");
    interface.Add<Canvas>();
    for (const ScreenLayer layer : EnumValues<ScreenLayer>()) {
        const int index = static_cast<int>(layer);
        roots[index] = AddChild<Canvas>(interface, EnumName(layer), index * kSortOrdersPerLayer).rect;
    }
    // Screens lean on the main scene's managers, so they must go before it does.
    OnQuit().Add(interface, [&interface] { interface.DestroyNow(); });
    return roots;
}

Rect& RootOf(ScreenLayer layer) {
    // A quit takes the layers with it: a later run in the same process, as a test's, builds them again.
    static Roots roots;
    if (!roots.front()) roots = CreateRoots();
    return *roots[static_cast<size_t>(layer)];
}

} // namespace

Object& LayerRoot(ScreenLayer layer) {
    return RootOf(layer).object;
}

void SetBottomInset(float inset) {
    for (const ScreenLayer layer : EnumValues<ScreenLayer>()) {
        if (layer >= ScreenLayer::Hud && layer <= ScreenLayer::TopBar)
            RootOf(layer).Stretch({0, 0, 0, inset});
    }
}

} // namespace game
