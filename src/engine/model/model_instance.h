#pragma once

#include <span>
#include <string>

#include "engine/model/model.h"

namespace engine {

class Object;
class Scene;

/// Builds the model as a tree of objects: a root named `name` (the last word of the model's key when that is
/// empty) and below it an object for each part, named by the part and nested as the parts are, with a
/// MeshRenderer for its shapes. A figure's root also gets an Animator with its clips, transitions and
/// parameters, playing its first clip. Find a part with `root.Find("body/armLeft")`, or by name alone with
/// FindPart.
Object& InstantiateModel(const Model& model, Object& parent, std::string name = {});
/// As a root of the scene.
Object& InstantiateModel(const Model& model, Scene& scene, std::string name = {});

/// The object of the part of that name anywhere below `root`, or null.
Object* FindPart(Object& root, std::string_view name);

/// A colour of the source, and what to show in its place.
struct ColourSwap {
    Color from;
    Color to;
};

/// Shows the parts below `root`, which InstantiateModel made of `model`, with these colours of the source
/// swapped and the others as authored: a person in a shirt of another colour. Each time starts from the
/// source, so a second call undoes the first. Every instance with the same swaps shares one mesh a part.
void RecolourModel(const Model& model, Object& root, std::span<const ColourSwap> swaps);

} // namespace engine
