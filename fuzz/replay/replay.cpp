// A script of replayed input is read and played over a few frames of a scene with a button and a text on a canvas.
// A bad script is refused with its line, and a step that cannot go on fails the run: never a crash.

#include <cstdint>
#include <string>

#include "base/errors.h"
#include "base/text.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/replay.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

using namespace Engine;

namespace {

constexpr int kFrames = 60;

void BuildScreen() {
    const auto canvas = Create<SceneObject>("Canvas")->AddComponent<Ui::Canvas>();
    for (const char* name : {"Go", "Score"}) {
        const auto object = Create<SceneObject>(name);
        object->GetTransform()->SetParent(canvas->GetTransform(), false);
        const auto placed = object->AddComponent<RectTransform>();
        placed->Pin({0, 0});
        placed->SetOffsets({0, 0}, {100, 100});
    }
    SceneObject::Find("Canvas/Go")->AddComponent<Ui::Image>();
    SceneObject::Find("Canvas/Go")->AddComponent<Ui::Button>();
    SceneObject::Find("Canvas/Score")->AddComponent<Ui::Text>()->SetText("12 points");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);
    // A screenshot is written where the script says, which is the developer's choice and not a fault.
    const bool writes = Base::Contains(script, "screenshot");
    BuildScreen();
    try {
        const auto run = Ui::Replay(script, "fuzzed");
        for (int frame = 0; frame < kFrames && !writes && !run->IsDone() && !Application::ExitCode(); ++frame) {
            StepFrame(0.1f);
        }
        run->Stop();
    } catch (const Base::FormatError&) {
        // Refused with its line.
    }
    Application::Shutdown();
    return 0;
}
