#pragma once

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace Engine::Ui {

/// A canvas over the screen, and short ways to fill it and touch it.
class UiTest : public testing::Test {
protected:
    /// A new object at `rect`, which counts from the bottom-left corner of its parent, or else of the canvas.
    template <class T>
    Handle<T> Add(Rect rect, Handle<Component> parent = nullptr, std::string name = "Widget") {
        const auto object = Create<SceneObject>(std::move(name));
        object->GetTransform()->SetParent((parent ? parent : canvas)->GetTransform(), false);
        const auto placed = object->AddComponent<RectTransform>();
        placed->Pin({0, 0});
        placed->SetOffsets(rect.Min(), rect.Max());
        return object->GetOrAddComponent<T>();
    }

    static void Finger(TouchPhase phase, Vector2 position) {
        Input::InjectTouch(0, phase, position);
        Settle();
    }

    static void Tap(Vector2 position) {
        Finger(TouchPhase::Began, position);
        Finger(TouchPhase::Ended, position);
    }

    static void Settle() {
        do {
            StepFrame(0.01f);
        } while (Input::HasPending());
    }

    const Handle<Canvas> canvas = Create<SceneObject>("Canvas")->AddComponent<Canvas>();
};

}  // namespace Engine::Ui
