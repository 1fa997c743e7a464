/*
 * Builds solids by recipe and measures the meshes to show that they are closed, wound the right
 * way round, smoothly lit and of the expected size. A row of kSolids pairs a recipe with a volume
 * worked out by formula, and the parameterized test runs once for each row. It puts the mesh
 * through FirstOpenEdge, SignedVolume and LeastNormalAgreement, which look at nothing but vertices
 * and indices. A new solid therefore needs just a new row.
 */
#include "engine/model/solids.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace engine {
namespace {

struct SolidCase {
    const char* name;
    // Called in the test body, so a recipe that throws fails its own test rather than the start of
    // the program.
    std::function<MeshPart()> make;
    /// m³, worked out from the shape's own formula.
    double volume;
    /// Allowed for the facets that stand in for curves.
    double tolerance;
};

// GoogleTest finds this by its name and argument type and prints the row's name when a test fails,
// in place of the raw bytes of the struct.
void PrintTo(const SolidCase& solid, std::ostream* out) {
    *out << solid.name;
}

/// The signed volume is positive only when every triangle runs counter-clockwise seen from outside.
double SignedVolume(const MeshPart& part) {
    // Adds up the signed tetrahedra between the origin and each triangle. For a closed mesh the
    // parts outside the solid cancel out, so the result doesn't depend on where the solid stands.
    // The minus sign agrees with the one in LeastNormalAgreement; change both or neither.
    double volume = 0;
    for (size_t i = 0; i < part.indices.size(); i += 3) {
        const glm::dvec3 a = part.vertices[part.indices[i]].position;
        const glm::dvec3 b = part.vertices[part.indices[i + 1]].position;
        const glm::dvec3 c = part.vertices[part.indices[i + 2]].position;
        volume -= glm::dot(a, glm::cross(b, c)) / 6;
    }
    return volume;
}

/// Every edge, once vertices at the same place are taken as one, is met once in each direction.
std::string FirstOpenEdge(const MeshPart& part) {
    // Faces that meet at a hard edge have separate vertices there, with different normals, so
    // edges can't be matched by index. Positions are rounded to a ten-thousandth of a metre
    // instead: 0.25 becomes 2500. A new place gets the number of places known so far, and a known
    // one keeps its number.
    std::map<std::tuple<long, long, long>, int> places;
    const auto placeOf = [&](int index) {
        const Vec3 p = part.vertices[index].position * 1e4f;
        return places.try_emplace({std::lround(p.x), std::lround(p.y), std::lround(p.z)}, places.size())
            .first->second;
    };
    std::map<std::pair<int, int>, int> edges;
    for (size_t i = 0; i < part.indices.size(); i += 3) {
        const int corners[3] = {placeOf(part.indices[i]), placeOf(part.indices[i + 1]),
                                placeOf(part.indices[i + 2])};
        // Two corners at one place make a sliver without area, such as a careless recipe leaves at
        // a pole. It would also add an edge from a place to itself.
        if (corners[0] == corners[1] || corners[1] == corners[2] || corners[0] == corners[2]) {
            return "triangle " + std::to_string(i / 3) + " has no area";
        }
        for (int k = 0; k < 3; ++k) ++edges[{corners[k], corners[(k + 1) % 3]}];
    }
    for (const auto& [edge, count] : edges) {
        const auto twin = edges.find({edge.second, edge.first});
        // A missing twin means a hole or a neighbour wound the other way; a count of 2 means that
        // two triangles run along the edge in the same direction. A mesh without triangles passes
        // here and is caught by the volume.
        if (count != 1 || twin == edges.end() || twin->second != 1) {
            return "edge " + std::to_string(edge.first) + "-" + std::to_string(edge.second) + " is open";
        }
    }
    return "";
}

/// The least agreement between a vertex's normal and the outward normal of a triangle that it corners.
float LeastNormalAgreement(const MeshPart& part) {
    // The dot product of two unit vectors is the cosine of the angle between them, so 1 is full
    // agreement and a normal pointing inwards gives a value below 0.
    float least = 1;
    for (size_t i = 0; i < part.indices.size(); i += 3) {
        const Vec3 a = part.vertices[part.indices[i]].position;
        const Vec3 b = part.vertices[part.indices[i + 1]].position;
        const Vec3 c = part.vertices[part.indices[i + 2]].position;
        const Vec3 outwards = -glm::normalize(glm::cross(b - a, c - a));
        for (int k = 0; k < 3; ++k) {
            least = std::min(least, glm::dot(part.vertices[part.indices[i + k]].normal, outwards));
        }
    }
    return least;
}

constexpr double kPiD = 3.14159265358979;
// Pairs of radius and height. Both ends lie on the axis, which closes the solid. Its volume is
// that of two frustums, each 0.5 high: 0.16 + 0.2 + 0.25 = 0.61 for the lower and 0.25 + 0.15 +
// 0.09 = 0.49 for the upper, each times pi * 0.5 / 3.
const std::vector<Vec2> kVase{{0, 0}, {0.4f, 0}, {0.5f, 0.5f}, {0.3f, 1}, {0, 1}};
// An L with one inward corner: the unit square less 0.6 by 0.6 leaves an area of 0.64, and the way
// round it is 4 long. It runs counter-clockwise and the square below runs clockwise, so both
// directions are covered.
const std::vector<Vec2> kEll{{0, 0}, {1, 0}, {1, 0.4f}, {0.4f, 0.4f}, {0.4f, 1}, {0, 1}};
const std::vector<Vec2> kSquareClockwise{{0, 0}, {0, 1}, {1, 1}, {1, 0}};

/// The ring that a rounded rim takes off a cylinder, by Pappus: a square's corner less a quarter disc.
double RimLoss(double radius, double bevel) {
    // The distance from the axis to the centroid of the piece cut off. For radius 0.5 and bevel
    // 0.2 it is about 0.455, and the piece has an area of about 0.0086, so one rim loses about
    // 0.0246 m³.
    const double centroid = radius - bevel * (10 - 3 * kPiD) / (3 * (4 - kPiD));
    return 2 * kPiD * centroid * bevel * bevel * (1 - kPiD / 4);
}

double RoundedBoxVolume(glm::dvec3 size, double bevel) {
    // The box left inside the bevel. Around it go six slabs, twelve quarter rods along the edges
    // and eight corners that make one ball. For 1 by 0.6 by 0.8 with bevel 0.1: 0.192 + 0.208 +
    // 0.057 + 0.004, about 0.461.
    const glm::dvec3 c = size - 2 * bevel;
    return c.x * c.y * c.z + 2 * bevel * (c.x * c.y + c.y * c.z + c.x * c.z) +
           kPiD * bevel * bevel * (c.x + c.y + c.z) + 4 * kPiD * bevel * bevel * bevel / 3;
}

const SolidCase kSolids[] = {
    {"box",
     [] {
         return solid::Box({1, 2, 3});
     },
     6, 1e-4},
    {"bevelledBox",
     [] {
         return solid::BevelledBox({1, 0.6f, 0.8f}, 0.1f, 6);
     },
     RoundedBoxVolume({1, 0.6, 0.8}, 0.1), 0.01},
    {"bevelledBoxAllRound",
     [] {
         // The bevel leaves a flat strip of just 0.02 on each side, which is close to a ball and
         // tests the narrowest faces.
         return solid::BevelledBox({1, 1, 1}, 0.49f, 8);
     },
     RoundedBoxVolume({1, 1, 1}, 0.49), 0.02},
    {"cylinder", [] { return solid::Cylinder(0.5f, 1, 48); }, kPiD * 0.25, 0.01},
    {"bevelledCylinder", [] { return solid::Cylinder(0.5f, 1, 48, 0.2f, 6); },
     kPiD * 0.25 - 2 * RimLoss(0.5, 0.2), 0.01},
    {"cone", [] { return solid::Cone(0.5f, 1, 48); }, kPiD * 0.25 / 3, 0.01},
    {"frustum", [] { return solid::Cone(0.5f, 1, 48, 0.25f); }, kPiD / 3 * (0.25 + 0.125 + 0.0625), 0.01},
    {"capsule", [] { return solid::Capsule(0.25f, 1, 32); }, kPiD * 0.0625 * 0.5 + 4 * kPiD * 0.015625 / 3,
     0.02},
    {"sphere", [] { return solid::Sphere(0.5f, 32); }, 4 * kPiD * 0.125 / 3, 0.03},
    {"lathe", [] { return solid::Lathe(kVase, 48); }, kPiD * 0.5 * (0.61 + 0.49) / 3, 0.01},
    {"extrusion", [] { return solid::Extrusion(kEll, 0.5f); }, 0.64 * 0.5, 1e-4},
    {"bevelledExtrusion", [] { return solid::Extrusion(kSquareClockwise, 0.5f, 0.1f, 4); },
     0.5 - 2 * 4 * 0.01 * (1 - kPiD / 4), 0.01},
    {"bevelledConcaveExtrusion", [] { return solid::Extrusion(kEll, 0.5f, 0.05f, 3); },
     0.64 * 0.5 - 4.0 * 2 * 0.0025 * (1 - kPiD / 4), 0.01},
    {"stretchedAndTurned",
     [] {
         // Turning and moving keep the volume; stretching multiplies it by 1 * 3 * 0.5 = 1.5. The
         // uneven stretch also tests that normals are corrected and brought back to length 1.
         return solid::Placed(solid::Sphere(0.5f, 32), {3, 1, 2}, FromEuler({30, 40, 50}), {1, 3, 0.5f});
     },
     4 * kPiD * 0.125 / 3 * 1.5, 0.03},
};

class SolidTest : public testing::TestWithParam<SolidCase> {};

TEST_P(SolidTest, IsClosedFacesOutwardsAndHoldsItsVolume) {
    const MeshPart part = GetParam().make();
    // Comes first because the signed volume has a meaning only for a closed mesh.
    EXPECT_EQ(FirstOpenEdge(part), "");
    const double volume = SignedVolume(part);
    // The tolerance is a share of the volume: 0.03 for the sphere of about 0.524 m³ allows about
    // 0.016. The 0.5 below lets a smooth normal lean up to 60 degrees from its facet.
    EXPECT_NEAR(volume, GetParam().volume, GetParam().volume * GetParam().tolerance);
    EXPECT_GT(LeastNormalAgreement(part), 0.5f);
    for (const MeshVertex& vertex : part.vertices) ASSERT_NEAR(glm::length(vertex.normal), 1, 1e-4f);
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Recipes, SolidTest, testing::ValuesIn(kSolids),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine
