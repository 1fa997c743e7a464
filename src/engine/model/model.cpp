/*
 * Loads models from JSON content and answers questions about them. ModelReader walks the tree of
 * parts depth first into a flat list, bakes that list into one mesh in the rest pose, and then has
 * ReadFigure read the animation against the part names. Model::Load goes through Parse and keeps
 * the result for later calls; Parse alone leaves that store untouched.
 */
#include "engine/model/model.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/json.h"
#include "engine/model/clip_recipe.h"
#include "engine/model/shape_recipe.h"
#include "engine/model/solids.h"

namespace engine {

/// Turns a source into a model, refusing the first fault with its place.
class ModelReader {
public:
    static Model Read(const Json& source, std::string key) {
        source.AllowOnly({"parts", "clips", "transitions", "parameters", "play"});
        ModelReader reader;
        reader.model.key = std::move(key);
        const std::vector<Json> parts = source["parts"].Items();
        if (parts.empty()) source["parts"].Fail("expected at least one part");
        // Top parts have no holder and no colour to inherit.
        for (const Json& part : parts) reader.ReadPart(part, -1, std::nullopt);
        reader.MakeWholeMesh();

        // Collected in list order, so that a position ReadFigure finds among the names is also the
        // index of the part.
        std::vector<std::string> names;
        for (const ModelPart& part : reader.model.parts) names.push_back(part.name);
        Figure figure = ReadFigure(source, names);
        reader.model.clips = std::move(figure.clips);
        reader.model.transitions = std::move(figure.transitions);
        reader.model.parameters = std::move(figure.parameters);
        reader.model.firstClip = std::move(figure.firstClip);
        // A member of a local isn't moved implicitly on return; without std::move the whole model
        // would be copied.
        return std::move(reader.model);
    }

private:
    // Appends the part and then, by recursion, all that it holds. A `color` given here replaces
    // the inherited one for the part's own shapes and for the parts below it.
    void ReadPart(const Json& source, int parent, std::optional<Color> inherited) {
        source.AllowOnly({"name", "at", "turn", "scale", "color", "shapes", "parts"});
        const Json nameSource = source["name"];
        ModelPart part{.name = nameSource.String(), .parent = parent};
        // A slash separates the names in a path such as "body/armLeft", so it can't be part of
        // one.
        if (part.name.empty() || part.name.find('/') != std::string::npos) {
            nameSource.Fail("expected a name without '/'");
        }
        // The list holds the parts read so far at every depth, so a name is unique in the whole
        // tree and not just among siblings. Clip tracks and FindPart go by the name alone.
        if (model.FindPart(part.name)) nameSource.Fail(fmt::format("another part is named '{}'", part.name));
        part.position = ReadVec3(source["at"], Vec3(0));
        part.rotation = FromEuler(ReadVec3(source["turn"], Vec3(0)));
        part.scale = ReadScale(source["scale"]);
        const std::optional<Color> color = source.Has("color") ? ReadModelColor(source["color"]) : inherited;

        std::vector<MeshPart> shapes;
        for (const Json& shape : source["shapes"].OptionalItems()) shapes.push_back(ReadShape(shape, color));
        // The shapes become a single surface, which MakeWholeMesh counts on when it takes the
        // front one.
        if (!shapes.empty()) part.mesh = MakeMesh({solid::Merged(shapes)});

        // The part goes into the list before its children, so a holder's index is always lower
        // than theirs. They get the index and not a reference, since the vector may move its
        // elements as it grows.
        const int index = static_cast<int>(model.parts.size());
        model.parts.push_back(std::move(part));
        for (const Json& child : source["parts"].OptionalItems()) ReadPart(child, index, color);
    }

    void MakeWholeMesh() {
        std::vector<Mat4> poses;
        std::vector<MeshPart> surfaces;
        for (const ModelPart& part : model.parts) {
            // Read from the right: scale first, then turn about the pivot, then move.
            const Mat4 local = glm::translate(Mat4(1), part.position) * glm::mat4_cast(part.rotation) *
                               glm::scale(Mat4(1), part.scale);
            // The holder's pose is already in the list. With no turn or scale, a holder at y = 1
            // and a child at y = 0.5 put the child at y = 1.5. A bare pivot needs its pose here
            // too, before the skip below, because its children look it up by index.
            poses.push_back(part.parent < 0 ? local : poses[part.parent] * local);
            if (!part.mesh) continue;
            // Under uneven scale the plain matrix would tilt normals off the surface; the inverse
            // transpose keeps them at right angles but changes their length, hence the normalize
            // below.
            const glm::mat3 normals = glm::inverseTranspose(glm::mat3(poses.back()));
            // A copy, so that the part's own mesh stays about its pivot.
            MeshPart surface = part.mesh->Parts().front();
            for (MeshVertex& vertex : surface.vertices) {
                vertex.position = Vec3(poses.back() * Vec4(vertex.position, 1));
                vertex.normal = glm::normalize(normals * vertex.normal);
            }
            surfaces.push_back(std::move(surface));
        }
        model.wholeMesh = MakeMesh({solid::Merged(surfaces)});
    }

    Model model;
};

std::shared_ptr<const Model> Model::Load(std::string_view key) {
    // std::less<> allows a search by string_view without building a string.
    static std::map<std::string, std::shared_ptr<const Model>, std::less<>> loaded;
    if (const auto found = loaded.find(key); found != loaded.end()) return found->second;
    const std::string file = fmt::format("models/{}.json", key);
    const std::string source = fmt::format("content/{}", file);
    // A failure throws before anything is stored, so a later call tries again.
    if (!ContentExists(file)) throw ContentError(fmt::format("{}: there is no such model", source));
    auto model =
        std::make_shared<const Model>(Parse(Json::Parse(ReadContent(file), source), std::string(key)));
    return loaded.emplace(key, std::move(model)).first->second;
}

std::vector<std::string> Model::Keys() {
    const std::filesystem::path folder = ContentPath("models");
    std::vector<std::string> keys;
    // With an error code in place of exceptions, a folder that can't be opened gives an empty
    // list, and an error on the way ends the walk with the keys found so far.
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().extension() != ".json") continue;
        // content/models/town/lamp.json becomes "town/lamp", the form Load takes; generic_string
        // writes forward slashes on every platform.
        keys.push_back(it->path().lexically_relative(folder).replace_extension().generic_string());
    }
    // Directory iteration promises no order.
    std::ranges::sort(keys);
    return keys;
}

Model Model::Parse(const Json& source, std::string key) {
    return ModelReader::Read(source, std::move(key));
}

const ModelPart* Model::FindPart(std::string_view name) const {
    const auto found = std::ranges::find(parts, name, &ModelPart::name);
    return found == parts.end() ? nullptr : &*found;
}

int Model::TriangleCount() const {
    return static_cast<int>(wholeMesh->Parts().front().indices.size() / 3);
}

} // namespace engine
