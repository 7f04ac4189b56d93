/*
 * Bends a mesh by its bones on the processor and hands the result to the renderer as an ordinary
 * mesh. For each joint a matrix takes vertices from the mesh through the bone into the world and
 * back into this object's space; these make the palette by which `Skin` moves each vertex. The
 * posed mesh is kept and skinned again only when the palette, the source mesh or the frame
 * differs.
 */
#include "engine/graphics/skinned_renderer.h"

#include "engine/loop/time.h"

namespace Engine {
namespace {

// Dividing by the weights actually used makes up for joints that were skipped: with 0.5, 0.3 and a
// 0.2 on a joint beyond the palette, the total is 0.8 and the first two count as 0.625 and 0.375.
Matrix4 BlendJoints(glm::u16vec4 joints, Vector4 weights, std::span<const Matrix4> palette) {
    Matrix4 sum(0.0f);
    float total = 0.0f;
    for (int i = 0; i < 4; ++i) {
        if (weights[i] > 0.0f && joints[i] < palette.size()) {
            sum += palette[joints[i]] * weights[i];
            total += weights[i];
        }
    }
    return total > 0.0f ? sum / total : Matrix4(1.0f);
}

}  // namespace

void Skin(const MeshData& source, std::span<const Matrix4> palette, MeshData& skinned) {
    for (std::size_t i = 0; i < std::min(source.joints.size(), source.weights.size()); ++i) {
        const Matrix4 matrix = BlendJoints(source.joints[i], source.weights[i], palette);
        skinned.positions[i] = MapPoint(matrix, source.positions[i]);
        if (!source.normals.empty()) {
            skinned.normals[i] = Normalized(MapVector(matrix, source.normals[i]));
        }
        if (!source.tangents.empty()) {
            // The fourth component is the sign of the bitangent, not a direction, so it is carried
            // over unchanged.
            skinned.tangents[i] = Vector4(Normalized(MapVector(matrix, source.tangents[i])), source.tangents[i].w);
        }
    }
}

Bounds SkinnedRenderer::GetBounds() const {
    if (!mesh) {
        return {GetTransform()->Position()};
    }
    // A vertex ends up between the places where its joints would each put it.
    Bounds bounds = mesh->GetBounds().Transformed(JointToWorld(0));
    for (std::size_t joint = 1; joint < mesh->Data().bindPoses.size(); ++joint) {
        bounds.Include(mesh->GetBounds().Transformed(JointToWorld(joint)));
    }
    return bounds;
}

void SkinnedRenderer::Collect(const Camera& /*camera*/, RenderQueue& queue) {
    Enqueue(queue, PosedMesh(), GetTransform()->LocalToWorld());
}

Handle<Mesh> SkinnedRenderer::MeshToDraw(Matrix4& model, const Painter& /*painter*/) {
    model = GetTransform()->LocalToWorld();
    return PosedMesh();
}

Handle<Mesh> SkinnedRenderer::PosedMesh() {
    if (!mesh) {
        return nullptr;
    }
    const MeshData& source = mesh->Data();
    const Matrix4 worldToLocal = GetTransform()->WorldToLocal();
    m_nextPalette.clear();
    for (std::size_t joint = 0; joint < source.bindPoses.size(); ++joint) {
        // The mesh is drawn with this object's own matrix, which cancels `worldToLocal` and leaves
        // the vertices where the bones put them.
        m_nextPalette.push_back(worldToLocal * JointToWorld(joint));
    }
    // Every camera and every command list of a frame asks for the pose, which rarely changes in between.
    const std::int64_t frame = Time::FrameCount();
    if (m_posed && m_posedFrame == frame && m_posedFrom == mesh && m_nextPalette == m_palette) {
        return m_posed;
    }
    // Swapping keeps the memory of both lists for the next call.
    std::swap(m_palette, m_nextPalette);
    // The copy gives `Skin` lists of the right lengths, and supplies whatever it does not write,
    // such as vertices without joints.
    m_skinned = source;
    Skin(source, m_palette, m_skinned);
    if (!m_posed) {
        m_posed = Create<Mesh>();
    }
    m_posed->Set(m_skinned);
    m_posedFrame = frame;
    m_posedFrom = mesh;
    return m_posed;
}

void SkinnedRenderer::OnDestroy() {
    Renderer::OnDestroy();
    DestroyNow(m_posed);
}

// Falls back to the object's own matrix for a missing bone, which in the palette comes out as no
// movement.
Matrix4 SkinnedRenderer::JointToWorld(std::size_t joint) const {
    const std::vector<Matrix4>& bindPoses = mesh->Data().bindPoses;
    if (joint < bones.size() && joint < bindPoses.size() && bones[joint]) {
        return bones[joint]->LocalToWorld() * bindPoses[joint];
    }
    return GetTransform()->LocalToWorld();
}

}  // namespace Engine
