/*
 * Sets up a script environment in which callbacks and game events leave one line of text per call
 * in the Lua table `heard`, which the C++ side drains and compares. A posted message reaches its
 * scene object when a frame is stepped, and the game events queued by then go out in the tick
 * right after that frame. The recorded variant creates the platform in its constructor and takes
 * the start-up calls out of the record, so a test body begins with an empty one.
 */
#include "platform_fixture.h"

#include "core/core_types.h"
#include "core/events/game_event_manager.h"
#include "core/settings/settings.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/messages.h"
#include "platform/platform_types.h"
#include "support/wait.h"

namespace Testing {

PlatformFixture::PlatformFixture() : lua({&Framework::RegisterCoreTypes, &Platform::RegisterPlatformTypes}) {
    // `select('#', ...)` also counts nil arguments, so `hear('m')('a', nil)` notes "m:a|nil".
    // `table.maxn` does the same for a gap inside an event's argument table, where `#` could stop
    // early.
    lua.Run(R"(
        SDK = Calvenport.Engine.SDK
        Bridge = SDK.NativeInterface
        heard = {}
        function hear(tag)
            return function(...)
                local texts = {}
                for i = 1, select('#', ...) do texts[i] = tostring((select(i, ...))) end
                heard[#heard + 1] = tag .. ':' .. table.concat(texts, '|')
            end
        end
        GameEventManager.Instance:RegisterSendHandlerEvent(function(name, arguments)
            hear(name)(unpack(arguments, 1, table.maxn(arguments)))
        end)
        Engine.SceneObject.New('OrvexSdk'):AddComponent(PlatformCallback)
    )");
}

void PlatformFixture::CreatePlatform() {
    Ilvo::Settings::kCreatePlatformSdk = true;
    Platform::PlatformManager::CreatePlatform();
}

void PlatformFixture::Step() {
    Engine::StepFrame(0.02f);
    GameEventManager::Instance().Tick();
}

void PlatformFixture::Deliver(std::string objectName, std::string method, std::string text) {
    Engine::PostMessage(std::move(objectName), std::move(method), std::move(text));
    Step();
}

// The table is swapped before it is returned, so a note is handed out once.
std::vector<std::string> PlatformFixture::Heard() {
    return lua.Run<std::vector<std::string>>("local notes = heard; heard = {}; return notes");
}

std::vector<std::string> PlatformFixture::AwaitHeard(int count) {
    // A failed wait does not end the test: the notes gathered so far are still returned, and there
    // may be more than `count` of them.
    EXPECT_TRUE(WaitUntil([&] {
        Step();
        return lua.Run<int>("return #heard") >= count;
    }));
    return Heard();
}

RecordedPlatformFixture::RecordedPlatformFixture() {
    CreatePlatform();
    EXPECT_THAT(java.TakeCalls(), testing::ElementsAre("getInstance()", "setEngineGameObjectName('OrvexSdk')"));
    log.Clear();
}

void RecordedPlatformFixture::ExpectCalls(std::initializer_list<Exchange> exchanges) {
    // Taking the calls empties the record, so a script is compared with its own calls alone, and
    // making none or two fails.
    for (const auto& [script, javaCall] : exchanges) {
        lua.Run(script);
        EXPECT_THAT(java.TakeCalls(), testing::ElementsAre(javaCall)) << script;
    }
}

}  // namespace Testing
