#pragma once

#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "support/log_capture.h"
#include "support/test_screen.h"

namespace Engine {

template <class T>
Handle<T> Place(Vector3 position = Vector3(0.0f)) {
    const auto object = Create<SceneObject>();
    object->GetTransform()->SetPosition(position);
    return object->AddComponent<T>();
}

inline Handle<Material> Paint(Color color, std::string_view shader = Shaders::kUnlit) {
    const auto material = Create<Material>(Shader::Find(shader));
    material->SetColor("_Color", color);
    return material;
}

inline Handle<MeshRenderer> Show(Handle<Mesh> mesh, Handle<Material> material, Vector3 position = Vector3(0.0f)) {
    const auto renderer = Place<MeshRenderer>(position);
    renderer->mesh = mesh;
    renderer->SetSharedMaterial(material);
    return renderer;
}

/// "_Color" into the first colour target, and its red and green swapped into the second.
inline constexpr std::string_view kTwoOutputs = R"(#pragma shader Test/TwoOutputs
#pragma property _Color color 1 1 1 1
uniform vec4 _Color;
#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
}
#else
layout(location = 1) out vec4 oSecond;
void main() {
    oColor = _Color;
    oSecond = _Color.grba;
}
#endif
)";

/// Red and green below, blue and white above.
inline Image FourColors() {
    Image image(2, 2, kWhite);
    image.Set(0, 0, Testing::kRed);
    image.Set(1, 0, Testing::kGreen);
    image.Set(0, 1, Testing::kBlue);
    return image;
}

/// A screen of 64 x 64 that shows x and y from -2 to 2: sixteen pixels to the unit.
class Stage : public testing::Test {
protected:
    Stage() {
        camera->orthographic = true;
        camera->orthographicSize = 2.0f;
    }

    Color Middle() { return screen.Frame().At(32, 32); }

    Testing::LogCapture log;
    Testing::TestScreen screen;
    Handle<Camera> camera = Place<Camera>({0.0f, 0.0f, -10.0f});
};

}  // namespace Engine
