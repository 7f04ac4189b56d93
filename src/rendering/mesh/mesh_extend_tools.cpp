#include "rendering/mesh/mesh_extend_tools.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/graphics/mesh.h"

namespace Torvik::Graphics {
namespace {

using Engine::Vector3;
using Indices = std::vector<std::uint32_t>;

constexpr std::uint32_t kNoVertex = UINT32_MAX;

void CheckIndices(std::size_t vertexCount, const std::vector<Indices>& subMeshes) {
    for (const Indices& indices : subMeshes) {
        if (indices.size() % 3 != 0) {
            throw std::invalid_argument(
                fmt::format("a triangle list of {} indices is not whole triangles", indices.size()));
        }
        for (const std::uint32_t index : indices) {
            if (index >= vertexCount) {
                throw std::out_of_range(fmt::format("a mesh of {} vertices has no vertex {}", vertexCount, index));
            }
        }
    }
}

// --- Welding -----------------------------------------------------------------------------------------------------

/// The bucket along one axis of a point `offset` above the bottom of the box. Huge quotients (a tiny step) share the
/// last bucket rather than overflow the conversion.
std::int64_t BucketCoordinate(float offset, float bucketStep) {
    constexpr float kLast = 4.0e18f;
    const float bucket = std::floor(offset / bucketStep);
    if (!(bucket > 0.0f)) {
        return 0;
    }
    return bucket < kLast ? static_cast<std::int64_t>(bucket) : static_cast<std::int64_t>(kLast);
}

struct BucketKey {
    std::int64_t x, y, z;
    bool operator==(const BucketKey&) const = default;
};

std::uint64_t Hash(const BucketKey& key) noexcept {
    std::uint64_t hash = static_cast<std::uint64_t>(key.x) * 0x9E3779B97F4A7C15ull ^
                         static_cast<std::uint64_t>(key.y) * 0xC2B2AE3D27D4EB4Full ^
                         static_cast<std::uint64_t>(key.z) * 0x165667B19E3779F9ull;
    hash = (hash ^ (hash >> 33)) * 0xFF51AFD7ED558CCDull;
    hash = (hash ^ (hash >> 33)) * 0xC4CEB9FE1A85EC53ull;
    return hash ^ (hash >> 33);
}

/// A bucket that holds a vertex: the first and the last of its kept vertices, chained through `WeldScratch::next`
/// in the order they were kept. A slot without a first vertex is free.
struct BucketSlot {
    BucketKey key{};
    std::uint32_t first = kNoVertex;
    std::uint32_t last = kNoVertex;
};

/// What a weld needs beside its result. It stays with the thread from one weld to the next, so that welding large
/// meshes again and again does not fault in fresh pages for every call.
struct WeldScratch {
    std::vector<BucketSlot> slots;
    std::vector<std::uint32_t> next;
    std::vector<std::uint32_t> newIndex;
};

/// Puts each vertex into its bucket, or finds the kept vertex that it merges into. Only the buckets that hold a vertex
/// are stored, in one array probed linearly, however fine the step.
class Welder {
public:
    Welder(std::span<const Vector3> positions, float bucketStep, WeldScratch& scratch)
        : m_step(bucketStep), m_slots(scratch.slots), m_next(scratch.next) {
        Vector3 lowest = positions.empty() ? Vector3(0.0f) : positions.front();
        Vector3 highest = lowest;
        for (const Vector3& position : positions) {
            lowest = glm::min(lowest, position);
            highest = glm::max(highest, position);
        }
        m_bottom = lowest - Vector3(0.111111f);
        // The box holds floor(size / step) + 1 buckets along each axis, and no more of them than vertices are used.
        const Vector3 cells = glm::floor((highest + Vector3(0.899999f) - m_bottom) / bucketStep) + Vector3(1.0f);
        const double boxed = static_cast<double>(cells.x) * cells.y * cells.z;
        const std::size_t most =
            boxed < static_cast<double>(positions.size()) ? static_cast<std::size_t>(boxed) : positions.size();
        m_slots.assign(std::bit_ceil(std::max<std::size_t>(64, 2 * most)), BucketSlot{});
        m_next.clear();
        m_kept.reserve(positions.size());
    }

    /// The new index of the next old vertex.
    std::uint32_t Add(Vector3 position) {
        BucketSlot& bucket = Find(KeyOf(position));
        for (std::uint32_t kept = bucket.first; kept != kNoVertex; kept = m_next[kept]) {
            if (Engine::SquaredLength(m_kept[kept] - position) < 0.001f) {
                return kept;
            }
        }
        const auto index = static_cast<std::uint32_t>(m_kept.size());
        m_kept.push_back(position);
        m_next.push_back(kNoVertex);
        (bucket.first == kNoVertex ? bucket.first : m_next[bucket.last]) = index;
        bucket.last = index;
        return index;
    }

    std::vector<Vector3> TakeKept() { return std::move(m_kept); }

private:
    BucketKey KeyOf(Vector3 position) const {
        const Vector3 offset = position - m_bottom;
        return {BucketCoordinate(offset.x, m_step), BucketCoordinate(offset.y, m_step),
                BucketCoordinate(offset.z, m_step)};
    }

    /// The slot of `key`, or the free one where it goes. There are never fewer free slots than used ones.
    BucketSlot& Find(const BucketKey& key) {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t at = Hash(key) & mask;; at = (at + 1) & mask) {
            BucketSlot& slot = m_slots[at];
            if (slot.first == kNoVertex) {
                slot.key = key;
                return slot;
            }
            if (slot.key == key) {
                return slot;
            }
        }
    }

    float m_step;
    Vector3 m_bottom{0.0f};
    std::vector<BucketSlot>& m_slots;
    std::vector<std::uint32_t>& m_next;
    std::vector<Vector3> m_kept;
};

// --- The graph of the simplifier -----------------------------------------------------------------------------------
//
// Vertices, edges and faces refer to each other by their index in the graph's arrays. A list that is "none" belongs to
// an element that was removed, which is not the same as one that is merely empty.

using Id = std::uint32_t;

struct Vertice {
    std::optional<std::vector<Id>> edges{std::in_place};
    Vector3 position{0.0f};
    std::int32_t finalIndex = -1;
    /// None: free to move along any edge. Non-zero: the direction of the one straight line it may move along.
    /// Zero: a corner.
    std::optional<Vector3> linearPosition;
};

struct Edge {
    std::optional<std::array<Id, 2>> vertices;
    std::optional<std::vector<Id>> faces{std::in_place};
};

/// Made from the triangle (A, B, C) with the edges (A-B, A-C, B-C): slot k lies opposite corner 2 - k.
struct Face {
    std::optional<std::array<Id, 3>> edges;
    std::size_t subMesh = 0;
};

[[noreturn]] void Inconsistent(std::string_view what) {
    throw std::runtime_error(fmt::format("the triangles do not make a consistent surface: {}", what));
}

std::string Text(Vector3 position) {
    return fmt::format("({}, {}, {})", position.x, position.y, position.z);
}

class Graph {
public:
    Graph(std::span<const Vector3> positions, const std::vector<Indices>& subMeshes) {
        m_vertices.resize(positions.size());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            m_vertices[i].position = positions[i];
        }
        for (std::size_t subMesh = 0; subMesh < subMeshes.size(); ++subMesh) {
            const Indices& tris = subMeshes[subMesh];
            for (std::size_t triIndex = 0; triIndex + 2 < tris.size(); triIndex += 3) {
                AddFace(tris[triIndex], tris[triIndex + 1], tris[triIndex + 2], subMesh);
            }
        }
        for (Id vertex = 0; vertex < m_vertices.size(); ++vertex) {
            AssignLinearPosition(vertex);
        }
        m_subMeshCount = subMeshes.size();
    }

    TriangleSoup Simplify() {
        std::vector<Id> work;
        for (Id vertex = 0; vertex < m_vertices.size(); ++vertex) {
            if (!IsStatic(vertex)) {
                work.push_back(vertex);
            }
        }
        std::vector<char> queued(m_vertices.size(), 0);
        while (!work.empty()) {
            std::vector<Id> next;
            const auto queue = [&](Id vertex) {
                if (!IsStatic(vertex) && !std::exchange(queued[vertex], 1)) {
                    next.push_back(vertex);
                }
            };
            for (const Id vertex : work) {
                if (m_vertices[vertex].edges) {
                    CollapseAway(vertex, queue);
                }
            }
            for (const Id vertex : next) {
                queued[vertex] = 0;
            }
            work = std::move(next);
        }
        return Output();
    }

private:
    // Vertices.

    std::vector<Id>& EdgesOf(Id vertex) {
        auto& edges = m_vertices[vertex].edges;
        if (!edges) {
            Inconsistent("a live edge ends at a removed vertex");
        }
        return *edges;
    }

    bool IsStatic(Id vertex) const {
        const auto& line = m_vertices[vertex].linearPosition;
        return line && Engine::SquaredLength(*line) < 9.99999944e-11f;
    }

    void AssignLinearPosition(Id vertex) {
        std::optional<Vector3>& line = m_vertices[vertex].linearPosition;
        for (const Id edge : EdgesOf(vertex)) {
            if (HasEqualPlanes(edge)) {
                continue;
            }
            if (!line) {
                line = Direction(edge);
            } else if (!IsParallel(edge, *line)) {
                line = Vector3(0.0f);
                return;
            }
        }
    }

    Id GetConnectingEdge(Id vertex, Id other) {
        for (const Id edge : EdgesOf(vertex)) {
            const auto& ends = Ends(edge);
            if ((ends[0] == vertex && ends[1] == other) || (ends[0] == other && ends[1] == vertex)) {
                return edge;
            }
        }
        const auto edge = static_cast<Id>(m_edges.size());
        m_edges.push_back(Edge{.vertices = std::array{vertex, other}});
        EdgesOf(vertex).push_back(edge);
        EdgesOf(other).push_back(edge);
        return edge;
    }

    /// The vertex at the far end of the first edge along which `vertex` may move without flipping a face.
    std::optional<Id> CanFollow(Id vertex, Id transportEdge) {
        if (IsStatic(vertex)) {
            return std::nullopt;
        }
        const auto& line = m_vertices[vertex].linearPosition;
        if (line && !IsParallel(transportEdge, *line)) {
            return std::nullopt;
        }
        const Id opposite = OtherVertex(transportEdge, vertex);
        const std::vector<Id>& carried = FacesOf(transportEdge);
        std::vector<Id> checked;
        for (const Id edge : EdgesOf(vertex)) {
            for (const Id face : FacesOf(edge)) {
                if (std::ranges::find(carried, face) == carried.end() &&
                    std::ranges::find(checked, face) == checked.end()) {
                    checked.push_back(face);
                }
            }
        }
        for (const Id face : checked) {
            if (MoveWouldFlip(face, vertex, m_vertices[opposite].position)) {
                return std::nullopt;
            }
        }
        return opposite;
    }

    void DisconnectFrom(Id vertex, Id edge) {
        auto& edges = m_vertices[vertex].edges;
        if (!edges) {
            return;
        }
        if (const auto found = std::ranges::find(*edges, edge); found != edges->end()) {
            edges->erase(found);
        }
    }

    /// Merges `vertex` into the far end of the first edge that it may follow; nothing when there is none.
    template <class Queue>
    void CollapseAway(Id vertex, const Queue& queue) {
        std::optional<Id> opposite;
        Id followed = 0;
        for (const Id edge : EdgesOf(vertex)) {
            if ((opposite = CanFollow(vertex, edge))) {
                followed = edge;
                break;
            }
        }
        if (!opposite) {
            return;
        }
        for (const Id face : std::vector(FacesOf(followed))) {
            Collapse(OppositeEdge(face, *opposite), OppositeEdge(face, vertex), face);
        }
        for (const Id edge : std::vector(EdgesOf(vertex))) {
            if (edge != followed) {
                queue(OtherVertex(edge, vertex));
                Reconnect(edge, vertex, *opposite);
            }
        }
        queue(*opposite);
        DisconnectFrom(*opposite, followed);
        m_vertices[vertex].edges.reset();
        DisconnectIncludingFaces(followed);
    }

    // Edges.

    std::array<Id, 2>& Ends(Id edge) {
        auto& ends = m_edges[edge].vertices;
        if (!ends) {
            Inconsistent("a vertex or a face still holds a removed edge");
        }
        return *ends;
    }

    std::vector<Id>& FacesOf(Id edge) {
        auto& faces = m_edges[edge].faces;
        if (!faces) {
            Inconsistent("a vertex or a face still holds a removed edge");
        }
        return *faces;
    }

    Vector3 Direction(Id edge) {
        const auto& ends = Ends(edge);
        return m_vertices[ends[1]].position - m_vertices[ends[0]].position;
    }

    bool HasEqualPlanes(Id edge) {
        const std::vector<Id>& faces = FacesOf(edge);
        if (faces.size() != 2) {
            return false;
        }
        const Vector3 d0 = Direction(edge);
        const Vector3 da = Direction(FirstOtherEdge(faces[0], edge));
        const Vector3 db = Direction(FirstOtherEdge(faces[1], edge));
        const double triple = glm::dot(glm::cross(d0, da), db);
        return triple > -0.005 && triple < 0.005;
    }

    bool IsParallel(Id edge, Vector3 direction) {
        return Engine::SquaredLength(glm::cross(Direction(edge), direction)) < 5e-6f;
    }

    bool Contains(Id edge, Id vertex) {
        const auto& ends = Ends(edge);
        return ends[0] == vertex || ends[1] == vertex;
    }

    Id OtherVertex(Id edge, Id vertex) {
        const auto& ends = Ends(edge);
        return ends[0] == vertex ? ends[1] : ends[0];
    }

    Id OtherFace(Id edge, Id face) {
        const std::vector<Id>& faces = FacesOf(edge);
        if (faces.size() != 2) {
            throw std::runtime_error("Collapsing an edge with only 1 face into another. This is not supported.");
        }
        return faces[0] == face ? faces[1] : faces[0];
    }

    void Reconnect(Id edge, Id oldVertice, Id newVertice) {
        auto& ends = Ends(edge);
        ends[ends[0] == oldVertice ? 0 : 1] = newVertice;
        EdgesOf(newVertice).push_back(edge);
    }

    void DisconnectIncludingFaces(Id edge) {
        for (const Id face : FacesOf(edge)) {
            m_faces[face].edges.reset();
        }
        m_edges[edge].vertices.reset();
        m_edges[edge].faces.reset();
    }

    /// Across `face`, `moved` gives way to `target` in the face on its other side.
    void Collapse(Id moved, Id target, Id face) {
        Id newFace = 0;
        try {
            newFace = OtherFace(moved, face);
        } catch (const std::runtime_error& failure) {
            const auto& ends = Ends(moved);
            throw std::runtime_error(fmt::format("{}\n{} <--> {}", failure.what(), Text(m_vertices[ends[0]].position),
                                                 Text(m_vertices[ends[1]].position)));
        }
        ReplaceEdge(newFace, moved, target);
        std::vector<Id>& faces = FacesOf(target);
        if (const auto found = std::ranges::find(faces, face); found != faces.end()) {
            *found = newFace;
        }
        for (const Id vertex : std::array(Ends(moved))) {
            DisconnectFrom(vertex, moved);
        }
    }

    // Faces.

    void AddFace(Id a, Id b, Id c, std::size_t subMesh) {
        if (a == b || a == c || b == c) {
            return;
        }
        const Id ab = GetConnectingEdge(a, b);
        const Id ac = GetConnectingEdge(a, c);
        const Id bc = GetConnectingEdge(b, c);
        const auto face = static_cast<Id>(m_faces.size());
        m_faces.push_back(Face{.edges = std::array{ab, ac, bc}, .subMesh = subMesh});
        for (const Id edge : {ab, ac, bc}) {
            m_edges[edge].faces->push_back(face);
        }
    }

    std::array<Id, 3>& EdgesOfFace(Id face) {
        auto& edges = m_faces[face].edges;
        if (!edges) {
            Inconsistent("an edge still holds a removed face");
        }
        return *edges;
    }

    Id FirstOtherEdge(Id face, Id edge) {
        const auto& edges = EdgesOfFace(face);
        return edges[0] != edge ? edges[0] : edges[1];
    }

    /// The face's edge that does not touch `vertex`.
    Id OppositeEdge(Id face, Id vertex) {
        const auto& edges = EdgesOfFace(face);
        for (const Id edge : {edges[0], edges[1]}) {
            if (!Contains(edge, vertex)) {
                return edge;
            }
        }
        return edges[2];
    }

    /// The face's corner that is not on `edge`.
    Id OppositeVertex(Id face, Id edge) {
        for (const Id side : EdgesOfFace(face)) {
            for (const Id vertex : Ends(side)) {
                if (!Contains(edge, vertex)) {
                    return vertex;
                }
            }
        }
        throw std::runtime_error("A face seems to have three edges that all share a vertice with a given edge.");
    }

    bool MoveWouldFlip(Id face, Id vertex, Vector3 target) {
        const auto& side = Ends(OppositeEdge(face, vertex));
        const Vector3 a0 = m_vertices[side[0]].position;
        const Vector3 along = m_vertices[side[1]].position - a0;
        const Vector3 newNormal = glm::cross(target - a0, along);
        const Vector3 oldNormal = glm::cross(m_vertices[vertex].position - a0, along);
        return Engine::SquaredLength(newNormal) < 1e-4f || Engine::SquaredLength(oldNormal) < 1e-4f ||
               !(glm::dot(newNormal, oldNormal) >= 0.0f);
    }

    void ReplaceEdge(Id face, Id oldEdge, Id newEdge) {
        auto& edges = EdgesOfFace(face);
        edges[edges[0] == oldEdge ? 0 : edges[1] == oldEdge ? 1 : 2] = newEdge;
    }

    /// The corners A, B, C of the triangle that the face was made from.
    void AppendIndexes(Id face, Indices& out) {
        const std::array<Id, 3> edges = EdgesOfFace(face);
        for (const Id slot : {edges[2], edges[1], edges[0]}) {
            const std::int32_t index = m_vertices[OppositeVertex(face, slot)].finalIndex;
            if (index < 0) {
                Inconsistent("a face that stays has a corner that went");
            }
            out.push_back(static_cast<std::uint32_t>(index));
        }
    }

    TriangleSoup Output() {
        TriangleSoup soup;
        soup.subMeshes.resize(m_subMeshCount);
        for (Vertice& vertex : m_vertices) {
            if (vertex.edges && !vertex.edges->empty()) {
                vertex.finalIndex = static_cast<std::int32_t>(soup.positions.size());
                soup.positions.push_back(vertex.position);
            }
        }
        std::vector<char> emitted(m_faces.size(), 0);
        for (Id vertex = 0; vertex < m_vertices.size(); ++vertex) {
            if (m_vertices[vertex].finalIndex < 0) {
                continue;
            }
            for (const Id edge : EdgesOf(vertex)) {
                for (const Id face : FacesOf(edge)) {
                    if (!std::exchange(emitted[face], 1)) {
                        AppendIndexes(face, soup.subMeshes[m_faces[face].subMesh]);
                    }
                }
            }
        }
        return soup;
    }

    std::vector<Vertice> m_vertices;
    std::vector<Edge> m_edges;
    std::vector<Face> m_faces;
    std::size_t m_subMeshCount = 0;
};

Engine::MeshData ToMeshData(TriangleSoup soup) {
    Engine::MeshData data;
    data.positions = std::move(soup.positions);
    data.subMeshes = std::move(soup.subMeshes);
    return data;
}

}  // namespace

void SnapPositionsToGrid(std::span<Vector3> positions, float gridDelta) {
    if (std::isinf(gridDelta)) {
        throw std::invalid_argument("SnapToGrid needs a finite gridDelta");
    }
    if (!(gridDelta >= 1e-5f)) {
        return;
    }
    const float cells = 1.0f / gridDelta;
    for (Vector3& position : positions) {
        for (int axis = 0; axis < 3; ++axis) {
            position[axis] = std::nearbyintf(position[axis] * cells) / cells;
        }
    }
}

TriangleSoup WeldVertices(std::span<const Vector3> positions, const std::vector<Indices>& subMeshes, float bucketStep) {
    if (!(bucketStep > 0.0f) || std::isinf(bucketStep)) {
        throw std::invalid_argument(fmt::format("Weld needs a bucketStep above 0, not {}", bucketStep));
    }
    CheckIndices(positions.size(), subMeshes);
    thread_local WeldScratch scratch;
    Welder welder(positions, bucketStep, scratch);
    Indices& newIndex = scratch.newIndex;
    newIndex.clear();
    for (const Vector3& position : positions) {
        newIndex.push_back(welder.Add(position));
    }
    TriangleSoup soup{.positions = welder.TakeKept()};
    for (const Indices& indices : subMeshes) {
        Indices& renumbered = soup.subMeshes.emplace_back();
        renumbered.reserve(indices.size());
        for (const std::uint32_t index : indices) {
            renumbered.push_back(newIndex[index]);
        }
    }
    return soup;
}

TriangleSoup SimplifySurface(std::span<const Vector3> positions, const std::vector<Indices>& subMeshes) {
    CheckIndices(positions.size(), subMeshes);
    return Graph(positions, subMeshes).Simplify();
}

void MeshExtendTools::SnapToGrid(Engine::Mesh& mesh, float gridDelta) {
    Engine::MeshData data = mesh.Data();
    SnapPositionsToGrid(data.positions, gridDelta);
    mesh.Set(data);
}

void MeshExtendTools::Weld(Engine::Mesh& mesh, float /*threshold*/, float bucketStep) {
    mesh.Set(ToMeshData(WeldVertices(mesh.Data().positions, mesh.Data().subMeshes, bucketStep)));
}

void MeshExtendTools::Simplify(Engine::Mesh& mesh) {
    mesh.Set(ToMeshData(SimplifySurface(mesh.Data().positions, mesh.Data().subMeshes)));
}

}  // namespace Torvik::Graphics
