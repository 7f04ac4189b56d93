/*
 * Checks and edits mesh data on the CPU and sends it to OpenGL when it is drawn. Changing a mesh
 * only recalculates its bounds and marks it stale; the next Submit creates the GL objects if need
 * be, uploads everything and then draws. One vertex buffer holds the attribute lists one after
 * another and one index buffer holds the sub-meshes likewise, so offsets follow from the list
 * sizes. ForEachAttribute fixes the attribute numbering that validation, clearing and uploading
 * share.
 */
#include "engine/graphics/mesh.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

namespace Engine {
namespace {

/// Visits the lists of vertex data in the order of the attribute locations in the shaders' prelude.
template <class Data, class Visitor>
void ForEachAttribute(Data& data, Visitor visit) {
    // The fold runs from left to right, so the ten lists get locations 0 to 9 in the order
    // written. Another list here would run into kInstanceLocation, and moving one would change
    // what shaders read.
    GLuint location = 0;
    const auto each = [&](auto&... lists) { (visit(location++, lists), ...); };
    each(data.positions, data.normals, data.tangents, data.colors, data.uvs[0], data.uvs[1], data.uvs[2], data.uvs[3],
         data.joints, data.weights);
}

constexpr GLuint kColorLocation = 3;
/// A matrix takes four locations, one for each column.
constexpr GLuint kInstanceLocation = 10;

/// What instanced draws read their matrices from, refilled for each.
GpuName& InstanceBuffer() {
    static auto& buffer = *new GpuName(GpuName::Kind::Buffer);
    return buffer;
}

/// Points the bound vertex array at `instances`, a matrix for each instance; none turns that off again.
void BindInstances(std::span<const Matrix4> instances) {
    // The enabled arrays are remembered by the mesh's vertex array, so without this a later plain
    // draw of the mesh would still read matrices from the instance buffer.
    if (instances.empty()) {
        for (GLuint column = 0; column < 4; ++column) {
            glDisableVertexAttribArray(kInstanceLocation + column);
        }
        return;
    }
    if (!InstanceBuffer()) {
        InstanceBuffer().Make();
    }
    glBindBuffer(GL_ARRAY_BUFFER, InstanceBuffer().Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data(), GL_STREAM_DRAW);
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(kInstanceLocation + column);
        // Each column is a Vector4 of 16 bytes, so column 2 starts at byte 32, and the next
        // instance's matrix follows after the stride of 64.
        glVertexAttribPointer(kInstanceLocation + column, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4),
                              reinterpret_cast<const void*>(column * sizeof(Vector4)));
        // Moves on once for each instance instead of once for each vertex.
        glVertexAttribDivisor(kInstanceLocation + column, 1);
    }
}

void Check(const MeshData& data) {
    const std::size_t count = data.positions.size();
    ForEachAttribute(data, [&](GLuint, const auto& list) {
        // An empty list means that the mesh lacks this data, so it passes.
        if (!list.empty() && list.size() != count) {
            throw std::invalid_argument(fmt::format("a mesh of {} vertices has data for {}", count, list.size()));
        }
    });
    for (const auto& indices : data.subMeshes) {
        if (indices.size() % 3 != 0) {
            throw std::invalid_argument("a triangle has three indices");
        }
        if (!indices.empty() && std::ranges::max(indices) >= count) {
            throw std::out_of_range(
                fmt::format("a mesh of {} vertices has no vertex {}", count, std::ranges::max(indices)));
        }
    }
}

Bounds BoundsOf(const std::vector<Vector3>& points) {
    // Starting from the first point rather than from zero keeps the origin out of the box of a
    // mesh that lies away from it.
    Vector3 min = points.empty() ? Vector3(0.0f) : points.front();
    Vector3 max = min;
    for (const Vector3& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Bounds::FromCorners(min, max);
}

template <class T>
std::size_t ByteSize(const std::vector<T>& list) {
    return list.size() * sizeof(T);
}

/// Writes the list into the bound buffer and gives where it begins, as GL wants it.
template <class T>
const void* Append(GLenum buffer, std::size_t& offset, const std::vector<T>& list) {
    glBufferSubData(buffer, offset, ByteSize(list), list.data());
    // The exchange returns the old offset while moving it on: after 100 Vector3 written at 0, it
    // gives 0 and leaves 1200 for the next list.
    return reinterpret_cast<const void*>(std::exchange(offset, offset + ByteSize(list)));
}

}  // namespace

void MeshData::Clear() {
    ForEachAttribute(*this, [](GLuint, auto& list) { list.clear(); });
    bindPoses.clear();
    for (auto& indices : subMeshes) {
        indices.clear();
    }
}

void MeshData::AddQuad(Rect rect, Rect uv, Color color) {
    const auto first = static_cast<std::uint32_t>(positions.size());
    for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        positions.emplace_back(rect.Min() + rect.Size() * corner, 0.0f);
        uvs[0].push_back(uv.Min() + uv.Size() * corner);
        colors.push_back(color);
    }
    auto& indices = subMeshes.empty() ? subMeshes.emplace_back() : subMeshes.back();
    // The two triangles share a diagonal. For the second quad of a mesh `first` is 4, which gives
    // 4, 5, 6 and 6, 7, 4.
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void MeshData::Append(const MeshData& other) {
    Check(other);
    const std::size_t first = positions.size();
    // Pads before and after, so that a list which either side has ends up as long as the
    // positions. Appending 3 vertices with normals to 4 without gives 4 zeros followed by the 3
    // normals. `first` is taken beforehand because appending the positions changes their count.
    const auto append = [&]<class T>(std::vector<T>& list, const std::vector<T>& more, T filler = T(0)) {
        if (!list.empty() || !more.empty()) {
            list.resize(first, filler);
            list.insert(list.end(), more.begin(), more.end());
            list.resize(first + other.positions.size(), filler);
        }
    };
    append(positions, other.positions);
    append(normals, other.normals);
    append(tangents, other.tangents);
    append(colors, other.colors, kWhite);
    for (std::size_t set = 0; set < uvs.size(); ++set) {
        append(uvs[set], other.uvs[set]);
    }
    append(joints, other.joints);
    append(weights, other.weights);
    for (const auto& indices : other.subMeshes) {
        for (std::uint32_t& index : subMeshes.emplace_back(indices)) {
            // The other mesh counts its vertices from zero, but here they begin at `first`.
            index += first;
        }
    }
}

void MeshData::CalculateNormals() {
    // Cleared before the check, so old normals of another length cannot make it throw.
    normals.clear();
    Check(*this);
    normals.resize(positions.size(), Vector3(0.0f));
    for (const auto& indices : subMeshes) {
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vector3 origin = positions[indices[i]];
            // The cross product is left at its full length, twice the triangle's area, so larger
            // triangles weigh more in the sum.
            const Vector3 normal = glm::cross(positions[indices[i + 1]] - origin, positions[indices[i + 2]] - origin);
            for (std::size_t corner = i; corner < i + 3; ++corner) {
                normals[indices[corner]] += normal;
            }
        }
    }
    for (Vector3& normal : normals) {
        // The sum is zero for a vertex that no triangle uses or whose normals cancel out, and
        // normalizing that would divide by zero.
        normal = SquaredLength(normal) > 0.0f ? glm::normalize(normal) : kUp;
    }
}

Mesh::Mesh(MeshData data) : m_data(std::move(data)) {
    Check(m_data);
    Changed();
}

void Mesh::Set(const MeshData& data) {
    Check(data);
    m_data = data;
    Changed();
}

void Mesh::Clear() {
    m_data.Clear();
    Changed();
}

void Mesh::Changed() {
    m_bounds = BoundsOf(m_data.positions);
    m_stale = true;
}

void Mesh::Submit(int subMesh, std::span<const Matrix4> instances) {
    // Made at the first draw rather than in the constructor, so a mesh can be built before the
    // device is open. New buffers are empty, hence stale.
    if (!m_layout) {
        m_layout.Make();
        m_vertices.Make();
        m_indices.Make();
        m_stale = true;
    }
    // Bound before Upload, because the vertex array records the attribute pointers and the index
    // buffer that are set there.
    glBindVertexArray(m_layout.Get());
    if (std::exchange(m_stale, false)) {
        Upload();
    }
    // GL wants the start in bytes: after sub-meshes of 6 and 3 indices, the third begins at 36.
    std::size_t offset = 0;
    for (int earlier = 0; earlier < subMesh; ++earlier) {
        offset += ByteSize(m_data.subMeshes.at(earlier));
    }
    // Used when the colour array is off. This value belongs to the context and not to the vertex
    // array, so it is set for each draw.
    glVertexAttrib4f(kColorLocation, 1.0f, 1.0f, 1.0f, 1.0f);
    const auto count = static_cast<GLsizei>(m_data.subMeshes.at(subMesh).size());
    const auto* const start = reinterpret_cast<const void*>(offset);
    if (instances.empty()) {
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, start);
        return;
    }
    BindInstances(instances);
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, start, static_cast<GLsizei>(instances.size()));
    BindInstances({});
}

void Mesh::Upload() {
    std::size_t size = 0;
    ForEachAttribute(m_data, [&](GLuint, const auto& list) { size += ByteSize(list); });
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Get());
    // Allocates the whole size without data; Append then fills it piece by piece.
    glBufferData(GL_ARRAY_BUFFER, size, nullptr, GL_DYNAMIC_DRAW);
    std::size_t offset = 0;
    ForEachAttribute(m_data, [&]<class T>(GLuint location, const std::vector<T>& list) {
        if (list.empty()) {
            glDisableVertexAttribArray(location);
            return;
        }
        // Joints are the one list that is not made of floats. GL_FALSE leaves them unscaled, so
        // joint 7 reaches the shader as 7.0.
        constexpr bool kIsJoints = std::is_same_v<T, glm::u16vec4>;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, kIsJoints ? 4 : sizeof(T) / sizeof(float),
                              kIsJoints ? GL_UNSIGNED_SHORT : GL_FLOAT, GL_FALSE, 0,
                              Append(GL_ARRAY_BUFFER, offset, list));
    });

    size = 0;
    for (const auto& indices : m_data.subMeshes) {
        size += ByteSize(indices);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, size, nullptr, GL_DYNAMIC_DRAW);
    offset = 0;
    for (const auto& indices : m_data.subMeshes) {
        Append(GL_ELEMENT_ARRAY_BUFFER, offset, indices);
    }
}

}  // namespace Engine
