#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/facade/platform_manager.h"
#include "recording_java.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "support/test_host.h"

namespace Testing {

/// A boot scene with the SDKs' receiver, and a script that has these to hand:
/// - `SDK`, the bridge's namespace, and `Bridge`, its `NativeInterface`;
/// - `hear(tag)`, a callback that notes "tag:arguments" for `Heard`. Game events are noted under their names.
class PlatformFixture : public testing::Test {
protected:
    PlatformFixture();

    static void CreatePlatform();
    /// A frame, and the game events that it queued.
    static void Step();
    /// Sends a message as Java would, and runs the frame that delivers it.
    static void Deliver(std::string objectName, std::string method, std::string text);

    /// What the script has noted since the last time.
    std::vector<std::string> Heard();
    /// Steps until there are that many notes.
    std::vector<std::string> AwaitHeard(int count);

    TestHost& host = TestHost::Install();
    LogCapture log;
    Lua lua;
};

/// With a platform whose Java is a recording.
class RecordedPlatformFixture : public PlatformFixture {
protected:
    RecordedPlatformFixture();

    struct Exchange {
        const char* script;
        const char* javaCall;
    };
    /// Each script makes exactly its one call.
    void ExpectCalls(std::initializer_list<Exchange> exchanges);

    RecordingJava& java = RecordingJava::Install();
};

}  // namespace Testing
