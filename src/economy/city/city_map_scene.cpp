#include "economy/city/city_map_scene.h"

#include <algorithm>

#include "economy/city/building_plot.h"
#include "economy/city/city_builder_camera.h"
#include "economy/city/city_builder_interactor.h"
#include "economy/city/city_builder_manager.h"
#include "economy/city/city_maps.h"
#include "economy/city/city_scenery.h"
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

// A town laid out in rows of plots along streets that run across the view, the camera looking north (+z)
// and down. Metres.
constexpr float kPlotSpacing = 4.6f;
constexpr float kRowSpacing = 7;
constexpr int kPlotsPerRow = 5;
constexpr float kPadSize = 3.4f;
constexpr float kFirstRow = 2.5f;
/// From a row of plots to the middle of the street in front of it.
constexpr float kStreetBefore = 3.4f;
/// Grass between the town and the camera, which sees far down past the first street.
constexpr float kGroundFront = 14;
constexpr int kPeople = 6;
constexpr float kWaterDepth = 14;
/// Of every three towns, the second lies by the water.
constexpr int kHarbourEvery = 3;
// 30 m from the middle of the town, looking down at kCameraPitch.
constexpr Vec3 kCameraOffset{0, 24.9f, -16.8f};
constexpr float kCameraPitch = 56; // degrees down
constexpr float kFieldOfView = 50;

constexpr Color kGrass = Color::Hex(0x5CBF4E);
constexpr Color kGrassLip = Color::Hex(0x3B8F45);
constexpr Color kStreet = Color::Hex(0x6E73A8);
constexpr Color kKerb = Color::Hex(0xFFEFD0);
constexpr Color kPad = Color::Hex(0xD9A566);
constexpr Color kCone = Color::Hex(0xFF7305);
constexpr Color kWater = Color::Hex(0x2F86D0);
constexpr Color kRoofs[] = {Color::Hex(0xC31937), Color::Hex(0x2052D1), Color::Hex(0x21B67D),
                            Color::Hex(0x491E83), Color::Hex(0xFF7305), Color::Hex(0xD87FDA)};
constexpr Color kWalls[] = {Color::Hex(0xFFEFD0), Color::Hex(0xF2F15C), Color::Hex(0x92E9ED),
                            Color::Hex(0xFFEFD0), Color::Hex(0xFFD6C2)};

struct TownLayout {
    std::vector<Vec3> plots;
    Vec3 center{0};
    Vec2 size{0};
    int rows = 1;
};

TownLayout LayOut(int plotCount) {
    TownLayout town;
    const int rows = std::max(1, (plotCount + kPlotsPerRow - 1) / kPlotsPerRow);
    for (int i = 0; i < plotCount; ++i) {
        const int row = i / kPlotsPerRow;
        const int inRow = std::min(kPlotsPerRow, plotCount - row * kPlotsPerRow);
        const float x =
            (static_cast<float>(i % kPlotsPerRow) - static_cast<float>(inRow - 1) / 2) * kPlotSpacing;
        town.plots.push_back({x, 0, kFirstRow + kRowSpacing * static_cast<float>(row)});
    }
    town.size = {kPlotSpacing * kPlotsPerRow + 8, kRowSpacing * static_cast<float>(rows) + 8};
    town.center = {0, 0, kFirstRow + kRowSpacing * static_cast<float>(rows - 1) / 2};
    town.rows = rows;
    return town;
}

Object& AddMesh(Object& parent, std::string name, engine::MeshPart part, Color color, Vec3 at) {
    Object& child = parent.CreateChild(std::move(name)).SetLocalPosition(at);
    child.Add<engine::MeshRenderer>(MakeMesh({std::move(part)}), engine::Material::Lit(color));
    return child;
}

void AddGround(Object& town, const TownLayout& layout) {
    // It reaches further toward the camera, which looks at the town from the south.
    Object& ground =
        town.CreateChild("ground").SetLocalPosition(layout.center - Vec3(0, 0, kGroundFront / 2));
    ground.tag = CityBuilderManager::kFloorTag;
    const Vec3 size{layout.size.x + 2, 0.6f, layout.size.y + 2 + kGroundFront};
    ground.Add<BoxCollider3D>(size, Vec3(0, -0.3f, 0));
    AddMesh(ground, "lip", solid::BevelledBox(size + Vec3(0.4f, 0, 0.4f), 0.25f), kGrassLip, {0, -0.4f, 0});
    AddMesh(ground, "grass", solid::BevelledBox(size, 0.25f), kGrass, {0, -0.3f, 0});
    for (int row = 0; row < layout.rows; ++row) {
        const float z =
            kFirstRow + kRowSpacing * static_cast<float>(row) - kStreetBefore - ground.Position().z;
        AddMesh(ground, fmt::format("kerb{}", row), solid::BevelledBox({size.x - 1, 0.1f, 2.6f}, 0.04f),
                kKerb, {0, 0.03f, z});
        AddMesh(ground, fmt::format("street{}", row), solid::BevelledBox({size.x - 1, 0.12f, 2.0f}, 0.04f),
                kStreet, {0, 0.05f, z});
    }
}

void AddSite(Object& plot) {
    Object& site = plot.CreateChild("site");
    AddMesh(site, "pad", solid::BevelledBox({kPadSize, 0.16f, kPadSize}, 0.06f), kPad, {0, 0.08f, 0});
    const float corner = kPadSize / 2 - 0.3f;
    int cone = 0;
    for (const float x : {-corner, corner}) {
        for (const float z : {-corner, corner}) {
            AddMesh(site, fmt::format("cone{}", cone++), solid::Cone(0.16f, 0.45f, 12), kCone, {x, 0.38f, z});
        }
    }
    AddMesh(site, "planks", solid::BevelledBox({1.2f, 0.18f, 0.5f}, 0.05f), Color::Hex(0xB9773F),
            {0.4f, 0.25f, 0.3f});
    AddMesh(site, "bricks", solid::BevelledBox({0.6f, 0.4f, 0.6f}, 0.06f), Color::Hex(0xE5304F),
            {-0.5f, 0.36f, -0.4f});
}

Object& AddBuilding(Object& plot, int index, BuildingPlot& component) {
    static const std::shared_ptr<const Model> house = Model::Load("town/house");
    Object& building = InstantiateModel(*house, plot, "building");
    const float grow = 1.1f + 0.12f * static_cast<float>(index % 3);
    building.SetLocalScale(Vec3(1));
    FindPart(building, "house")->SetLocalScale(Vec3(1.35f, grow * 1.35f, 1.35f));
    const ColourSwap swaps[] = {{Color::Hex(0xC31937), kRoofs[index % std::size(kRoofs)]},
                                {palette::kPanel, kWalls[index % std::size(kWalls)]}};
    RecolourModel(*house, building, swaps);
    for (engine::MeshRenderer* renderer : building.GetAllInChildren<engine::MeshRenderer>()) {
        component.targetRenderers.emplace_back(*renderer);
    }
    return building;
}

void AddLabel(Scene& scene, BuildingPlot& plot) {
    auto& anchor =
        AddChild<engine::WorldAnchor>(LayerRoot(ScreenLayer::Hud), fmt::format("price{}", plot.index));
    anchor.target = plot.object;
    anchor.offset = {0, 3.4f, 0};
    anchor.Sized(BuildingPlot::kLabelSize.x, BuildingPlot::kLabelSize.y);
    Rect& content = AddChild(anchor, "content").Stretch();
    Pill& price = AddChild<Pill>(content, "price", "", "icons/gold").Pin(Anchor::Top).Sized(200, 64);
    plot.priceDisplay = price.label;
    plot.progressDisplay =
        AddChild<ProgressBar>(content, "fill", palette::kConfirm).Pin(Anchor::Bottom, {0, 4}).Sized(200, 36);
    plot.labelContent = content.object;
    plot.label = anchor;
    GiveTo(scene, anchor.object);
}

void AddScenery(Object& town, const TownLayout& layout) {
    static const std::shared_ptr<const Model> tree = Model::Load("town/tree");
    static const std::shared_ptr<const Model> lamp = Model::Load("town/lamp");
    Object& trees = town.CreateChild("trees");
    std::vector<Vec3> treePlaces;
    for (size_t i = 0; i + 1 < layout.plots.size(); ++i) {
        if (layout.plots[i + 1].z != layout.plots[i].z) continue;
        treePlaces.push_back((layout.plots[i] + layout.plots[i + 1]) / 2.0f + Vec3(0, 0, 1.2f));
    }
    const float edge = layout.size.x / 2 + 1;
    for (float z = layout.center.z - layout.size.y / 2; z <= layout.center.z + layout.size.y / 2; z += 3.5f) {
        treePlaces.push_back({-edge, 0, z});
        treePlaces.push_back({edge, 0, z + 1.7f});
    }
    trees.Add<engine::MeshRenderer>(tree->WholeMesh()).places = treePlaces;
    for (size_t i = 0; i < treePlaces.size(); ++i) {
        trees.CreateChild(fmt::format("shadow{}", i))
            .SetLocalPosition(treePlaces[i])
            .Add<BlobShadow>(Vec2(1.3f), 0.35f);
    }
    Object& lamps = town.CreateChild("lamps");
    std::vector<Vec3> lampPlaces;
    for (const Vec3 plot : layout.plots) lampPlaces.push_back(plot + Vec3(kPadSize / 2 + 0.2f, 0, -2.3f));
    lamps.Add<engine::MeshRenderer>(lamp->WholeMesh()).places = lampPlaces;
}

/// Vertex colours on a white material, so that one mesh shows several.
Object& AddColouredMesh(Object& parent, std::string name, std::vector<engine::MeshPart> parts,
                        std::vector<Vec3> places) {
    Object& child = parent.CreateChild(std::move(name));
    auto& renderer =
        child.Add<engine::MeshRenderer>(MakeMesh({solid::Merged(parts)}), engine::Material::Lit(kWhite));
    renderer.places = std::move(places);
    return child;
}

/// A bed of flowers in the screws' colours at each plot's front corners, and a white fence round the town.
void AddGardens(Object& town, const TownLayout& layout) {
    std::vector<engine::MeshPart> bed{
        solid::BevelledBox({1.1f, 0.14f, 0.5f}, 0.05f).Moved({0, 0.07f, 0}).Tinted(Color::Hex(0x8A5A3B))};
    constexpr Color kPetals[] = {Color::Hex(0xC31937), Color::Hex(0xF2F15C), Color::Hex(0xD87FDA)};
    for (int i = 0; i < 3; ++i) {
        const float x = -0.35f + 0.35f * static_cast<float>(i);
        bed.push_back(solid::Sphere(0.13f, 8).Moved({x, 0.24f, 0}).Tinted(kPetals[i]));
        bed.push_back(solid::Sphere(0.09f, 6).Moved({x + 0.12f, 0.2f, 0.12f}).Tinted(kPetals[(i + 1) % 3]));
    }
    std::vector<Vec3> beds;
    for (const Vec3 plot : layout.plots) {
        beds.push_back(plot + Vec3(-kPadSize / 2 + 0.55f, 0, -kPadSize / 2 - 0.45f));
        beds.push_back(plot + Vec3(kPadSize / 2 - 0.55f, 0, -kPadSize / 2 - 0.45f));
    }
    AddColouredMesh(town, "flowers", bed, beds);

    // Two metres of fence: posts at each end and two rails.
    std::vector<engine::MeshPart> fence;
    for (const float x : {-1.0f, 1.0f}) {
        fence.push_back(solid::BevelledBox({0.14f, 0.7f, 0.14f}, 0.04f).Moved({x, 0.35f, 0}).Tinted(kKerb));
    }
    for (const float y : {0.3f, 0.55f}) {
        fence.push_back(solid::BevelledBox({2.0f, 0.09f, 0.06f}, 0.02f).Moved({0, y, 0}).Tinted(kKerb));
    }
    const float back = layout.center.z + layout.size.y / 2 + 0.2f;
    std::vector<Vec3> fences;
    for (float x = -layout.size.x / 2 + 1; x <= layout.size.x / 2 - 1; x += 2) fences.push_back({x, 0, back});
    AddColouredMesh(town, "fence", fence, fences);
}

/// The harbour's water beyond the town, with a jetty.
void AddHarbour(Object& town, const TownLayout& layout) {
    const float far = layout.center.z + layout.size.y / 2 + 1 + kWaterDepth / 2;
    AddMesh(town, "water", solid::BevelledBox({layout.size.x + 30, 0.2f, kWaterDepth}, 0.08f), kWater,
            {0, -0.25f, far});
    AddMesh(town, "jetty", solid::BevelledBox({2.2f, 0.2f, 7}, 0.06f), Color::Hex(0xB9773F),
            {4, 0.02f, far - kWaterDepth / 2 + 3.5f});
}

/// Points along the streets, where the people walk to.
std::vector<Vec3> Waypoints(const TownLayout& layout) {
    std::vector<Vec3> points;
    for (int row = 0; row < layout.rows; ++row) {
        const float z = kFirstRow + kRowSpacing * static_cast<float>(row) - kStreetBefore;
        for (float x = -layout.size.x / 2 + 3; x <= layout.size.x / 2 - 3; x += kPlotSpacing) {
            points.push_back({x, 0, z});
        }
    }
    return points;
}

void AddNavigation(Object& town, const TownLayout& layout) {
    NavGeometry ground;
    ground.AddFloor({layout.center.x, 0, layout.center.z}, layout.size);
    for (const Vec3 plot : layout.plots) ground.AddObstacle(plot + Vec3(0, 1, 0), {kPadSize, 2, kPadSize});
    town.CreateChild("navigation")
        .Add<engine::NavMeshSurface>(std::move(ground))
        .object.Add<DisableNavMeshSurface>();
}

void AddPeople(Scene& scene, const std::vector<Vec3>& waypoints) {
    static const std::shared_ptr<const Model> toy = Model::Load("people/toy");
    constexpr Color kShirts[] = {Color::Hex(0xFF7305), Color::Hex(0x21B67D), Color::Hex(0xC31937),
                                 Color::Hex(0x92E9ED), Color::Hex(0xD87FDA), Color::Hex(0xF2F15C)};
    Object& people = scene.Create("people");
    for (int i = 0; i < kPeople && !waypoints.empty(); ++i) {
        Object& person = InstantiateModel(*toy, people, fmt::format("person{}", i));
        person.SetPosition(waypoints[(i * 3) % waypoints.size()] +
                           Vec3(0.6f * static_cast<float>(i % 2), 0, 0));
        const ColourSwap shirt[] = {{Color::Hex(0xFF7305), kShirts[i % std::size(kShirts)]}};
        RecolourModel(*toy, person, shirt);
        auto& agent = person.Add<engine::NavAgent>();
        agent.SetSpeed(1.4f);
        agent.SetRadius(0.3f);
        person.Add<CityBuilderNPC>();
        person.Add<BlobShadow>(Vec2(0.7f), 0.35f);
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
    const TownLayout layout = LayOut(static_cast<int>(map.plots.size()));

    Object& town = scene.Create("Town");
    AddGround(town, layout);
    AddScenery(town, layout);
    AddGardens(town, layout);
    if (maps.currentMapIndex % kHarbourEvery == 1) AddHarbour(town, layout);
    AddNavigation(town, layout);

    Object& root = scene.Create("CityBuilderManager");
    auto& manager = root.Add<CityBuilderManager>();
    for (int i = 0; i < static_cast<int>(map.plots.size()); ++i) {
        Object& plotObject = town.CreateChild(map.plots[i].name).SetLocalPosition(layout.plots[i]);
        plotObject.SetRotation(FromEuler({0, 180, 0}));
        plotObject.Add<BoxCollider3D>(Vec3(kPadSize, 3.2f, kPadSize), Vec3(0, 1.6f, 0));
        auto& plot = plotObject.Add<BuildingPlot>(i);
        AddSite(plotObject);
        plot.plot = *plotObject.Find("site");
        plot.building = AddBuilding(plotObject, i, plot);
        plotObject.Add<BlobShadow>(Vec2(kPadSize * 1.15f), 0.3f);
        AddLabel(scene, plot);
        manager.buildingPlots.emplace_back(plot);
    }

    const Vec3 start = Vec3(0, 0, layout.center.z) + kCameraOffset;
    Object& rig =
        scene.Create("CityBuilderCamera").SetPosition(start).SetRotation(FromEuler({kCameraPitch, 0, 0}));
    auto& camera = rig.CreateChild("camera").Add<engine::Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.is3D = true;
    camera.minAspect = 1080.0f / 1920;
    camera.background = Tint(Color::Hex(0xBFE7FF), Color::Hex(0xFFF4DA));
    auto& cityCamera = rig.Add<CityBuilderCamera>(CityCameraRig::Settings{
        .speedModifier = -0.03f,
        .defaultPos = start,
        .areaSize = {layout.size.x - 6, layout.size.y - 4},
        .limitOffset = {0, 0},
    });
    cityCamera.cam = camera.object;
    manager.cityBuilderCamera = cityCamera;

    manager.waypoints = Waypoints(layout);
    AddPeople(scene, manager.waypoints);

    auto& interactor = root.Add<CityBuilderInteractor>();
    interactor.cityBuilderCamera = cityCamera;
}

} // namespace game
