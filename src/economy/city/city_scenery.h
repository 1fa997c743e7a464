#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "economy/city/city_scenery_picks.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class MeshRenderer;
class NavAgent;
class NavMeshSurface;
} // namespace engine

// What makes a town feel alive and varied. None of it touches gold or saves.
namespace game {

/// A person who walks between the town's waypoints on the navigation mesh and idles in changing poses. Once
/// the player has left the game alone it slows to a halt and eases into its idle pose, then stands still,
/// so that a town at rest draws nothing; any input sets it going again.
class CityBuilderNPC : public Component {
public:
    CityWalker walker;
    Ref<engine::NavAgent> agent;
    Ref<engine::Animator> animator;

    void OnStart() override;
    void OnUpdate() override;

private:
    /// The town's other people: where they are bound (and where those who idle stand), or where they are.
    std::vector<Vec3> Others(bool destinations) const;
    void ChooseAction();
    Routine Wander();
    Routine Idle();
    void Settle(bool resting);

    bool isIdle = false;
    bool resting = false;
};

/// Turns its object about y once, on the frame after the first, to look the way the town's camera looks: a
/// flower box shows the camera its long side wherever it stands.
class CityBuilderFaceCam : public Component {
public:
    void OnStart() override;

private:
    Routine Face();
};

/// Shows a random choice of its children, every time it is enabled: one of them, or with
/// `simultaneousActive` each with even odds.
class RandomizeModel : public Component {
public:
    std::vector<Ref<Object>> ignoreTransform;
    bool simultaneousActive = false;
    std::vector<Ref<Object>> models;

    void OnCreate() override;
    void OnEnable() override;
};

/// Tints its renderers with a colour of a palette when it is enabled: every time, or only the first time
/// when `repick` is off. A tint starts again from each renderer's own material, so that tinting twice
/// never mixes up copies of different bases.
class RandomizeColor : public Component {
public:
    bool repick = true;
    std::vector<Color> options;
    std::vector<Ref<engine::MeshRenderer>> targetMaterials;
    /// The name under which the tinted copies of the renderers' material are shared.
    std::string materialName;

    void OnEnable() override;

private:
    bool firstTime = true;
    std::vector<engine::Material> bases;
};

/// The tinted copies of materials, one for each base material and colour, shared by every renderer that
/// shows it for the whole run; the engine's TintedMaterials keeps them.
class ExtraMaterialManager {
public:
    static ExtraMaterialManager& Instance();
    /// Whether `Instance` has been asked for yet in this run.
    static bool HaveInstance();

    /// With "_BaseColor" set. Copies are found by `baseName`, so two bases of one name share them.
    const engine::Material& GetColorMat(const std::string& baseName, const engine::Material& base,
                                        Color color);
    /// With "_BaseMap" set, found the same way.
    const engine::Material& GetTextureMat(const std::string& baseName, const engine::Material& base,
                                          const Sprite& picture);
};

/// Holds a navigation surface of the scene; it does nothing further.
class DisableNavMeshSurface : public Component {
public:
    Ref<engine::NavMeshSurface> target;

    void OnStart() override;
};

} // namespace game
