#include "engine/render/backend/static_scenery.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/render/backend/mesh_buffers.h"
#include "engine/render/backend/solid_tessellator.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_levels.h"

namespace engine {
namespace {

/// Fewer things still than this are not worth a buffer of their own.
constexpr size_t kFewest = 8;
/// Metres across a chunk, on the ground.
constexpr float kChunkSize = 4;
/// How far apart, in the world's units, two placements may be and still count as the same: a placement is
/// found again from the camera's, which rounds a little differently as the camera moves.
constexpr float kSamePlace = 2e-3f;

/// Triangles of a member in a run of their own, at most: fewer cost more boxes to test, more leave more
/// off the screen in what is sent.
constexpr size_t kRunTriangles = 16;

enum class InView { None, Part, Whole };

/// How much of a box in the world's coordinates is on a screen of this size and beyond the near plane.
InView Classify(Vec3 min, Vec3 max, const Mat4& toClip, const Mat4& toView, float nearClip, Vec2 screen) {
    // Each corner is the lowest one and some of the box's three edges from there.
    const Vec3 size = max - min;
    const Vec4 low = toClip * Vec4(min, 1);
    const Vec4 edges[] = {toClip[0] * size.x, toClip[1] * size.y, toClip[2] * size.z};
    const float lowDepth = (toView * Vec4(min, 1)).z;
    const float depthEdges[] = {toView[0].z * size.x, toView[1].z * size.y, toView[2].z * size.z};
    int outside[5] = {0, 0, 0, 0, 0};
    for (int corner = 0; corner < 8; ++corner) {
        Vec4 point = low;
        float depth = lowDepth;
        for (int axis = 0; axis < 3; ++axis) {
            if (!(corner >> axis & 1)) continue;
            point += edges[axis];
            depth += depthEdges[axis];
        }
        outside[0] += point.x < 0;
        outside[1] += point.x > screen.x * point.w;
        outside[2] += point.y < 0;
        outside[3] += point.y > screen.y * point.w;
        outside[4] += depth < nearClip;
    }
    if (std::ranges::any_of(outside, [](int count) { return count == 8; })) return InView::None;
    return std::ranges::all_of(outside, [](int count) { return count == 0; }) ? InView::Whole : InView::Part;
}

glm::mat3 Cofactors(const glm::mat3& m) {
    return {glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])};
}

} // namespace

StaticScenery::~StaticScenery() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void StaticScenery::Index::Reset(const std::vector<Member>& members) {
    byMesh.clear();
    for (size_t i = 0; i < members.size(); ++i) byMesh.emplace(members[i].key, i);
    Restart();
}

void StaticScenery::Index::Restart() {
    used.assign(byMesh.size(), 0);
    next = 0;
}

bool StaticScenery::Index::Take(const std::vector<Member>& members, const Member& wanted) {
    if (next < members.size() && !used[next] && Same(members[next], wanted)) {
        used[next++] = 1;
        return true;
    }
    const auto [begin, end] = byMesh.equal_range(wanted.key);
    for (auto item = begin; item != end; ++item) {
        if (used[item->second] || !Same(members[item->second], wanted)) continue;
        used[item->second] = 1;
        next = item->second + 1;
        return true;
    }
    return false;
}

StaticScenery::Member StaticScenery::MemberOf(const Geometry::Resident& draw, const Mat4& viewToWorld) {
    return {.mesh = draw.mesh,
            .key = draw.mesh.get(),
            .toWorld = viewToWorld * draw.toView,
            .color = draw.color,
            .gloss = draw.gloss,
            .mirrored = draw.mirrored};
}

bool StaticScenery::Same(const Member& a, const Member& b) {
    if (a.key != b.key || a.color != b.color || a.gloss != b.gloss || a.mirrored != b.mirrored) return false;
    // The very mesh, not another made where a freed one was.
    if (a.mesh.owner_before(b.mesh) || b.mesh.owner_before(a.mesh)) return false;
    // Where it stands first: things that share a mesh mostly share their turn too.
    for (const int column : {3, 0, 1, 2}) {
        const Vec4 apart = glm::abs(a.toWorld[column] - b.toWorld[column]);
        if (std::max({apart.x, apart.y, apart.z, apart.w}) > kSamePlace) return false;
    }
    return true;
}

void StaticScenery::Update(std::span<const Geometry::Resident> draws, std::vector<char>& shown) {
    shown.assign(draws.size(), 0);
    std::vector<Member> current;
    std::vector<size_t> drawOf;
    current.reserve(draws.size());
    drawOf.reserve(draws.size());
    // Nearly always one camera's, which all share.
    const Mat4 worldToView = draws.empty() ? Mat4(1) : draws.front().worldToView;
    const Mat4 viewToWorld = glm::inverse(worldToView);
    for (size_t i = 0; i < draws.size(); ++i) {
        if (draws[i].doubleSided) continue;
        const Mat4& own = draws[i].worldToView;
        current.push_back(MemberOf(draws[i], own == worldToView ? viewToWorld : glm::inverse(own)));
        drawOf.push_back(i);
    }
    index.Restart();
    size_t found = 0;
    for (size_t j = 0; j < current.size(); ++j) {
        if (!index.Take(members, current[j])) continue;
        shown[drawOf[j]] = 1;
        ++found;
    }
    ++framesSinceBuild;
    const size_t missing = members.size() - found;
    if (missing > 0 && missing * 2 <= members.size() && framesSinceBuild < kSettleFrames) {
        // Lately made: what moved or went is left out until it is made again, and drawn on its own.
        present = index.used;
        previous = std::move(current);
        return;
    }
    if (found != members.size() || members.empty()) {
        // Something in it moved or went: made again of what stood still since the last frame.
        shown.assign(draws.size(), 0);
        previousIndex.Reset(previous);
        std::vector<Member> still;
        std::vector<size_t> stillDraws;
        for (size_t j = 0; j < current.size(); ++j) {
            if (!previousIndex.Take(previous, current[j])) continue;
            still.push_back(current[j]);
            stillDraws.push_back(drawOf[j]);
        }
        if (still.size() < kFewest) still.clear();
        if (!still.empty() || !members.empty()) Build(still);
        if (!still.empty())
            for (const size_t i : stillDraws) shown[i] = 1;
    }
    present.assign(members.size(), 1);
    previous = std::move(current);
}

void StaticScenery::Build(std::vector<Member> still) {
    members = std::move(still);
    index.Reset(members);
    pieces.clear();
    runs.clear();
    runMembers.clear();
    runLevels.clear();
    details.clear();
    ++builds;
    framesSinceBuild = 0;

    struct Triangle {
        std::pair<float, float> cell;
        size_t member;
        uint8_t level;
        uint32_t a, b, c;
        Vec3 facing;
    };
    std::vector<ResidentVertex> vertices;
    std::vector<Triangle> triangles;
    for (size_t m = 0; m < members.size(); ++m) {
        const Member& member = members[m];
        const Vec3 at(member.toWorld[3]);
        const std::pair cell(std::floor(at.z / kChunkSize), std::floor(at.x / kChunkSize));
        const std::shared_ptr<const Mesh> mesh = member.mesh.lock();
        const glm::mat3 turn = Cofactors(glm::mat3(member.toWorld)) * (member.mirrored ? -1.0f : 1.0f);
        details.push_back({mesh->Min(), mesh->Max(), mesh->Levels()});
        const std::vector<MeshLevel>& levels = details.back().levels;
        for (size_t level = 0; level <= levels.size(); ++level) {
            for (const MeshPart& part : (level == 0 ? mesh : levels[level - 1].mesh)->Parts()) {
                const auto base = static_cast<uint32_t>(vertices.size());
                for (const MeshVertex& vertex : part.vertices) {
                    const Color c = vertex.color * member.color;
                    vertices.push_back({Vec3(member.toWorld * Vec4(vertex.position, 1)),
                                        turn * vertex.normal,
                                        {c.r, c.g, c.b, 1},
                                        member.gloss});
                }
                // All of it goes the same way round, so that one side is culled for all.
                for (size_t first = 0; first + 2 < part.indices.size(); first += 3) {
                    const int* corner = &part.indices[first];
                    const uint32_t a = base + corner[0];
                    const uint32_t b = base + corner[member.mirrored ? 2 : 1];
                    const uint32_t c = base + corner[member.mirrored ? 1 : 2];
                    // A face seen from the front goes round counter-clockwise on a screen whose y is up and
                    // whose z looks away, so the way it faces is against the cross product.
                    const Vec3 across = -glm::cross(vertices[b].position - vertices[a].position,
                                                    vertices[c].position - vertices[a].position);
                    const float length = glm::length(across);
                    triangles.push_back({cell, m, static_cast<uint8_t>(level), a, b, c,
                                         length > 1e-12f ? across / length : Vec3(0)});
                }
            }
        }
    }
    std::ranges::stable_sort(triangles, {}, &Triangle::cell);

    indices.clear();
    indices.reserve(triangles.size() * 3);
    planes.clear();
    planes.reserve(triangles.size());
    const auto include = [](Span& span, Vec3 point) {
        span.min = glm::min(span.min, point);
        span.max = glm::max(span.max, point);
    };
    for (size_t i = 0; i < triangles.size(); ++i) {
        const Triangle& triangle = triangles[i];
        const bool newPiece = i == 0 || triangle.cell != triangles[i - 1].cell;
        if (newPiece) pieces.push_back({{indices.size(), 0, Vec3(1e30f), Vec3(-1e30f)}, runs.size(), 0});
        Piece& piece = pieces.back();
        if (newPiece || triangle.member != triangles[i - 1].member ||
            triangle.level != triangles[i - 1].level || runs.back().count == 3 * kRunTriangles) {
            runs.push_back({indices.size(), 0, Vec3(1e30f), Vec3(-1e30f)});
            runMembers.push_back(triangle.member);
            runLevels.push_back(triangle.level);
            ++piece.runCount;
        }
        Span& run = runs.back();
        for (const uint32_t corner : {triangle.a, triangle.b, triangle.c}) {
            indices.push_back(corner);
            include(piece.span, vertices[corner].position);
            include(run, vertices[corner].position);
        }
        piece.span.count += 3;
        run.count += 3;
        planes.emplace_back(triangle.facing, glm::dot(triangle.facing, vertices[triangle.a].position));
    }
    if (!vertexArray) {
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        vertexArray = DescribeResidentVertices(vertexBuffer, indexBuffer);
    }
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(ResidentVertex), vertices.data(), GL_STATIC_DRAW);
}

size_t StaticScenery::BindInView(const Mat4& worldToView, const Mat4& projection, float nearClip,
                                 Vec2 screen) {
    const Mat4 toClip = projection * worldToView;
    const auto inView = [&](const Span& span) {
        return Classify(span.min, span.max, toClip, worldToView, nearClip, screen);
    };
    const Vec3 eye(glm::inverse(worldToView)[3]);
    levelOf.assign(members.size(), 0);
    for (size_t m = 0; m < members.size(); ++m) {
        const Detail& detail = details[m];
        if (detail.levels.empty()) continue;
        const float pixelsPerUnit =
            PixelsPerUnit(detail.min, detail.max, worldToView * members[m].toWorld, projection);
        levelOf[m] = static_cast<uint8_t>(PickLevel(detail.levels, pixelsPerUnit));
    }
    seen.clear();
    for (const Piece& piece : pieces) {
        const InView pieceInView = inView(piece.span);
        if (pieceInView == InView::None) continue;
        for (size_t r = piece.firstRun; r < piece.firstRun + piece.runCount; ++r) {
            const Span& run = runs[r];
            if (!present[runMembers[r]] || runLevels[r] != levelOf[runMembers[r]]) continue;
            if (pieceInView == InView::Part && inView(run) == InView::None) continue;
            // A triangle that looks away is left out here, which costs less than the renderer's setting it
            // up.
            for (size_t first = run.firstIndex; first < run.firstIndex + run.count; first += 3) {
                const Vec4& plane = planes[first / 3];
                if (glm::dot(Vec3(plane), eye) <= plane.w && plane != Vec4(0)) continue;
                seen.insert(seen.end(), &indices[first], &indices[first] + 3);
            }
        }
    }
    glBindVertexArray(vertexArray);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, seen.size() * sizeof(uint32_t), seen.data(), GL_STREAM_DRAW);
    return seen.size();
}

} // namespace engine
