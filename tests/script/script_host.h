#pragma once

#include <gmock/gmock.h>

#include <map>

#include "script/host/lua_script_mgr.h"
#include "support/test_host.h"

namespace Testing {

/// The real script host on a test device, with every type bound as the launcher would. It has no state until it is
/// started.
class ScriptHost {
public:
    ScriptHost();
    ScriptHost(const ScriptHost&) = delete;
    ~ScriptHost();

    /// Puts a script into the standalone folder.
    void Write(std::string_view file, std::string_view source) const;
    /// Packs the files of a source folder as the device's application, and lets the resource manager read its manifest.
    void Install(const std::map<std::string, std::string>& files);

    /// The script's first result. A Lua error, such as a failed `assert`, is thrown and so fails the test.
    template <class Result = void>
    Result Run(std::string_view script) {
        return host.luaState()->Load(script, "test")->Call<Result>();
    }
    /// The message of the error that the script raises; empty if it raises none.
    std::string ErrorOf(std::string_view script);

    template <class T>
    void Set(std::string_view global, const T& content) {
        host.luaState()->Globals()->Set(global, Base::ToValue(content));
    }

    TestHost& device = TestHost::Install();
    Torvik::Lua::LuaScriptMgr& host = Torvik::Lua::LuaScriptMgr::Instance();
};

struct StartedScriptHost : ScriptHost {
    StartedScriptHost() {
        host.Init();
        host.InitFunc();
    }
};

/// A test that has one of the two as its own members.
template <class Host = StartedScriptHost>
class ScriptTest : public testing::Test, public Host {
public:
    using Host::Run;
};

}  // namespace Testing
