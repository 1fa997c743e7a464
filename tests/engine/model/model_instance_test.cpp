/*
 * Checks that a loaded model becomes a tree of objects with the source's names, positions and
 * meshes, that its animator follows parameters and triggers, and that recolouring swaps meshes
 * without changing the model. The tests compare each instance with the Model it came from, which
 * stays the reference for positions and original meshes.
 */
#include "engine/model/model_instance.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/frames.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Lists paths relative to the object, a child before its own descendants, so one comparison covers
// names, nesting and the order of siblings.
std::vector<std::string> NamesBelow(const Object& object) {
    std::vector<std::string> names;
    for (const Object* child : object.Children()) {
        names.push_back(child->name);
        for (const std::string& name : NamesBelow(*child)) names.push_back(child->name + "/" + name);
    }
    return names;
}

TEST(ModelInstanceTest, EachPartIsAnObjectNamedAndNestedAsInTheSource) {
    Object& street = ActiveScene().Create("street");
    const auto toy = Model::Load("people/toy");
    Object& figure = InstantiateModel(*toy, street);

    EXPECT_EQ(figure.Path(), "street/toy");
    EXPECT_THAT(NamesBelow(figure), ElementsAre("hips", "hips/body", "hips/body/head", "hips/body/armLeft",
                                                "hips/body/armRight", "hips/legLeft", "hips/legRight"));
    // FindPart takes the bare name at whatever depth, while Find needs the path; both must lead to
    // the same object. A name that is not there gives null, as "tail" shows.
    Object* arm = FindPart(figure, "armLeft");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm, figure.Find("hips/body/armLeft"));
    EXPECT_EQ(arm->LocalPosition(), toy->FindPart("armLeft")->position);
    EXPECT_EQ(arm->Get<MeshRenderer>()->mesh, toy->FindPart("armLeft")->mesh);
    EXPECT_EQ(FindPart(figure, "tail"), nullptr);

    Object& house = InstantiateModel(*Model::Load("town/house"), ActiveScene(), "house7");
    EXPECT_EQ(house.Path(), "house7");
    EXPECT_EQ(house.Get<Animator>(), nullptr) << "a prop has nothing to play";
    EXPECT_NE(FindPart(house, "roof")->Get<MeshRenderer>(), nullptr);
}

// The figure walks while "Speed" is above 0.1, its stride in step with the speed, and waves on a trigger.
TEST(ModelInstanceTest, AFigureWalksAtItsSpeedWhileTheSpeedIsAboveItsThreshold) {
    Object& figure = InstantiateModel(*Model::Load("people/toy"), ActiveScene());
    Animator& animator = *figure.Get<Animator>();
    std::vector<std::string> events;
    animator.onEvent.Add(figure, [&](const std::string& event) { events.push_back(event); });
    EXPECT_EQ(animator.CurrentClip(), "idle");

    animator.SetFloat("Speed", 0.05f);
    RunFrames(2);
    EXPECT_EQ(animator.CurrentClip(), "idle");
    animator.SetFloat("Speed", 0.5f);
    RunFrames(1);
    EXPECT_EQ(animator.CurrentClip(), "walk");
    // At half speed the first step, 0.2 s into the clip, comes 0.4 s (24 frames) after the walk began.
    RunFrames(22);
    // Frame 23 of the walk, at half speed, reaches 23/60 * 0.5 = 0.192 s of the clip, just short
    // of the step at 0.2 s. Two more frames reach 0.208 s.
    EXPECT_THAT(events, ElementsAre());
    RunFrames(2);
    EXPECT_THAT(events, ElementsAre("step"));
    EXPECT_NE(FindPart(figure, "legLeft")->LocalRotation(), Quat(1, 0, 0, 0));

    // The legs ease back together over the quarter of a second that the source gives.
    const Quat striding = FindPart(figure, "legLeft")->LocalRotation();
    // The pose is taken before the speed drops, because the fade starts from it and the next frame
    // already changes it.
    animator.SetFloat("Speed", 0);
    RunFrames(1);
    EXPECT_EQ(animator.CurrentClip(), "idle");
    const float stride = glm::angle(striding);
    // One frame is 1/15 of the 0.25 s fade, so the leg has lost a fifteenth of its angle. A cut to
    // "idle" would give 0 here.
    EXPECT_NEAR(glm::angle(FindPart(figure, "legLeft")->LocalRotation()), stride * (1 - 1 / 15.0f), 1e-3f);
    RunSeconds(0.25f);
    EXPECT_EQ(FindPart(figure, "legLeft")->LocalRotation(), Quat(1, 0, 0, 0)) << "back at rest";
    animator.SetTrigger("Wave");
    // Long enough for the wave to play out and return to "idle" by itself, with no further
    // parameter set.
    RunSeconds(1.3f);
    EXPECT_THAT(events, ElementsAre("step", "wave"));
    EXPECT_EQ(animator.CurrentClip(), "idle");
}

TEST(ModelInstanceTest, ARecolouredFigureSharesItsMeshesWithOthersInTheSameColours) {
    const auto toy = Model::Load("people/toy");
    Object& first = InstantiateModel(*toy, ActiveScene());
    Object& second = InstantiateModel(*toy, ActiveScene());
    const Color orange = Color::Hex(0xFF7305);
    const Color green = Color::Hex(0x21B67D);
    const ColourSwap greenShirt[] = {{orange, green}};
    RecolourModel(*toy, first, greenShirt);
    RecolourModel(*toy, second, greenShirt);

    const auto meshOf = [](Object& root, const char* part) {
        return FindPart(root, part)->Get<MeshRenderer>()->mesh;
    };
    // Gathers the distinct vertex colours of the mesh's first part, so the comparison shows both
    // what was swapped and what was left.
    const auto colours = [](const MeshPtr& mesh) {
        std::set<std::string> found;
        for (const MeshVertex& vertex : mesh->Parts().front().vertices) found.insert(vertex.color.ToHex());
        return found;
    };
    EXPECT_EQ(colours(meshOf(first, "armLeft")), (std::set<std::string>{"21B67D", "F7C59C"}))
        << "the hand keeps its skin";
    // Equal handles mean one shared mesh: the second figure reuses what recolouring the first
    // produced. A part without the swapped colour, like the head, keeps the model's own mesh.
    EXPECT_EQ(meshOf(first, "armLeft"), meshOf(second, "armLeft"));
    EXPECT_EQ(meshOf(first, "head"), toy->FindPart("head")->mesh) << "nothing orange in it";

    // Swaps apply to the model's colours, not to those the figure wears now, so an empty list
    // brings the original mesh back.
    RecolourModel(*toy, second, {});
    EXPECT_EQ(meshOf(second, "armLeft"), toy->FindPart("armLeft")->mesh);
}

} // namespace
} // namespace engine
