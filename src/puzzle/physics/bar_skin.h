#pragma once

#include "puzzle/board/combo_dash_element.h"
#include "puzzle/physics/physic_helper.h"

namespace engine {
class Collider2D;
class HingeJoint2D;
class MeshRenderer;
} // namespace engine

namespace game {

/// The look of a bar or plate, on the object tagged "Bar". Hidden, the bar neither shows nor collides.
class BarSkin : public ComboDashElement {
public:
    void OnStart() override;
    void SetVisual(bool isActive) override;

    LinkLayer M_layer() const { return layer; }

    /// Its broken pieces take this colour.
    Color color = kWhite;
    /// On or under the object that has the bar's collider.
    Ref<MeshRenderer> bar;
    LinkLayer layer = LinkLayer::Link;
    /// The silhouette that marks the bar while its combo-dash layer is hidden.
    Ref<MeshRenderer> combodashMeshRender;

private:
    Ref<Collider2D> barCollider;
};

enum class TypeBar { c, clown, fan, moon, tilde, v, pentagon, hexagon };

/// Describes a bar of an unusual shape.
class SpecialBarSkin : public Component {
public:
    LinkLayer M_layer() const { return layer; }

    TypeBar type = TypeBar::c;
    Ref<MeshRenderer> bar;
    LinkLayer layer = LinkLayer::Link;
};

/// Describes a chain, on the object tagged "Chain".
class ChainSkin : public ComboDashElement {
public:
    std::vector<Ref<Renderer>> nodes;
    LinkLayer layer = LinkLayer::Link;
    std::vector<Ref<HingeJoint2D>> listHingeJoints;
};

/// Knocks when the collider beside it is hit by a bar or a chain.
class BarSound : public Component {
public:
    void OnStart() override;
};

/// Knocks or clinks when a bar or a chain hits the pin hard enough.
class ScrewSound : public Component {
public:
    void OnStart() override;
};

} // namespace game
