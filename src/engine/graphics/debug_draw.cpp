#include "engine/graphics/debug_draw.h"

#include <climits>

#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"

namespace Engine::DebugDraw {
namespace {

struct Pending {
    Line line;
    int layer = 0;
};

struct State {
    State();

    bool enabled = false;
    /// Until the cameras of the frame have drawn.
    std::vector<Pending> frame;
    /// What one camera draws, built again in each of its renders, as the lines' width depends on the view.
    Handle<Mesh> mesh;
    Handle<Material> material;
    MeshData data;
    CommandList commands;
};

State& TheState() {
    static auto& state = *new State;
    return state;
}

/// Cuts off the part of the line behind the near plane, in view space, where the camera looks down -Z. False when no
/// part of it is in front.
bool ClipToNear(Vector3& a, Vector3& b, float near) {
    const float da = -a.z - near;
    const float db = -b.z - near;
    if (da < 0.0f && db < 0.0f) {
        return false;
    }
    if (da < 0.0f) {
        a += (b - a) * (da / (da - db));
    } else if (db < 0.0f) {
        b += (a - b) * (db / (db - da));
    }
    return true;
}

/// A quad along the line, `kWidth` pixels across at each end, in view space.
void AddQuad(MeshData& data, const Camera& camera, Vector3 a, Vector3 b, Color color) {
    const Matrix4 projection = camera.ProjectionMatrix();
    const bool perspective = projection[2][3] != 0.0f;
    const float pixelsHigh = std::max(camera.PixelRect().height, 1.0f);
    const auto halfWidth = [&](Vector3 point) {
        const float w = (projection * Vector4(point, 1.0f)).w;
        return kWidth * 0.5f * 2.0f * std::abs(w) / (std::abs(projection[1][1]) * pixelsHigh);
    };
    const Vector3 towardsEye = perspective ? -(a + b) * 0.5f : Vector3(0.0f, 0.0f, 1.0f);
    const Vector3 side = Normalized(glm::cross(b - a, towardsEye));
    const auto first = static_cast<std::uint32_t>(data.positions.size());
    for (const Vector3 end : {a, b}) {
        const Vector3 offset = side * halfWidth(end);
        data.positions.push_back(end - offset);
        data.positions.push_back(end + offset);
        data.colors.push_back(color);
        data.colors.push_back(color);
    }
    for (const std::uint32_t index : {0u, 1u, 2u, 2u, 1u, 3u}) {
        data.subMeshes.front().push_back(first + index);
    }
}

/// Plays in the render of the camera that is drawing.
void DrawFor(Painter& painter) {
    State& state = TheState();
    const Handle<Camera> camera = Camera::Current();
    // A render through a replacement shader makes depths, normals or shadows, which the lines have no part in.
    if (!camera || painter.Replacement()) {
        return;
    }
    const Matrix4 view = camera->ViewMatrix();
    state.data.Clear();
    state.data.subMeshes.assign(1, {});
    const auto add = [&](const Line& line, int layer) {
        if (!camera->SeesLayer(layer)) {
            return;
        }
        Vector3 a = view * Vector4(line.from, 1.0f);
        Vector3 b = view * Vector4(line.to, 1.0f);
        if (ClipToNear(a, b, camera->nearPlane)) {
            AddQuad(state.data, *camera, a, b, line.color);
        }
    };
    for (const Pending& pending : state.frame) {
        add(pending.line, pending.layer);
    }
    if (state.data.positions.empty()) {
        return;
    }
    if (!state.mesh) {
        state.mesh = Create<Mesh>();
    }
    if (!state.material) {
        state.material = Create<Material>(Shader::Find("Hidden/DebugLines"));
    }
    state.mesh->Set(state.data);
    painter.Draw({.mesh = state.mesh, .material = state.material, .model = glm::inverse(view)});
}

void Enqueue(Camera& /*camera*/, RenderQueue& queue) {
    State& state = TheState();
    if (state.enabled && !state.frame.empty()) {
        queue.Add({.queue = INT_MAX, .sortingOrder = INT_MAX}, state.commands);
    }
}

/// Once the cameras have drawn.
void ForgetTheFrame() {
    State& state = TheState();
    state.frame.clear();
}

void EndRun() {
    State& state = TheState();
    state.enabled = false;
    state.frame.clear();
    state.mesh = nullptr;
    state.material = nullptr;
}

State::State() {
    commands.name = "Debug lines";
    commands.Add(&DrawFor);
    Camera::OnCollect() += &Enqueue;
    OnPhase(Phase::BeginGui) += &ForgetTheFrame;
    Application::OnShutDown() += &EndRun;
}

}  // namespace

bool IsEnabled() {
    return TheState().enabled;
}

void SetEnabled(bool enabled) {
    TheState().enabled = enabled;
}

void Draw(const Line& line, int layer) {
    Draw(std::span(&line, 1), layer);
}

void Draw(std::span<const Line> lines, int layer) {
    State& state = TheState();
    if (!state.enabled) {
        return;
    }
    for (const Line& line : lines) {
        state.frame.push_back({line, layer});
    }
}

Lines WireSphere(Vector3 center, float radius, Color color, int segments) {
    if (segments < 3) {
        throw std::invalid_argument(fmt::format("a circle needs at least 3 segments, not {}", segments));
    }
    Lines lines;
    lines.reserve(3 * static_cast<std::size_t>(segments));
    const auto around = [&](int axis, int step) {
        const float angle = 2.0f * kPi * static_cast<float>(step) / static_cast<float>(segments);
        Vector3 point(0.0f);
        point[(axis + 1) % 3] = std::cos(angle) * radius;
        point[(axis + 2) % 3] = std::sin(angle) * radius;
        return center + point;
    };
    for (int axis = 0; axis < 3; ++axis) {
        for (int step = 0; step < segments; ++step) {
            lines.push_back({around(axis, step), around(axis, step + 1), color});
        }
    }
    return lines;
}

}  // namespace Engine::DebugDraw
