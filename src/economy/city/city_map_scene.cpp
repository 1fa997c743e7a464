#include "economy/city/city_map_scene.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "economy/city/building_plot.h"
#include "economy/city/city_builder_camera.h"
#include "economy/city/city_builder_interactor.h"
#include "economy/city/city_builder_manager.h"
#include "economy/city/city_celebration.h"
#include "economy/city/city_maps.h"
#include "economy/city/city_scenery.h"
#include "economy/city/city_scenery_picks.h"
#include "economy/city/city_town_layout.h"
#include "engine/model/model.h"
#include "engine/model/model_instance.h"
#include "engine/model/solids.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/world_anchor.h"
#include "modes/common/level_widgets.h"
#include "screens/base/screen_layers.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

constexpr int kPeople = 6;
constexpr float kPadSize = 3.4f;
constexpr float kFieldOfView = 45;
/// Width over height of the narrowest screens a town is framed for, 1080x2400.
constexpr float kNarrowestAspect = 0.45f;
/// Of the island's slab: the grass on top, the lip beneath it, metres.
constexpr float kGrassDepth = 0.4f;
constexpr float kLipDepth = 1.3f;
/// Where a plot's price label stands, metres above the plot: halfway up its site's scaffolding.
constexpr float kLabelHeight = 1.2f;

constexpr Color kPath = Color::Hex(0xE8DCC2);
constexpr Color kPathEdge = Color::Hex(0xB8A585);
constexpr Color kWater = Color::Hex(0x4FA8E8);

Vec3 OnGround(Vec2 point) {
    return {point.x, 0, point.y};
}

Object& AddMesh(Object& parent, std::string name, engine::MeshPart part, Color color, Vec3 at) {
    Object& child = parent.CreateChild(std::move(name)).SetLocalPosition(at);
    child.Add<engine::MeshRenderer>(MakeMesh({std::move(part)}), engine::Material::Lit(color));
    return child;
}

/// A rounded island of grass on a slab with a darker lip, and the light paths across it.
void AddGround(Object& town, const CityTownLayout& layout) {
    Object& ground = town.CreateChild("ground");
    ground.tag = CityBuilderManager::kFloorTag;
    const Vec2 size = layout.groundSize;
    ground.Add<BoxCollider3D>(Vec3(size.x, 0.6f, size.y), Vec3(0, -0.3f, 0));
    // A disc of radius 1 stretched to the island's size, so that its bevel stays round.
    const auto slab = [&](float grow, float depth, float bevel) {
        return solid::Placed(solid::Cylinder(1, depth, 40, bevel, 2), Vec3(0), Quat(1, 0, 0, 0),
                             {size.x / 2 + grow, 1, size.y / 2 + grow});
    };
    AddMesh(ground, "lip", slab(0.3f, kLipDepth, 0.25f), layout.lip,
            {0, -kGrassDepth - kLipDepth / 2 + 0.1f, 0});
    AddMesh(ground, "grass", slab(0, kGrassDepth, 0.18f), layout.grass, {0, -kGrassDepth / 2, 0});
    if (layout.waterSize.x > 0) {
        AddMesh(town, "water", solid::BevelledBox({layout.waterSize.x, 0.2f, layout.waterSize.y}, 0.08f),
                kWater, {0, -0.75f, 0});
    }
    std::vector<engine::MeshPart> paths;
    for (const CityStreet& street : layout.streets) {
        const Vec2 along = street.to - street.from;
        const float length = glm::length(along);
        const Quat turn = FromEuler({0, glm::degrees(std::atan2(along.x, along.y)), 0});
        const Vec3 middle = OnGround((street.from + street.to) / 2.0f);
        for (const auto& [grow, y, colour] :
             {std::tuple{0.3f, 0.02f, kPathEdge}, std::tuple{0.0f, 0.05f, kPath}}) {
            const float width = street.width + grow;
            paths.push_back(solid::Placed(solid::BevelledBox({width, 0.1f, length}, 0.04f),
                                          middle + Vec3(0, y, 0), turn, Vec3(1))
                                .Tinted(colour));
            for (const Vec2 end : {street.from, street.to}) {
                paths.push_back(
                    solid::Cylinder(width / 2, 0.1f, 16).Moved(OnGround(end) + Vec3(0, y, 0)).Tinted(colour));
            }
        }
    }
    if (!paths.empty()) {
        ground.CreateChild("paths").Add<engine::MeshRenderer>(MakeMesh({solid::Merged(paths)}),
                                                              engine::Material::Lit(kWhite));
    }
}

/// The construction site, and the box that takes the presses meant for the plot: the site's own, so that a
/// press just over a site in front reaches the site behind it.
void AddSite(Object& plot, BuildingPlot& component) {
    static const std::shared_ptr<const Model> site = Model::Load("city/site");
    const engine::MeshPtr mesh = site->WholeMesh();
    Object& child = plot.CreateChild("site");
    child.Add<engine::MeshRenderer>(mesh);
    component.plot = child;
    component.pad = plot.Add<BoxCollider3D>(mesh->Max() - mesh->Min(), (mesh->Max() + mesh->Min()) / 2.0f);
}

Object& AddBuilding(Object& plot, const CityPlotPlace& place, BuildingPlot& component) {
    const std::shared_ptr<const Model> model = Model::Load(place.model);
    Object& building = InstantiateModel(*model, plot, "building");
    for (engine::MeshRenderer* renderer : building.GetAllInChildren<engine::MeshRenderer>()) {
        component.targetRenderers.emplace_back(*renderer);
    }
    return building;
}

/// A compact, solid gold price pill over the middle of the site's scaffolding, low enough that it keeps off
/// the plot behind, and under it a slim fill bar that shows once the plot is paid into. They keep the size
/// they have at the town's default view, growing a little nearer the camera and shrinking a little further
/// from it.
void AddLabel(Scene& scene, BuildingPlot& plot, const CityTownLayout& layout) {
    auto& anchor =
        AddChild<engine::WorldAnchor>(LayerRoot(ScreenLayer::Hud), fmt::format("price{}", plot.index));
    anchor.target = plot.object;
    anchor.offset = {0, kLabelHeight, 0};
    anchor.scaleDistance = glm::length(layout.cameraAt);
    anchor.minScale = 0.9f;
    anchor.maxScale = 1.25f;
    anchor.Sized(BuildingPlot::kLabelSize.x, BuildingPlot::kLabelSize.y);
    Rect& content = AddChild(anchor, "content").Stretch();
    Pill& price =
        AddChild<Pill>(content, "price", "", "icons/gold", palette::kInk).Pin(Anchor::Top).Sized(160, 58);
    plot.priceDisplay = price.label;
    auto& fill = AddChild<ProgressBar>(content, "fill", palette::kConfirm).Pin(Anchor::Bottom).Sized(120, 18);
    fill.fill.Stretch(4);
    plot.progressDisplay = fill;
    plot.labelContent = content.object;
    plot.label = anchor;
    GiveTo(scene, anchor.object);
}

/// Each prop is an object of its own, turned as the layout says, with a soft shadow under what stands up from
/// the ground. A kind of several models shows one of them, and a kind with colours one of its tints, picked
/// anew at each visit; a kind that faces the camera turns to it once the town is shown.
void AddScenery(Object& town, const CityTownLayout& layout) {
    Object& scenery = town.CreateChild("scenery");
    int count = 0;
    for (const CityProps& props : layout.scenery) {
        std::vector<engine::MeshPtr> meshes;
        for (const std::string& model : props.models) meshes.push_back(Model::Load(model)->WholeMesh());
        for (const Vec3 place : props.places) {
            Object& prop = scenery.CreateChild(fmt::format("prop{}", count++))
                               .SetLocalPosition({place.x, 0, place.y})
                               .SetLocalRotation(FromEuler({0, place.z, 0}));
            std::vector<Ref<engine::MeshRenderer>> renderers;
            if (meshes.size() == 1) {
                renderers.emplace_back(prop.Add<engine::MeshRenderer>(meshes.front()));
            } else {
                for (size_t i = 0; i < meshes.size(); ++i) {
                    Object& variant = prop.CreateChild(fmt::format("variant{}", i));
                    renderers.emplace_back(variant.Add<engine::MeshRenderer>(meshes[i]));
                }
                prop.Add<RandomizeModel>();
            }
            if (!props.colors.empty()) {
                auto& tint = prop.Add<RandomizeColor>();
                tint.options = props.colors;
                tint.targetMaterials = std::move(renderers);
                tint.materialName = props.models.front();
            }
            if (props.faceCamera) prop.Add<CityBuilderFaceCam>();
            if (props.height > CityTownLayout::kKerbHeight)
                prop.Add<BlobShadow>((props.high - props.low) * 1.1f, 0.3f);
        }
    }
}

/// The island's floor, less the plots and what stands up from the ground, so that people walk round them.
void AddNavigation(Object& town, const CityTownLayout& layout) {
    NavGeometry ground;
    const std::vector<Vec2> outline = layout.FloorOutline();
    std::vector<Vec3> corners{Vec3(0)};
    std::vector<int> fan;
    for (int i = 0; i < static_cast<int>(outline.size()); ++i) {
        corners.push_back(OnGround(outline[i]));
        fan.insert(fan.end(), {0, 1 + i, 1 + (i + 1) % static_cast<int>(outline.size())});
    }
    ground.AddTriangles(corners, fan);
    for (const CityFootprint& obstacle : layout.Obstacles()) {
        const Vec2 size = obstacle.Size();
        ground.AddObstacle(OnGround(obstacle.Middle()) + Vec3(0, 1, 0), {size.x, 2, size.y}, obstacle.turn);
    }
    town.CreateChild("navigation")
        .Add<engine::NavMeshSurface>(std::move(ground))
        .object.Add<DisableNavMeshSurface>();
}

/// Tints a person's clothes with, and a hat or hair from, a pick that is made anew at each visit.
void AddLooks(const Model& person, Object& walker) {
    constexpr Color kShirt = Color::Hex(0xFF7305);
    constexpr Color kTrousers = Color::Hex(0x2052D1);
    // Clothes made white take their tint's colour as it is.
    const ColourSwap white[] = {{kShirt, kWhite}, {kTrousers, kWhite}};
    RecolourModel(person, walker, white);
    struct Clothes {
        std::string_view name;
        std::initializer_list<std::string_view> parts;
        std::vector<Color> colours;
    };
    const Clothes clothes[] = {
        {"city/shirt",
         {"body", "armLeft", "armRight"},
         {kShirt, Color::Hex(0x21B67D), Color::Hex(0xC31937), Color::Hex(0x92E9ED), Color::Hex(0xD87FDA),
          Color::Hex(0xF2F15C)}},
        {"city/trousers",
         {"hips", "legLeft", "legRight"},
         {kTrousers, Color::Hex(0x2B2440), Color::Hex(0x5B6FD8), Color::Hex(0x491E83), Color::Hex(0x8A5A3B)}},
    };
    for (const Clothes& piece : clothes) {
        auto& tint = walker.Add<RandomizeColor>();
        tint.options = piece.colours;
        tint.materialName = piece.name;
        for (const std::string_view part : piece.parts) {
            Object* found = FindPart(walker, part);
            if (auto* renderer = found ? found->Get<engine::MeshRenderer>() : nullptr)
                tint.targetMaterials.emplace_back(*renderer);
        }
    }
    // The head's children are the hair and the hat, and one of them shows.
    if (Object* head = FindPart(walker, "head")) head->Add<RandomizeModel>();
}

void AddPeople(Scene& scene, const CityTownLayout& layout) {
    static const std::shared_ptr<const Model> person = Model::Load("city/person");
    Object& people = scene.Create("people");
    const std::vector<Vec3> places = layout.StandingPlaces(kPeople, Random::Shared());
    for (int i = 0; i < static_cast<int>(places.size()); ++i) {
        Object& walker = InstantiateModel(*person, people, fmt::format("person{}", i));
        walker.SetPosition(places[i]);
        AddLooks(*person, walker);
        auto& agent = walker.Add<engine::NavAgent>();
        agent.SetSpeed(1.4f);
        agent.SetRadius(0.3f);
        // Bound for where it stands, so that its first walk is to a waypoint of its own rather than
        // everyone's to the town's middle.
        walker.Add<CityBuilderNPC>().walker.currentDestination = places[i];
        walker.Add<BlobShadow>(Vec2(0.7f), 0.35f);
    }
}

} // namespace

bool IsCityMapScene(std::string_view key) {
    return std::ranges::any_of(CityMaps::Get().maps,
                               [key](const CityBuilderMap& map) { return map.scene == key; });
}

void BuildCityMapScene(Scene& scene) {
    CityMaps& maps = CityMaps::Get();
    const CityBuilderMap& map = maps.currentMap();
    const CityTownLayout layout = CityTownLayout::Load(map);

    Object& town = scene.Create("Town");
    AddGround(town, layout);
    AddScenery(town, layout);
    AddNavigation(town, layout);

    Object& root = scene.Create("CityBuilderManager");
    auto& manager = root.Add<CityBuilderManager>();
    for (int i = 0; i < static_cast<int>(map.plots.size()); ++i) {
        const CityPlotPlace& place = layout.plots[i];
        Object& plotObject = town.CreateChild(map.plots[i].name).SetLocalPosition(OnGround(place.at));
        plotObject.SetRotation(FromEuler({0, place.turn, 0}));
        auto& plot = plotObject.Add<BuildingPlot>(i);
        AddSite(plotObject, plot);
        plot.building = AddBuilding(plotObject, place, plot);
        plot.burst = AddFinishBurst(plotObject);
        plotObject.Add<BlobShadow>(Vec2(kPadSize * 1.15f), 0.3f);
        AddLabel(scene, plot, layout);
        manager.buildingPlots.emplace_back(plot);
    }

    const Vec3 start = layout.cameraAt;
    Object& rig = scene.Create("CityBuilderCamera")
                      .SetPosition(start)
                      .SetRotation(FromEuler({layout.cameraPitch, 0, 0}));
    auto& camera = rig.CreateChild("camera").Add<engine::Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.is3D = true;
    // The town keeps its height on screen, so that a tall phone shows it as large as any other and pans
    // across what its sides leave out; only a screen narrower than the tallest phones keeps the width.
    camera.minAspect = kNarrowestAspect;
    camera.background = Tint(Color::Hex(0xBFE7FF), Color::Hex(0xFFF4DA));
    auto& cityCamera = rig.Add<CityBuilderCamera>(CityCameraRig::Settings{
        .speedModifier = -1,
        .defaultPos = start,
        .areaSize = layout.cameraArea,
        .limitOffset = {0, 0},
    });
    cityCamera.cam = camera.object;
    manager.cityBuilderCamera = cityCamera;

    manager.waypoints = layout.waypoints;
    AddPeople(scene, layout);

    auto& interactor = root.Add<CityBuilderInteractor>();
    interactor.cityBuilderCamera = cityCamera;
}

} // namespace game
