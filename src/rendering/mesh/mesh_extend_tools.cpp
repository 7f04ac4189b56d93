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
// Vertices, edges and faces refer to each other by their index in the graph's arrays, one index type for each, so that
// an edge is never taken for a face. A list that is "none" belongs to an element that was removed, which is not the
// same as one that is merely empty.

enum class VerticeId : std::uint32_t {};
enum class EdgeId : std::uint32_t {};
enum class FaceId : std::uint32_t {};

}  // namespace

struct MeshExtendTools::Vertice {
    std::optional<std::vector<EdgeId>> edges{std::in_place};
    Vector3 position{0.0f};
    std::int32_t finalIndex = -1;
    /// None: free to move along any edge. Non-zero: the direction of the one straight line it may move along.
    /// Zero: a corner.
    std::optional<Vector3> linearPosition;
};

struct MeshExtendTools::Edge {
    std::optional<std::array<VerticeId, 2>> vertices;
    std::optional<std::vector<FaceId>> faces{std::in_place};
};

/// Made from the triangle (A, B, C) with the edges (A-B, A-C, B-C): slot k lies opposite corner 2 - k.
struct MeshExtendTools::Face {
    std::optional<std::array<EdgeId, 3>> edges;
    std::size_t subMesh = 0;
};

namespace {

using Vertice = MeshExtendTools::Vertice;
using Edge = MeshExtendTools::Edge;
using Face = MeshExtendTools::Face;

[[noreturn]] void Inconsistent(std::string_view what) {
    throw std::runtime_error(fmt::format("the triangles do not make a consistent surface: {}", what));
}

/// The list of an element that is still there; a removed one, which an element still there names, is an error.
template <class List>
List& Live(std::optional<List>& list, std::string_view what) {
    if (!list) {
        Inconsistent(what);
    }
    return *list;
}

std::string Text(Vector3 position) {
    return fmt::format("({}, {}, {})", position.x, position.y, position.z);
}

class Graph {
public:
    Graph(std::span<const Vector3> positions, const std::vector<Indices>& subMeshes)
        : m_subMeshCount(subMeshes.size()) {
        m_vertices.resize(positions.size());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            m_vertices[i].position = positions[i];
        }
        for (std::size_t subMesh = 0; subMesh < subMeshes.size(); ++subMesh) {
            const Indices& tris = subMeshes[subMesh];
            for (std::size_t triIndex = 0; triIndex + 2 < tris.size(); triIndex += 3) {
                AddFace(tris, triIndex, subMesh);
            }
        }
        for (std::uint32_t i = 0; i < m_vertices.size(); ++i) {
            AssignLinearPosition(VerticeId{i});
        }
    }

    TriangleSoup Simplify() {
        std::vector<VerticeId> work;
        for (std::uint32_t i = 0; i < m_vertices.size(); ++i) {
            if (!IsStatic(VerticeId{i})) {
                work.push_back(VerticeId{i});
            }
        }
        // The next set holds each vertex once, in the order it was added.
        std::vector<char> queued(m_vertices.size(), 0);
        while (!work.empty()) {
            std::vector<VerticeId> next;
            const auto queue = [&](VerticeId vertex) {
                if (!IsStatic(vertex) && !std::exchange(queued[Index(vertex)], 1)) {
                    next.push_back(vertex);
                }
            };
            for (const VerticeId vertex : work) {
                if (At(vertex).edges) {
                    CollapseAway(vertex, queue);
                }
            }
            for (const VerticeId vertex : next) {
                queued[Index(vertex)] = 0;
            }
            work = std::move(next);
        }
        return Output();
    }

private:
    template <class Id>
    static std::uint32_t Index(Id id) {
        return static_cast<std::uint32_t>(id);
    }

    Vertice& At(VerticeId vertex) { return m_vertices[Index(vertex)]; }
    Edge& At(EdgeId edge) { return m_edges[Index(edge)]; }
    Face& At(FaceId face) { return m_faces[Index(face)]; }

    // Vertices.

    std::vector<EdgeId>& EdgesOf(VerticeId vertex) {
        return Live(At(vertex).edges, "a live edge ends at a removed vertex");
    }

    bool IsStatic(VerticeId vertex) {
        const auto& line = At(vertex).linearPosition;
        return line && Engine::SquaredLength(*line) < 9.99999944e-11f;
    }

    void AssignLinearPosition(VerticeId vertex) {
        std::optional<Vector3>& line = At(vertex).linearPosition;
        for (const EdgeId edge : EdgesOf(vertex)) {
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

    std::optional<EdgeId> GetExistingConnectingEdge(VerticeId vertex, VerticeId other) {
        for (const EdgeId edge : EdgesOf(vertex)) {
            const auto& ends = EndsOf(edge);
            if ((ends[0] == vertex && ends[1] == other) || (ends[0] == other && ends[1] == vertex)) {
                return edge;
            }
        }
        return std::nullopt;
    }

    EdgeId GetConnectingEdge(VerticeId vertex, VerticeId other) {
        if (const std::optional<EdgeId> existing = GetExistingConnectingEdge(vertex, other)) {
            return *existing;
        }
        const EdgeId edge{static_cast<std::uint32_t>(m_edges.size())};
        m_edges.push_back(Edge{.vertices = std::array{vertex, other}});
        EdgesOf(vertex).push_back(edge);
        EdgesOf(other).push_back(edge);
        return edge;
    }

    /// The vertex at the far end of `transportEdge`, when `vertex` may move there without flipping a face.
    std::optional<VerticeId> CanFollow(VerticeId vertex, EdgeId transportEdge) {
        if (IsStatic(vertex)) {
            return std::nullopt;
        }
        const auto& line = At(vertex).linearPosition;
        if (line && !IsParallel(transportEdge, *line)) {
            return std::nullopt;
        }
        const VerticeId opposite = GetOpposite(transportEdge, vertex);
        const std::vector<FaceId>& carried = FacesOf(transportEdge);
        std::vector<FaceId> checked;
        for (const EdgeId edge : EdgesOf(vertex)) {
            for (const FaceId face : FacesOf(edge)) {
                if (std::ranges::find(carried, face) == carried.end() &&
                    std::ranges::find(checked, face) == checked.end()) {
                    checked.push_back(face);
                }
            }
        }
        for (const FaceId face : checked) {
            if (MoveWouldFlip(face, vertex, At(opposite).position)) {
                return std::nullopt;
            }
        }
        return opposite;
    }

    /// Removing an edge that the vertex does not hold, or from a removed vertex, does nothing.
    void DisconnectFrom(VerticeId vertex, EdgeId edge) {
        auto& edges = At(vertex).edges;
        if (!edges) {
            return;
        }
        if (const auto found = std::ranges::find(*edges, edge); found != edges->end()) {
            edges->erase(found);
        }
    }

    void Disconnect(VerticeId vertex) { At(vertex).edges.reset(); }

    /// Merges `vertex` into the far end of the first edge that it may follow; nothing when there is none.
    template <class Queue>
    void CollapseAway(VerticeId vertex, const Queue& queue) {
        std::optional<VerticeId> opposite;
        EdgeId followed{};
        for (const EdgeId edge : EdgesOf(vertex)) {
            if ((opposite = CanFollow(vertex, edge))) {
                followed = edge;
                break;
            }
        }
        if (!opposite) {
            return;
        }
        for (const FaceId face : std::vector(FacesOf(followed))) {
            Collapse(GetOpposite(face, *opposite), GetOpposite(face, vertex), face);
        }
        for (const EdgeId edge : std::vector(EdgesOf(vertex))) {
            if (edge != followed) {
                queue(GetOpposite(edge, vertex));
                Reconnect(edge, vertex, *opposite);
            }
        }
        queue(*opposite);
        DisconnectFrom(*opposite, followed);
        Disconnect(vertex);
        DisconnectIncludingFaces(followed);
    }

    // Edges.

    std::array<VerticeId, 2>& EndsOf(EdgeId edge) {
        return Live(At(edge).vertices, "a vertex or a face still holds a removed edge");
    }

    std::vector<FaceId>& FacesOf(EdgeId edge) {
        return Live(At(edge).faces, "a vertex or a face still holds a removed edge");
    }

    Vector3 Direction(EdgeId edge) {
        const auto& ends = EndsOf(edge);
        return At(ends[1]).position - At(ends[0]).position;
    }

    bool HasEqualPlanes(EdgeId edge) {
        const std::vector<FaceId>& faces = FacesOf(edge);
        if (faces.size() != 2) {
            return false;
        }
        const Vector3 d0 = Direction(edge);
        const Vector3 da = Direction(FirstOtherEdge(faces[0], edge));
        const Vector3 db = Direction(FirstOtherEdge(faces[1], edge));
        const double triple = glm::dot(glm::cross(d0, da), db);
        return triple > -0.005 && triple < 0.005;
    }

    bool IsParallel(EdgeId edge, Vector3 direction) {
        return Engine::SquaredLength(glm::cross(Direction(edge), direction)) < 5e-6f;
    }

    bool Contains(EdgeId edge, VerticeId vertex) {
        const auto& ends = EndsOf(edge);
        return ends[0] == vertex || ends[1] == vertex;
    }

    VerticeId GetOpposite(EdgeId edge, VerticeId vertex) {
        const auto& ends = EndsOf(edge);
        return ends[0] == vertex ? ends[1] : ends[0];
    }

    FaceId GetOpposite(EdgeId edge, FaceId face) {
        const std::vector<FaceId>& faces = FacesOf(edge);
        if (faces.size() != 2) {
            throw std::runtime_error("Collapsing an edge with only 1 face into another. This is not supported.");
        }
        return faces[0] == face ? faces[1] : faces[0];
    }

    /// Replacing a face that the edge does not hold does nothing.
    void Replace(EdgeId edge, FaceId oldFace, FaceId newFace) {
        std::vector<FaceId>& faces = FacesOf(edge);
        if (const auto found = std::ranges::find(faces, oldFace); found != faces.end()) {
            *found = newFace;
        }
    }

    void Reconnect(EdgeId edge, VerticeId oldVertice, VerticeId newVertice) {
        auto& ends = EndsOf(edge);
        ends[ends[0] == oldVertice ? 0 : 1] = newVertice;
        EdgesOf(newVertice).push_back(edge);
    }

    void DisconnectIncludingFaces(EdgeId edge) {
        for (const FaceId face : FacesOf(edge)) {
            Disconnect(face);
        }
        At(edge).vertices.reset();
        At(edge).faces.reset();
    }

    /// Across `face`, `moved` gives way to `target` in the face on its other side.
    void Collapse(EdgeId moved, EdgeId target, FaceId face) {
        FaceId newFace{};
        try {
            newFace = GetOpposite(moved, face);
        } catch (const std::runtime_error& failure) {
            const auto& ends = EndsOf(moved);
            throw std::runtime_error(
                fmt::format("{}\n{} <--> {}", failure.what(), Text(At(ends[0]).position), Text(At(ends[1]).position)));
        }
        Replace(newFace, moved, target);
        Replace(target, face, newFace);
        for (const VerticeId vertex : std::array(EndsOf(moved))) {
            DisconnectFrom(vertex, moved);
        }
    }

    // Faces.

    /// Triangles that name one vertex twice (welding leaves them where corners merged) make no face.
    void AddFace(const Indices& tris, std::size_t triIndex, std::size_t subMesh) {
        const VerticeId a{tris[triIndex]}, b{tris[triIndex + 1]}, c{tris[triIndex + 2]};
        if (a == b || a == c || b == c) {
            return;
        }
        const EdgeId ab = GetConnectingEdge(a, b);
        const EdgeId ac = GetConnectingEdge(a, c);
        const EdgeId bc = GetConnectingEdge(b, c);
        const FaceId face{static_cast<std::uint32_t>(m_faces.size())};
        m_faces.push_back(Face{.edges = std::array{ab, ac, bc}, .subMesh = subMesh});
        for (const EdgeId edge : {ab, ac, bc}) {
            FacesOf(edge).push_back(face);
        }
    }

    std::array<EdgeId, 3>& EdgesOf(FaceId face) { return Live(At(face).edges, "an edge still holds a removed face"); }

    EdgeId FirstOtherEdge(FaceId face, EdgeId edge) {
        const auto& edges = EdgesOf(face);
        return edges[0] != edge ? edges[0] : edges[1];
    }

    /// The face's edge that does not touch `vertex`.
    EdgeId GetOpposite(FaceId face, VerticeId vertex) {
        const auto& edges = EdgesOf(face);
        for (const EdgeId edge : {edges[0], edges[1]}) {
            if (!Contains(edge, vertex)) {
                return edge;
            }
        }
        return edges[2];
    }

    /// The face's corner that is not on `edge`.
    VerticeId GetOpposite(FaceId face, EdgeId edge) {
        for (const EdgeId side : EdgesOf(face)) {
            for (const VerticeId vertex : EndsOf(side)) {
                if (!Contains(edge, vertex)) {
                    return vertex;
                }
            }
        }
        throw std::runtime_error("A face seems to have three edges that all share a vertice with a given edge.");
    }

    bool MoveWouldFlip(FaceId face, VerticeId vertex, Vector3 target) {
        const auto& side = EndsOf(GetOpposite(face, vertex));
        const Vector3 a0 = At(side[0]).position;
        const Vector3 along = At(side[1]).position - a0;
        const Vector3 newNormal = glm::cross(target - a0, along);
        const Vector3 oldNormal = glm::cross(At(vertex).position - a0, along);
        return Engine::SquaredLength(newNormal) < 1e-4f || Engine::SquaredLength(oldNormal) < 1e-4f ||
               !(glm::dot(newNormal, oldNormal) >= 0.0f);
    }

    /// Appends the corners A, B, C of the triangle that the face was made from.
    void GetIndexes(FaceId face, Indices& out) {
        const std::array<EdgeId, 3> edges = EdgesOf(face);
        for (const EdgeId slot : {edges[2], edges[1], edges[0]}) {
            const std::int32_t index = At(GetOpposite(face, slot)).finalIndex;
            if (index < 0) {
                Inconsistent("a face that stays has a corner that went");
            }
            out.push_back(static_cast<std::uint32_t>(index));
        }
    }

    void Replace(FaceId face, EdgeId oldEdge, EdgeId newEdge) {
        auto& edges = EdgesOf(face);
        edges[edges[0] == oldEdge ? 0 : edges[1] == oldEdge ? 1 : 2] = newEdge;
    }

    void Disconnect(FaceId face) { At(face).edges.reset(); }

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
        for (std::uint32_t i = 0; i < m_vertices.size(); ++i) {
            const VerticeId vertex{i};
            if (At(vertex).finalIndex < 0) {
                continue;
            }
            for (const EdgeId edge : EdgesOf(vertex)) {
                for (const FaceId face : FacesOf(edge)) {
                    if (!std::exchange(emitted[Index(face)], 1)) {
                        GetIndexes(face, soup.subMeshes[At(face).subMesh]);
                    }
                }
            }
        }
        return soup;
    }

    std::vector<Vertice> m_vertices;
    std::vector<Edge> m_edges;
    std::vector<Face> m_faces;
    std::size_t m_subMeshCount;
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
        throw std::invalid_argument(fmt::format("Weld needs a finite bucketStep above 0, not {}", bucketStep));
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
