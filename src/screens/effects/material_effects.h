#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
class MeshRenderer;
} // namespace engine

// Components that change how the surface of their object looks.
namespace game {

/// Slides the tiles of the tiled Image on its object. A mesh's picture lies in an atlas and cannot wrap.
class AutoScrollUV : public Component {
public:
    Vec2 scrollSpeed{0}; // tiles a second
    Vec2 offset{0};

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Image> rend;
};

/// Runs a number of its mesh's material to and fro between two bounds.
class MaterialValueModifier : public Component {
public:
    std::string propertyName = "_MainTex";
    float valueMin = 0;
    float valueMax = 1;
    float speed = 0.1f; // a frame

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<MeshRenderer> rend;
    float value = 0;
};

/// Colours its mesh once, by default in a random pastel.
class MaterialModifier : public Component {
public:
    bool isRandom = true;
    Color mainColor{0.87f, 0.6525f, 0.6525f, 1};

private:
    void OnCreate() override;
};

} // namespace game
