/*
 * Shows silhouettes in place of the waiting layers and brings those layers in one at a time as the
 * shown ones are emptied. Init sets the silhouettes up; CheckActiveBar then counts emptied layers
 * and calls ShowNextLayer. That takes the backs of both hidden stacks together, so they must stay
 * equally high, and no bar group in them may be empty.
 */
#include "puzzle/board/combo_dash_mode.h"

#include "engine/render/mesh_renderer.h"
#include "puzzle/board/brox_screw.h"
#include "puzzle/physics/bar_skin.h"

namespace game {
namespace {

constexpr float kRevealSeconds = 0.75f;

int LayerOf(const std::vector<Ref<BarSkin>>& bars) {
    return static_cast<int>(bars.front()->M_layer());
}

} // namespace

void ComboDashMode::Init() {
    BroxController::Init();
    InitComboDashMode();
    for (int index = 0; index < std::ssize(barHiddensMat); ++index) SetHiddenBar(index, 0, 0);
    for (const auto& bars : hiddenBarByLayer) SetHiddenBar(PhysicHelper::LayerToOrder(LayerOf(bars)), 1, 0);
}

void ComboDashMode::CheckActiveBar(BarSkin* bar) {
    const auto layer = bar ? allBarByLayer.find(bar->M_layer()) : allBarByLayer.end();
    if (layer != allBarByLayer.end()) {
        std::erase(layer->second, bar);
        if (layer->second.empty()) {
            // The entry goes with its last bar, so a repeated call for that bar finds no layer and
            // cannot count it twice. From a count of 3, emptying one leaves 2, which is below
            // maxLayerAppear and reveals a layer.
            allBarByLayer.erase(layer);
            if (--currentLayerCount < maxLayerAppear) ShowNextLayer();
        }
    }
    BroxController::CheckActiveBar(bar);
}

void ComboDashMode::ShowNextLayer() {
    if (hiddenBarByLayer.empty()) return;
    // The layer is read from the back of the stack, so this must come before the pop.
    NextLayerHiddenFade(LayerOf(hiddenBarByLayer.back()));
    for (BarSkin* bar : hiddenBarByLayer.back()) bar->SetVisual(true);
    for (BroxScrew* screw : hiddenScrewByLayer.back()) screw->SetVisual(true);
    hiddenBarByLayer.pop_back();
    hiddenScrewByLayer.pop_back();
}

void ComboDashMode::NextLayerHiddenFade(int layer) {
    SetHiddenBar(PhysicHelper::LayerToOrder(layer), 0, kRevealSeconds);
}

void ComboDashMode::SetHiddenBar(int index, float value, float timeAni) {
    if (index < 0 || index >= std::ssize(barHiddensMat)) return;
    for (MeshRenderer* silhouette : barHiddensMat[index]) {
        const auto setOpacity = [silhouette](float opacity) {
            silhouette->material.color.a = opacity;
            silhouette->SetEnabled(opacity > 0);
        };
        // An older fade would go on writing its own opacity over the new one.
        KillTweens(silhouette);
        if (timeAni > 0) {
            TweenValue(silhouette, silhouette->material.color.a, value, timeAni, setOpacity);
        } else {
            setOpacity(value);
        }
    }
}

void ComboDashMode::ChangeColorElement() {
    const std::vector<Color>& colors = defaultColorPalettes.colors;
    std::vector<Color> shuffled = colors;
    Random::Shared().Shuffle(shuffled);
    Palette palette;
    // With {red, green, blue} shuffled to {green, blue, red}, red becomes green. A shuffle may
    // also leave a colour as it was.
    for (size_t i = 0; i < colors.size(); ++i) palette[colors[i].ToHex()] = shuffled[i];
    for (BroxScrew* screw : allScrew) screw->SetColor(palette);
    for (BroxBlock* block : broxBlocks) block->SetColor(palette);
}

Routine ComboDashMode::IEDelay(float time, std::function<void()> callback) {
    co_await Seconds(time);
    if (callback) callback();
}

} // namespace game
