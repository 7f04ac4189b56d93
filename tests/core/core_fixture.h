#pragma once

#include <filesystem>

#include "base/type_registry.h"
#include "core/core_types.h"
#include "engine/loop/application.h"
#include "fixedpoint/fixedpoint_types.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "support/temp_folder.h"
#include "support/test_host.h"

/// A started Lua state that sees the core, in a working folder of its own.
class CoreFixture : public testing::Test {
protected:
    CoreFixture() { std::filesystem::current_path(folder.Path()); }
    /// As the game ends, so that the next test starts as the next run of the game would.
    ~CoreFixture() override { Engine::Application::Shutdown(); }

    Testing::TempFolder folder;
    Testing::TestHost& host = Testing::TestHost::Install();
    Testing::LogCapture log;
    Testing::Lua lua{&FixedPoint::RegisterFixedPointTypes, &Framework::RegisterCoreTypes};
};
