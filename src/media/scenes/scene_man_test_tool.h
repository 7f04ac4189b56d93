#pragma once

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "media/scenes/scene_man.h"

namespace Framework::Test {

/// A developer's tool: the keys E, R and T each load a fixed scene in the background.
class SceneManTest final : public Engine::Component {
private:
    static constexpr std::pair<Engine::Key, const char*> kScenes[] = {
        {Engine::Key::E, "A02_0desert"}, {Engine::Key::R, "A01_0ship"}, {Engine::Key::T, "A01_1ship"}};

    void Start() override { Owner()->KeepAcrossScenes(); }

    void Update() override {
        for (const auto& [key, sceneName] : kScenes) {
            if (Engine::Input::WasPressed(key)) {
                SceneMgr::SceneMan::Instance().LoadSceneBackground(sceneName, true);
            }
        }
    }
};

}  // namespace Framework::Test
