/*
 * Builds scene objects from a model and recolours them later. Build makes an object for each part,
 * and for a figure AddAnimator ties the clip tracks to those objects by part index. RecolourModel
 * finds the objects again by part name and changes which mesh their renderer shows, so the model
 * itself stays as it was. Recoloured meshes are kept for the run and shared.
 */
#include "engine/model/model_instance.h"

#include <map>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

std::string RootName(const Model& model, std::string name) {
    if (!name.empty()) return name;
    const std::string& key = model.Key();
    // "town/lamp" gives "lamp". Without a slash rfind returns npos, and adding 1 wraps to 0, so
    // the whole key is taken.
    return key.empty() ? "model" : key.substr(key.rfind('/') + 1);
}

// `parts` must be in the order of the model's parts, since tracks index into it.
void AddAnimator(const Model& model, Object& root, const std::vector<Object*>& parts) {
    Animator& animator = root.Add<Animator>();
    for (const ModelClip& source : model.Clips()) {
        AnimationClip& clip = animator.AddClip(source.name, source.seconds);
        clip.SetSpeed(source.speed).SetSpeedParameter(source.speedParameter);
        if (source.loops) clip.Looping();
        if (!source.next.empty()) clip.Then(source.next);
        for (const ModelClip::Track& track : source.tracks) {
            clip.Track(*parts[track.part], track.channel, Curve(track.keys));
        }
        for (const ModelClip::Event& event : source.events) clip.Emit(event.time, event.name);
    }
    for (const Animator::Transition& transition : model.Transitions()) animator.AddTransition(transition);
    for (const auto& [name, value] : model.Parameters()) animator.SetFloat(name, value);
    // Comes after the clips are added, because it names one of them.
    animator.Play(model.FirstClip());
}

MeshPtr Recoloured(const MeshPtr& mesh, std::span<const ColourSwap> swaps) {
    std::string key;
    // The order of the swaps is part of the key: the same swaps in another order make another
    // entry.
    for (const ColourSwap& swap : swaps) key += swap.from.ToHex() + swap.to.ToHex();
    // The source mesh is kept with its copies, so that no other mesh can come to have its address.
    static std::map<std::pair<const Mesh*, std::string>, std::pair<MeshPtr, MeshPtr>> made;
    auto& [source, copy] = made[{mesh.get(), key}];
    if (copy) return copy;
    std::vector<MeshPart> parts = mesh->Parts();
    bool changed = false;
    for (MeshPart& part : parts) {
        for (MeshVertex& vertex : part.vertices) {
            // Each vertex is looked up once by its source colour, and the first match wins.
            // Swapping red to blue and blue to red therefore exchanges the two instead of merging
            // them.
            const auto swap = std::ranges::find(swaps, vertex.color, &ColourSwap::from);
            if (swap == swaps.end()) continue;
            vertex.color = swap->to;
            changed = true;
        }
    }
    source = mesh;
    // If no vertex matched, the source mesh itself is stored, which spares a needless copy and
    // still answers the next call.
    copy = changed ? MakeMesh(std::move(parts)) : mesh;
    return copy;
}

Object& Build(const Model& model, Object& root) {
    std::vector<Object*> parts;
    for (const ModelPart& part : model.Parts()) {
        // Relies on holders coming before what they hold: the parent's object is already in
        // `parts`.
        Object& object = (part.parent < 0 ? root : *parts[part.parent]).CreateChild(part.name);
        object.SetLocalPosition(part.position).SetLocalRotation(part.rotation).SetLocalScale(part.scale);
        if (part.mesh) object.Add<MeshRenderer>(part.mesh);
        parts.push_back(&object);
    }
    if (model.IsFigure()) AddAnimator(model, root, parts);
    return root;
}

} // namespace

Object& InstantiateModel(const Model& model, Object& parent, std::string name) {
    return Build(model, parent.CreateChild(RootName(model, std::move(name))));
}

Object& InstantiateModel(const Model& model, Scene& scene, std::string name) {
    return Build(model, scene.Create(RootName(model, std::move(name))));
}

// Searches depth first and returns the first match: a child's whole subtree comes before its next
// sibling. The root itself isn't tested.
Object* FindPart(Object& root, std::string_view name) {
    for (Object* child : root.Children()) {
        if (child->name == name) return child;
        if (Object* found = FindPart(*child, name)) return found;
    }
    return nullptr;
}

void RecolourModel(const Model& model, Object& root, std::span<const ColourSwap> swaps) {
    for (const ModelPart& part : model.Parts()) {
        Object* object = part.mesh ? FindPart(root, part.name) : nullptr;
        MeshRenderer* renderer = object ? object->Get<MeshRenderer>() : nullptr;
        // An object that is gone, or has lost its renderer, is passed over. No swaps at all puts
        // the source mesh back.
        if (renderer) renderer->mesh = swaps.empty() ? part.mesh : Recoloured(part.mesh, swaps);
    }
}

} // namespace engine
