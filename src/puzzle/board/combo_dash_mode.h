#pragma once

#include <array>
#include <map>

#include "puzzle/board/brox_controller.h"
#include "puzzle/level/layout.h"
#include "puzzle/physics/physic_helper.h"

namespace engine {
class MeshRenderer;
}

namespace game {

struct ColorPalette {
    std::vector<Color> colors;
};

/// The board of a combo-dash level. Only its front layers are shown at first; the others are silhouettes
/// until the layers before them are cleared.
class ComboDashMode : public BroxController {
public:
    /// Layers are revealed whenever fewer than this are left.
    static constexpr int maxLayerAppear = 3;

    void Init() override;
    virtual void InitComboDashMode() { currentLayerCount = startLayerCount; }
    void CheckActiveBar(BarSkin* bar) override;

    void ShowNextLayer();
    /// Fades the silhouettes of the layer of this order to an opacity.
    void SetHiddenBar(int index, float value, float timeAni);
    void NextLayerHiddenFade(int layer);
    /// Swaps the colours of screws and blocks among themselves at random.
    void ChangeColorElement();
    Routine IEDelay(float time, std::function<void()> callback);

    // Set by the level.

    int startLayerCount = 0;
    /// Stacks of equal height, with the next layer to reveal at the back.
    std::vector<std::vector<Ref<BarSkin>>> hiddenBarByLayer;
    std::vector<std::vector<Ref<BroxScrew>>> hiddenScrewByLayer;
    /// Those still present.
    std::map<LinkLayer, std::vector<Ref<BarSkin>>> allBarByLayer;
    ColorPalette defaultColorPalettes;
    /// The silhouettes, borders included, by layer order.
    std::array<std::vector<Ref<MeshRenderer>>, layout::kLayerCount> barHiddensMat;

private:
    int currentLayerCount = 0;
};

} // namespace game
