#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/mesh.h"
#include "engine/tween/curve.h"

namespace engine {

class Json;

/// A piece of a model that becomes an object of its own, turning about its pivot.
struct ModelPart {
    /// Unique within the model; scripts find the part's object by it.
    std::string name;
    /// The part that holds it, as a place in Model::Parts(), which lists a holder before what it holds;
    /// -1 at the top.
    int parent = -1;
    /// The pivot, in the holder's coordinates (metres).
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    /// Its shapes, about the pivot; null for a bare pivot.
    MeshPtr mesh;
};

/// A named movement of a figure as its source gives it.
struct ModelClip {
    struct Track {
        /// A place in Model::Parts().
        int part = 0;
        AnimationClip::Channel channel = AnimationClip::Channel::TurnX;
        /// Offsets in metres, turns in degrees, scales as factors, all from the rest pose.
        std::vector<Curve::Key> keys;
    };
    struct Event {
        float time = 0; ///< s
        std::string name;
    };

    std::string name;
    float seconds = 0;
    bool loops = false;
    float speed = 1;
    std::string speedParameter;
    /// The clip that follows a clip played once; empty for none.
    std::string next;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

/// A shape made from the recipes of a text source in content/models, and for a figure the clips that move
/// its parts. docs/models.md describes the format.
///
///     const auto lamp = Model::Load("town/lamp");   // content/models/town/lamp.json
///     Object& figure = InstantiateModel(*Model::Load("people/toy"), street);
class Model {
public:
    /// Read once and kept for the run. Throws ContentError, naming the file and the place in it.
    static std::shared_ptr<const Model> Load(std::string_view key);
    /// Of every model in content/models, in order.
    static std::vector<std::string> Keys();
    /// From a source already read; its messages name the place that the source gives. Throws ContentError.
    static Model Parse(const Json& source, std::string key = {});

    const std::string& Key() const { return key; }
    const std::vector<ModelPart>& Parts() const { return parts; }
    /// Null when there is none of that name.
    const ModelPart* FindPart(std::string_view name) const;
    /// Every part in its rest pose as one surface, for what never moves: one renderer draws it.
    const MeshPtr& WholeMesh() const { return wholeMesh; }
    int TriangleCount() const;

    /// A figure has clips; a prop has none.
    bool IsFigure() const { return !clips.empty(); }
    const std::vector<ModelClip>& Clips() const { return clips; }
    const std::vector<Animator::Transition>& Transitions() const { return transitions; }
    /// The animator's parameters as they start.
    const std::map<std::string, float>& Parameters() const { return parameters; }
    /// The clip that plays from the start.
    const std::string& FirstClip() const { return firstClip; }

private:
    friend class ModelReader;

    std::string key;
    std::vector<ModelPart> parts;
    MeshPtr wholeMesh;
    std::vector<ModelClip> clips;
    std::vector<Animator::Transition> transitions;
    std::map<std::string, float> parameters;
    std::string firstClip;
};

} // namespace engine
