// Calls every bound function, method, property setter and event of every module with values that no game would pass:
// nil, wrong types, NaN, huge numbers, empty and binary strings, destroyed objects. Each call may fail with a Lua
// error; none may crash the process or hang. A watchdog ends the run, naming the call, when one takes too long.

#include <arpa/inet.h>
#include <execinfo.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "app/wiring.h"
#include "base/convert.h"
#include "base/files.h"
#include "base/type_registry.h"
#include "binding/lua_state.h"
#include "binding/script_driver.h"
#include "core/dispatch/synchronization_context.h"
#include "engine/assets/packer.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "media/audio/audio_manager.h"
#include "resources/manager/resource_manager.h"
#include "support/descriptor.h"
#include "support/http_server.h"
#include "support/log_capture.h"
#include "support/sandbox.h"
#include "support/temp_folder.h"
#include "support/test_host.h"
#include "support/wait.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

/// What would end the process or wait on something outside it for real. Nothing else needs leaving out: sleeps move the
/// test host's clock, and every address that the walk gives is a loopback server's.
const std::set<std::string, std::less<>> kSkipped = {
    "Engine.Application.Quit",  // ends the process, by its purpose
};

/// The types are declared once in a process, as the game does: a second declaration would overload every method.
void WireOnce() {
    // A local static is initialised once, on the first call, so each test can call this without
    // knowing which of them runs first.
    static const bool wired = (App::WireModules(), true);
    (void)wired;
}

// The call under way, for the watchdog and for a crash report.
std::mutex g_markMutex;
std::string g_mark = "start";
// In milliseconds of Now. While it is still 0, the time since the last mark is the clock's whole
// reading, so a mark has to be set before the watchdog first looks, 200 ms after it starts.
std::atomic<std::int64_t> g_markTime{0};
std::int64_t g_calls = 0;
// A second copy of the label for ReportLastCall, which may run inside a signal handler: there,
// taking the mutex could wait for ever on a lock that the interrupted thread holds. A plain array
// can be read without one.
char g_lastMark[512] = "start";

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The walker calls this through Hostile.Mark before each call it makes, so that a crash or a hang
// is blamed on the call under way. Storing the time restarts the watchdog's count. A label longer
// than 511 characters is cut short in the copy for crash reports, though not in g_mark.
void Mark(const std::string& label) {
    {
        const std::lock_guard lock(g_markMutex);
        g_mark = label;
    }
    std::snprintf(g_lastMark, sizeof g_lastMark, "%s", label.c_str());
    g_markTime = Now();
    ++g_calls;
}

// Uses write, which is allowed in a signal handler, and not stdio, whose locks the interrupted
// code may be holding. AddressSanitizer also calls this before it ends the process. The literal's
// size is lowered by one to leave out its terminating zero.
void ReportLastCall() {
    const char prefix[] = "\nhostile scripts: the last call was ";
    (void)!write(STDERR_FILENO, prefix, sizeof prefix - 1);
    (void)!write(STDERR_FILENO, g_lastMark, strnlen(g_lastMark, sizeof g_lastMark));
    (void)!write(STDERR_FILENO, "\n", 1);
}

void OnFatalSignal(int signal) {
    ReportLastCall();
    // On Linux the main thread's id equals the process's, and the walk runs on the main thread, so
    // differing ids mean that the label may have nothing to do with the crash.
    const char elsewhere[] = "hostile scripts: the signal came on a thread other than the walk's\n";
    if (gettid() != getpid()) {
        (void)!write(STDERR_FILENO, elsewhere, sizeof elsewhere - 1);
    }
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
    // The handler was installed with SA_RESETHAND, so the default action is back in force by now.
    // The signal raised here ends the process with that signal's status, which a parent can tell
    // from an ordinary exit.
    std::raise(signal);
}

/// What the environment says of `name`, for runs that chase one fault: `HOSTILE_SCRIPTS_ONLY` walks only the classes
/// whose names start with it, and `HOSTILE_SCRIPTS_COLLECT`, "step" or "collect", drives the collector after each call,
/// or, as a number, is the collector's pause (the heap grows by that percentage before a cycle).
std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Ends the process when one call takes longer than this.
constexpr std::int64_t kMostMillisecondsPerCall = 20'000;

// Looks every 200 ms, on its own thread, at how long ago the last mark was set, so a hang is
// reported about 20 to 20.2 seconds after its call began. When the walk ends, the jthread's
// destructor asks the loop to stop and joins it, which can take one more sleep.
class Watchdog {
public:
    Watchdog()
        : m_thread([this](std::stop_token stop) {
              while (!stop.stop_requested()) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(200));
                  if (Now() - g_markTime > kMostMillisecondsPerCall) {
                      const std::lock_guard lock(g_markMutex);
                      std::fprintf(stderr, "\nhostile scripts: this call hangs: %s\n", g_mark.c_str());
                      // _Exit runs no destructors and no exit handlers, which could wait on
                      // whatever the hung thread holds. The status 3 sets a hang apart from a
                      // failed test, which gives 1.
                      std::_Exit(3);
                  }
              }
          }) {}

private:
    std::jthread m_thread;
};

/// How a parameter of each shape is filled when another one is the hostile one: with something that fits.
std::string Plausible(const Base::Shape& shape) {
    using Kind = Base::Shape::Kind;
    // Gives Lua source, not a value. The names text, wanted, obtain and classOf are globals of the
    // walker, looked up when the filler runs, so one description can give the server's address at
    // one time and an asset's path at another.
    switch (shape.kind) {
        case Kind::Bool:
            return "true";
        case Kind::Integer:
            return "1";
        case Kind::Float:
            return "0.5";
        case Kind::Text:
            return "text";
        case Kind::Enum: {
            const Base::TypeInfo& type = shape.type();
            return type.enumerators.empty() ? "0" : std::to_string(type.enumerators.front().second);
        }
        case Kind::Struct:
        case Kind::List:
        case Kind::Map:
            return "{}";
        case Kind::Object:
            return fmt::format("obtain('{}')", shape.type().name);
        case Kind::Type:
            // A parameter that asks for a class of a known kind gets that kind; one that takes any
            // class gets wanted, which obtain sets to the class it is trying to have from a
            // producer.
            return shape.type ? fmt::format("classOf('{}')", shape.type().name) : "classOf(wanted)";
        case Kind::Function:
            return "function() end";
        case Kind::Any:
            return "1";
    }
    return "nil";
}

/// One member as the walker in Lua sees it: `{kind, type, member, {parameter...}}`.
/// Lua functions that give a plausible value for each parameter.
std::string Fillers(const std::vector<const Base::Shape*>& parameters) {
    // For an integer and a text the result is: function() return 1 end, function() return text
    // end, with a comma at the end too, which Lua allows in a table. They are functions so that
    // values are made when the call is, from what the walker holds by then. A null shape is filled
    // with 1.
    std::string filled;
    for (const Base::Shape* parameter : parameters) {
        filled += fmt::format("function() return {} end, ", parameter ? Plausible(*parameter) : "1");
    }
    return filled;
}

// For a method without parameters the result is {'method', 'Some.Class', 'Member', {}}, then a
// comma and a line end, ready to stand in the table that walk is given. The names go between
// single quotes as they are, so they must not contain any. Doubled braces stand for single ones in
// a format string.
std::string Describe(std::string_view kind, const Base::TypeInfo& type, std::string_view member,
                     const std::vector<const Base::Shape*>& parameters) {
    const std::string filled = Fillers(parameters);
    return fmt::format("{{'{}', '{}', '{}', {{{}}}}},\n", kind, type.name, member, filled);
}

/// The class whose instances a member gives, directly or as the items of a list; null for any other kind of value.
const Base::TypeInfo* ObjectType(const Base::Shape* shape) {
    // Only one level of list is opened: a list of lists of objects gives null, as the walker takes
    // no more than the first item of a returned table.
    if (shape && shape->kind == Base::Shape::Kind::List) {
        shape = shape->element;
    }
    return shape && shape->kind == Base::Shape::Kind::Object && shape->type ? &shape->type() : nullptr;
}

/// For each class, the members of every type that give an instance of it, as the walker in Lua sees them:
/// `{static, owner, member, field, {parameter...}}`.
std::string DescribeProducers() {
    std::map<std::string, std::string> producers;
    const auto add = [&](const Base::Shape* result, bool isStatic, const Base::TypeInfo& owner,
                         const std::string& member, bool isField, const std::vector<const Base::Shape*>& parameters) {
        const Base::TypeInfo* given = ObjectType(result);
        // A skipped member is left out here too, since obtain calls the producers for real.
        if (given && !kSkipped.contains(owner.name + "." + member)) {
            producers[given->name] += fmt::format("{{{}, '{}', '{}', {}, {{{}}}}}, ", isStatic, owner.name, member,
                                                  isField, Fillers(parameters));
        }
    };
    for (const Base::TypeInfo* type : Base::Types().All()) {
        for (const auto* methods : {&type->statics, &type->methods}) {
            for (const auto& [name, method] : *methods) {
                for (const Base::Overload* overload : method.overloads) {
                    // Only the first result counts, because obtain looks at no other value that
                    // the call returns.
                    if (!overload->results.empty()) {
                        add(overload->results.front(), method.isStatic, *type, name, false, overload->parameters);
                    }
                }
            }
        }
        for (const Base::FieldInfo& field : type->fields) {
            // An event is no source of instances. Other fields are, with or without a setter, and
            // are read without parameters.
            if (!field.isEvent) {
                add(field.shape, field.isStatic, *type, field.name, true, {});
            }
        }
    }
    std::string described;
    for (const auto& [name, members] : producers) {
        // For a class with a static field that holds its one instance the line reads
        // ['Some.Class'] = {{true, 'Some.Class', 'Instance', true, {}}, }, in the order in which
        // obtain unpacks it. A bool is formatted as true or false, which Lua reads as such.
        described += fmt::format("['{}'] = {{{}}},\n", name, members);
    }
    return described;
}

/// The members that `type` declares itself; inherited ones are walked with their own type.
std::string DescribeMembers(const Base::TypeInfo& type) {
    // An overloaded member gets one entry for each overload. The walker calls the same name each
    // time, but fills the places that are not hostile to suit that overload's parameters.
    std::string members;
    for (const auto& [name, method] : type.statics) {
        if (kSkipped.contains(type.name + "." + name)) {
            continue;
        }
        for (const Base::Overload* overload : method.overloads) {
            members += Describe("static", type, name, overload->parameters);
        }
    }
    for (const auto& [name, method] : type.methods) {
        if (kSkipped.contains(type.name + "." + name)) {
            continue;
        }
        for (const Base::Overload* overload : method.overloads) {
            members += Describe("method", type, name, overload->parameters);
        }
    }
    for (const Base::FieldInfo& field : type.fields) {
        if (kSkipped.contains(type.name + "." + field.name)) {
            continue;
        }
        // The walker compares these kinds word for word, such as static-event or instance-setter.
        // It passes over a kind that it does not know without any message, so a change here needs
        // the same change there.
        const std::string_view where = field.isStatic ? "static" : "instance";
        if (field.isEvent) {
            members += Describe(fmt::format("{}-event", where), type, field.name, {});
        } else if (field.setter) {
            members += Describe(fmt::format("{}-setter", where), type, field.name, {field.shape});
        } else {
            members += Describe(fmt::format("{}-getter", where), type, field.name, {});
        }
    }
    return members;
}

// The walker. `obtain` finds an instance of a class: made anew, added to an object, or one that an earlier call gave.
constexpr std::string_view kWalker = R"lua(
url, port, assets = ...
-- What a parameter of text is given when another one is the hostile one: the loopback server's address, or an asset's
-- path while an instance is being made.
text = url
-- And a parameter of any class: the class of the instance being made.
wanted = 'Engine.SceneObject'
local mark, fits = Hostile.Mark, Hostile.Fits
local made, harvest, engineObjects = {}, {}, {}
local holders = {}
-- Hostile calls may destroy any object they are given, so a destroyed holder is made again.
function holder()
    if not (holders.live and Engine.Object.IsAlive(holders.live)) then holders.live = Engine.SceneObject("HostileHolder") end
    return holders.live
end
local destroyedObject = Engine.SceneObject("Destroyed")
local destroyedComponent = Engine.SceneObject("DestroyedHolder").transform
Engine.Object.Destroy(destroyedObject)
Engine.Object.Destroy(destroyedComponent.owner)

local function lookup(path)
    local found = _G
    for part in path:gmatch('[^.]+') do
        if type(found) ~= 'table' and type(found) ~= 'userdata' then return nil end
        local ok, inner = pcall(function() return found[part] end)
        if not ok then return nil end
        found = inner
    end
    return found
end
function classOf(name) return lookup(name) or Engine.SceneObject end

function keep(value)
    if type(value) == 'userdata' and #harvest < 20000 then harvest[#harvest + 1] = value end
end

local function unpackFilled(filled, i, n)
    if i > n then return end
    return filled[i](), unpackFilled(filled, i + 1, n)
end

local function usable(value)
    local ok, alive = pcall(Engine.Object.IsAlive, value)
    return not ok or alive
end

-- An asset is had by loading it from the installed bundle.
local function load(class)
    for _, path in ipairs(assets) do
        local ok, asset = pcall(function() return Ilvo.ResourceManager.Instance:LoadAsset(path, class) end)
        if ok and asset ~= nil then return asset end
    end
end

function obtain(name)
    local cached = made[name]
    if cached == false then return nil end
    if cached ~= nil then
        -- A call may have destroyed it: only the walk over destroyed objects wants it so.
        if keepDestroyed or usable(cached) then return cached end
    end
    made[name] = false
    for i = #harvest, 1, -1 do
        if fits(harvest[i], name) and usable(harvest[i]) then made[name] = harvest[i]; return harvest[i] end
    end
    local class = lookup(name)
    if class == nil then return nil end
    mark(name .. ' (made for the walk)')
    local ok, made1 = pcall(function() return class.New() end)
    for _, parameters in ipairs(constructors[name] or {}) do
        if ok and fits(made1, name) then break end
        ok, made1 = pcall(function() return class.New(unpackFilled(parameters, 1, #parameters)) end)
    end
    if not (ok and fits(made1, name)) then
        ok, made1 = pcall(function() return holder():AddComponent(class) end)
    end
    if ok and fits(made1, name) then
        made[name] = made1
        return made1
    end
    -- Or one that another member gives: a singleton's instance, what a manager loads, a session's sender.
    for _, producer in ipairs(producers[name] or {}) do
        local isStatic, ownerName, member, isField, parameters = unpack(producer)
        local owner = isStatic and lookup(ownerName) or (not isStatic and obtain(ownerName))
        for _, path in ipairs(owner ~= nil and (isField and {url} or {url, unpack(assets)}) or {}) do
            mark(name .. ' (from ' .. ownerName .. '.' .. member .. ' for the walk)')
            text, wanted = path, name
            local ok, given = pcall(function()
                local value = owner[member]
                if isField then return value end
                if isStatic then return value(unpackFilled(parameters, 1, #parameters)) end
                return value(owner, unpackFilled(parameters, 1, #parameters))
            end)
            text, wanted = url, 'Engine.SceneObject'
            if ok and type(given) == 'table' then given = given[1] end
            if ok and fits(given, name) and usable(given) then
                made[name] = given
                return given
            end
        end
    end
    -- Last, since loading a path as the wrong kind of asset spoils it for the right one.
    local loaded, asset = pcall(load, class)
    if loaded and fits(asset, name) then
        made[name] = asset
        return asset
    end
    -- An abstract class's methods are called on an instance of a class derived from it.
    for _, derivedName in ipairs(derived[name] or {}) do
        local instance = obtain(derivedName)
        if instance ~= nil then
            made[name] = instance
            return instance
        end
    end
    return nil
end

-- How hard the collector is driven between calls, so that finalisers run right after the call that dropped them; or,
-- for a number, how long it waits before each cycle, so that they run long after it.
local collect = Hostile.Collect()
if tonumber(collect) then
    collectgarbage('setpause', tonumber(collect))
    collect = ''
end

-- The values that no game would pass. Each is made anew for each call, so that a call cannot spoil it for the next.
local hostile = {
    {'nil', function() return nil end},
    {'false', function() return false end},
    {'NaN', function() return 0 / 0 end},
    {'inf', function() return math.huge end},
    {'-inf', function() return -math.huge end},
    {'2^63', function() return 2 ^ 63 end},
    {'-2^63', function() return -2 ^ 63 end},
    {'1e308', function() return 1e308 end},
    {'-1', function() return -1 end},
    {'0', function() return 0 end},
    {'0.5', function() return 0.5 end},
    {'2^31', function() return 2 ^ 31 end},
    {'""', function() return '' end},
    {'binary', function() return '\0\255\1\n..\\/%s%n' end},
    {'climbing path', function() return '../../../../../../../../../../hostile-escape/x' end},
    {'absolute path', function() return '/hostile-escape/x' end},
    {'long text', function() return string.rep('\255x', 40000) end},
    {'{}', function() return {} end},
    {'deep table', function() local t = {} for i = 1, 200 do t = {t, x = t} end return t end},
    {'cycle', function() local t = {} t[1] = t t.x = t return t end},
    -- A callback that C++ calls back also meets the collector, which may finalise what the call holds only from Lua.
    {'function', function() return function()
        if collect ~= '' then collectgarbage(collect, 1) end
        error('hostile callback')
    end end},
    {'coroutine', function() return coroutine.create(function() end) end},
    {'class', function() return Engine.SceneObject end},
    {'wrong object', function() return Engine.SceneObject('Decoy') end},
    {'destroyed object', function() return destroyedObject end},
    {'destroyed component', function() return destroyedComponent end},
    {'vector', function() return Engine.Vector3(1, 2, 3) end},
}

local function call(label, f, ...)
    mark(label)
    local results = {pcall(f, ...)}
    if collect ~= '' then collectgarbage(collect, 1) end
    if results[1] then
        for i = 2, #results do keep(results[i]) end
    elseif type(results[2]) ~= 'string' then
        error(label .. ': the error is a ' .. type(results[2]) .. ', not a message')
    end
end


-- With each hostile value in each place, and the others plausible; then with every place hostile at once.
local function calls(label, target, parameters, self, hasSelf)
    local n = #parameters
    local function invoke(args, count)
        if hasSelf then return target(self(), unpack(args, 1, count)) end
        return target(unpack(args, 1, count))
    end
    call(label .. '()', function() return invoke({}, 0) end)
    for _, bad in ipairs(hostile) do
        for at = 1, math.max(n, 1) do
            call(label .. ' with ' .. bad[1] .. ' at ' .. at, function()
                local args = {}
                for i = 1, math.max(n, 1) do args[i] = (i == at) and bad[2]() or (parameters[i] or bad[2])() end
                return invoke(args, math.max(n, 1))
            end)
        end
        call(label .. ' with ' .. bad[1] .. ' everywhere', function()
            local args = {}
            for i = 1, n + 1 do args[i] = bad[2]() end
            return invoke(args, n + 1)
        end)
    end
end

-- The classes whose instance methods could be called on no instance of their own.
unreached, reached = {}, {}
local selves = {}
for _, bad in ipairs(hostile) do selves[#selves + 1] = bad end

function walk(members)
    -- A class that could not be had earlier may be had now that more has been made and started.
    for name, instance in pairs(made) do
        if instance == false then made[name] = nil end
    end
    for _, member in ipairs(members) do
        local kind, typeName, name, parameters = member[1], member[2], member[3], member[4]
        local class = lookup(typeName)
        local label = typeName .. '.' .. name
        if class == nil then
            -- Not reachable by name from Lua: nothing to call.
        elseif kind == 'static' then
            local f = rawget(class, name) or (pcall(function() return class[name] end) and class[name])
            if type(f) == 'function' or type(f) == 'table' or type(f) == 'userdata' then
                calls(label, function(...) return class[name](...) end, parameters, nil, false)
            end
        elseif kind == 'method' then
            local instance = obtain(typeName)
            if instance == nil then unreached[typeName] = true else reached[typeName] = true end
            if instance ~= nil then
                calls(label, function(self, ...) return self[name](self, ...) end, parameters,
                    function() return instance end, true)
                if name:find('Connect') then
                    -- To the loopback server, which answers every connection as HTTP would.
                    call(label .. ' to the loopback server', function() return instance[name](instance, '127.0.0.1', port) end)
                end
            end
            for _, bad in ipairs(selves) do
                call(label .. ' on ' .. bad[1], function()
                    local method = instance and instance[name]
                    if method == nil then return end
                    return method(bad[2](), unpackFilled(parameters, 1, #parameters))
                end)
            end
        elseif kind == 'instance-setter' or kind == 'static-setter' then
            local owner = kind == 'static-setter' and class or obtain(typeName)
            if owner ~= nil then
                for _, bad in ipairs(hostile) do
                    call(label .. ' = ' .. bad[1], function() owner[name] = bad[2]() end)
                end
                call(label .. ' = plausible', function() owner[name] = parameters[1]() end)
            end
        elseif kind == 'instance-getter' or kind == 'static-getter' then
            local owner = kind == 'static-getter' and class or obtain(typeName)
            if owner ~= nil then
                call(label .. ' read', function() return owner[name] end)
                call(label .. ' = 1 (read-only)', function() owner[name] = 1 end)
            end
        elseif kind == 'instance-event' or kind == 'static-event' then
            local owner = kind == 'static-event' and class or obtain(typeName)
            if owner ~= nil then
                for _, bad in ipairs(hostile) do
                    call(label .. ':Add(' .. bad[1] .. ')', function() owner[name]:Add(bad[2]()) end)
                    call(label .. ':Remove(' .. bad[1] .. ')', function() owner[name]:Remove(bad[2]()) end)
                end
                call(label .. ':Add(raising listener)', function() owner[name]:Add(function() error('listener') end) end)
                call(label .. ':Clear', function() owner[name]:Clear() end)
                call(label .. ':Add(raising listener)', function() owner[name]:Add(function() error('listener') end) end)
            end
        end
    end
end

-- Every engine object that the walk made is destroyed, so that the next walk calls its methods on destroyed ones.
function destroyAll()
    for name, instance in pairs(made) do
        if instance and Engine.Object.IsAlive(instance) and instance ~= holders.live then
            pcall(Engine.Object.Destroy, instance)
        end
    end
end
)lua";

/// A tenth of a second of silence, as a sound asset.
std::string SilentWave() {
    constexpr std::uint32_t kRate = 8000;
    // A tenth of a second is 800 samples at this rate, and at 2 bytes each they make 1600 bytes of
    // sound.
    constexpr std::uint32_t kBytes = kRate / 10 * 2;
    std::string wave = "RIFF";
    // WAV numbers are little-endian. The lowest byte goes first, so 8000, which is 0x1F40, becomes
    // 40 1F 00 00 in four bytes, whatever the order of the machine.
    const auto add = [&wave](std::uint32_t value, int bytes) {
        for (int at = 0; at < bytes; ++at) {
            wave += static_cast<char>((value >> (8 * at)) & 0xFF);
        }
    };
    // The RIFF size counts what follows it: 36 more bytes of header and the sound, 1636 here, for
    // a file of 1644 bytes.
    add(36 + kBytes, 4);
    wave += "WAVEfmt ";
    // The format chunk holds 16 bytes: PCM, one channel, the rate, the bytes a second, the bytes
    // of one sample and its 16 bits. The byte rate and the 2 after it follow from the channels and
    // the bits, so these change together.
    add(16, 4);
    add(1, 2);
    add(1, 2);
    add(kRate, 4);
    add(kRate * 2, 4);
    add(2, 2);
    add(16, 2);
    wave += "data";
    add(kBytes, 4);
    wave.append(kBytes, '\0');
    return wave;
}

/// What loads assets and bundles is given these: a bundle of a text, a sound and the audio mixer.
std::vector<std::pair<std::string, std::string>> Assets() {
    // PackContent writes these paths and InstallContent returns them, so the walker asks for just
    // what was packed. The mixer has to lie at the path that the audio manager names.
    return {
        {Framework::Audio::AudioManager::kMixerPath, R"({"groups": [{"name": "Master", "groups": [{"name": "BGM"},
            {"name": "Effect"}, {"name": "UI"}, {"name": "Environmental"}, {"name": "Voice"}]}],
            "exposed": {"all": "Master.volume"}, "snapshots": {"soft": {"BGM.volume": -20}}})"},
        {"Assets/InBundle/Hostile/note.txt", "a text"},
        {"Assets/InBundle/Hostile/silence.wav", SilentWave()},
    };
}

/// Where the packed content lies in the scratch folder: the application, and what the loopback server serves.
constexpr std::string_view kContentFolder = "content";

// The source folder is deleted on return; what Pack wrote below scratch stays. The version written
// here is the one that InstallContent names when it asks for the update, so the two must change
// together.
Engine::PackResult PackContent(const std::string& scratch) {
    const Testing::TempFolder source;
    source.Write("app.json", R"({"version": "1.0.1"})");
    for (const auto& [path, bytes] : Assets()) {
        source.Write(path, bytes);
    }
    return Engine::Pack(source.Path(), Base::JoinPath(scratch, kContentFolder));
}

/// Installs the packed application and brings it up to date from the loopback server, as the launcher leaves it
/// before any script runs. Gives the assets' paths.
std::vector<std::string> InstallContent(const Testing::TestHost& host, const std::filesystem::path& scratch, int port) {
    std::filesystem::copy(scratch / kContentFolder / "app", host.folders.data,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    Ilvo::ResourceManager& manager = Ilvo::ResourceManager::Instance();
    manager.Init();
    // Empty until the callback runs, which tells an update that has not finished from one that
    // failed.
    std::optional<bool> updated;
    manager.UpdateRemoteManifestAsync(
        1, 0, 1, {fmt::format("http://127.0.0.1:{}", port)}, nullptr,
        [&updated](bool succeeded) { updated = succeeded; }, "1.0.1", {}, ".cmp",
        Ilvo::EResourceManifestUpdateMode::CheckFileName);
    // The files are fetched and checked on threads of the manager's, which report to the main one.
    EXPECT_TRUE(Testing::WaitUntil([&updated] {
        // Update runs on this thread what others have posted to it, and the step moves the game's
        // loop on. The wait has to do both itself, as no loop is running yet that would.
        SynchronizationContext::Instance().Update();
        Engine::StepFrame(0.05f);
        return updated.has_value();
    }));
    EXPECT_EQ(updated, true) << "the walk's content is not installed";
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : Assets()) {
        paths.push_back(path);
    }
    return paths;
}

/// Calls write files and connect wherever their arguments say, so the walk runs confined to its scratch folder and its
/// loopback server.
void Walk(const Testing::Sandbox& sandbox) {
    // On a stack of its own, so that an overflow is reported too; and with the unwinder loaded before it is needed.
    static char alternateStack[1 << 16];
    // The array is static because the handlers stay installed after Walk returns, and a later
    // signal would still run on it.
    const stack_t stack{.ss_sp = alternateStack, .ss_flags = 0, .ss_size = sizeof alternateStack};
    sigaltstack(&stack, nullptr);
    void* frame = nullptr;
    backtrace(&frame, 1);
    struct sigaction fatal {};
    fatal.sa_handler = &OnFatalSignal;
    // SA_ONSTACK moves the handler to the stack above. SA_RESETHAND puts back the default action
    // before the handler runs, so that a second signal of the same kind inside it, or the raise at
    // its end, ends the process.
    fatal.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (const int signal : {SIGSEGV, SIGBUS, SIGABRT}) {
        sigaction(signal, &fatal, nullptr);
    }
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer ends the process by itself when it finds an error, which need not pass
    // through the handler above, so it has to be told to name the call as well.
    __sanitizer_set_death_callback(&ReportLastCall);
#endif
    Testing::TestHost& host = Testing::TestHost::Install();
    host.SkipSleeps();
    const int port = sandbox.ports.front();
    const std::string url = fmt::format("http://127.0.0.1:{}/hostile", port);
    WireOnce();
    const std::vector<std::string> assets = InstallContent(host, sandbox.folder, port);
    // Added after the game's own types and before BindTypes, so that scripts see them. The walk
    // and the list of classes to make leave Hostile out, or it would call its own tools with
    // hostile values.
    Base::Types()
        .Namespace("Hostile")
        .Static("Mark", &Mark)
        .Static("Collect", [] { return Setting("HOSTILE_SCRIPTS_COLLECT"); })
        .Static("Fits", [](const Base::Value& value, const std::string& name) {
            // False for a class name that is not declared. A value fits as an object of the class
            // or of one derived from it, or when the type that it holds is that type or derives
            // from it.
            const Base::TypeInfo* type = Base::Types().Find(name);
            Base::Object* object = value.GetObject();
            const Base::TypeInfo* held = value.GetType();
            return type && ((object && type->IsInstance(object)) || (held && held->IsA(*type)));
        });
    Testing::LogCapture log;
    const Watchdog watchdog;
    Mark("binding");

    const auto lua = std::make_shared<Binding::LuaState>();
    lua->BindTypes();
    lua->Start();
    const auto driver = Engine::Create<Engine::SceneObject>("ScriptDriver", Engine::Scene::Persistent());
    driver->AddComponent<Binding::ScriptDriver>()->Drive(*lua);
    // The walker makes scene objects and calls Hostile.Collect as soon as it is loaded, so the
    // types must be bound and the state started before. The arguments become its globals url, port
    // and assets. The functions that it leaves as globals, such as obtain, walk and destroyAll,
    // are what the later chunks call.
    lua->Load(kWalker, "walker")->Call<void>(url, port, assets);
    std::string constructors;
    for (const Base::TypeInfo* type : Base::Types().All()) {
        // Lists the parameters of each overload of New. The walker's obtain first tries New
        // without arguments, then these in turn until one gives an instance that fits.
        if (const auto found = type->statics.find("New"); found != type->statics.end()) {
            constructors += fmt::format("['{}'] = {{", type->name);
            for (const Base::Overload* overload : found->second.overloads) {
                constructors += "{" + Fillers(overload->parameters) + "}, ";
            }
            constructors += "},\n";
        }
    }
    std::string derived;
    for (const Base::TypeInfo* type : Base::Types().All()) {
        std::string names;
        for (const Base::TypeInfo* other : Base::Types().All()) {
            if (other != type && other->kind == Base::TypeInfo::Kind::Class && other->IsA(*type)) {
                names += fmt::format("'{}', ", other->name);
            }
        }
        if (!names.empty()) {
            derived += fmt::format("['{}'] = {{{}}},\n", type->name, names);
        }
    }
    // Sets the globals that obtain reads, so it has to run before the first obtain. The call of
    // keep puts a transform among the harvested values, where obtain finds it without having to
    // make one.
    lua->DoString(
        fmt::format("constructors = {{\n{}}}\nderived = {{\n{}}}\nproducers = {{\n{}}}\nkeep(holder().transform)",
                    constructors, derived, DescribeProducers()),
        "constructors");

    std::vector<std::string> described;
    const std::string only = Setting("HOSTILE_SCRIPTS_ONLY");
    for (const Base::TypeInfo* type : Base::Types().All()) {
        if (type->name != "Hostile" && type->name.starts_with(only) &&
            (type->kind == Base::TypeInfo::Kind::Class || type->kind == Base::TypeInfo::Kind::Small)) {
            described.push_back(DescribeMembers(*type));
        }
    }
    // Each class is had once before any hostile call, which may well stop a manager that others need.
    std::string classes;
    // For each name, obtain looks at what it made before, then at values that earlier calls
    // returned, the newest first. Then it tries the constructors, adding a component to the
    // holder, the producers, loading an asset, and last the derived classes. It notes the name as
    // failed before trying, so that two classes that need each other end with nil and do not
    // recurse for ever. Each walk forgets such failures first and tries anew.
    for (const Base::TypeInfo* type : Base::Types().All()) {
        if (type->kind == Base::TypeInfo::Kind::Class && type->name != "Hostile") {
            classes += fmt::format("'{}', ", type->name);
        }
    }
    // The audio manager first, which loads the mixer, while nothing has yet asked for its path as anything else.
    lua->DoString(
        fmt::format("for _, name in ipairs({{'Framework.Audio.AudioManager', {}}}) do obtain(name) end", classes),
        "obtain");
    // The first pass uses living instances. Then destroyAll destroys the engine objects among
    // them, except the holder, and keepDestroyed makes obtain hand out the cached ones without
    // asking whether they are alive, so the second pass calls the same members on destroyed
    // objects.
    for (const bool destroyed : {false, true}) {
        for (const std::string& members : described) {
            // There are 27 hostile values. A static function of two parameters is called once with
            // nothing, then for each value with it in the first place, in the second, and
            // everywhere with one argument too many: 1 + 27 * 3 = 82 calls. A method that has an
            // instance gets at least 27 more, on a hostile self. Errors are caught and expected as
            // long as they are strings; one of another type ends the walk.
            lua->DoString(fmt::format("walk({{\n{}}})", members), "walk");
            // The frame runs what the calls left for later. With a mark of its own, a crash in it
            // is not blamed on the last call.
            Mark("a frame after the walk");
            Engine::StepFrame(0.05f);
            // Drops what the calls logged, so that the captured log does not grow over the whole
            // walk.
            log.Clear();
        }
        if (!destroyed) {
            lua->DoString("destroyAll() keepDestroyed = true");
            Engine::StepFrame(0.05f);
        }
    }
    Mark("done");
    // A class is listed as unreached only if neither pass had an instance of it. This is printed
    // and fails nothing. The names are sorted because pairs gives them in no fixed order, which
    // would make two runs hard to compare.
    lua->DoString(R"(
        local names = {}
        for name in pairs(unreached) do
            if not reached[name] then names[#names + 1] = name end
        end
        local count = 0
        for _ in pairs(reached) do count = count + 1 end
        print('hostile scripts: instance methods called on ' .. count .. ' classes')
        table.sort(names)
        print('hostile scripts: no instance of ' .. #names .. ' classes: ' .. table.concat(names, ' '))
    )");
    std::printf("hostile scripts: %lld calls\n", static_cast<long long>(g_calls));
}

/// Where the climbing and the absolute paths among the hostile values lead: nowhere that exists.
constexpr std::string_view kEscape = "/hostile-escape";

TEST(HostileScripts, EveryBoundMemberGivesErrorsOnly) {
    // The body runs twice: first outside, where it packs the content, starts the server and calls
    // RunInSandbox, and then inside the sandbox, where CurrentSandbox has a value and only the
    // walk is done.
    if (const std::optional<Testing::Sandbox> sandbox = Testing::CurrentSandbox()) {
        Walk(*sandbox);
        return;
    }
    const Testing::TempFolder scratch;
    WireOnce();
    Testing::HttpServer server;
    // The server stays with the outer run and has to live until RunInSandbox returns. Being
    // declared after scratch, it is destroyed before the folder that it serves.
    server.ServeFolder(PackContent(scratch.Path()).networkFolder);
    Testing::RunInSandbox({scratch.Path(), {server.Port()}}, std::chrono::minutes(8));
    // A skip inside a helper returns only from the helper, so the test has to look for it and
    // stop.
    if (IsSkipped()) {
        return;
    }
    EXPECT_FALSE(std::filesystem::exists(kEscape));
}

/// The walk relies on it: a call that climbs out of the scratch folder, or connects elsewhere, fails.
TEST(HostileScripts, TheSandboxKeepsWritesInItsFolderAndConnectionsOnItsPorts) {
    if (const std::optional<Testing::Sandbox> sandbox = Testing::CurrentSandbox()) {
        // File permissions do not hold back root, so the checks below are made as another user.
        EXPECT_NE(geteuid(), 0U);
        // A relative path has to land in the scratch folder, where the outer run reads it back.
        EXPECT_NO_THROW(Base::WriteBytes("inside", "kept"));
        const std::filesystem::path above = sandbox->folder.parent_path();
        EXPECT_THROW(Base::WriteBytes((above / "hostile-sandbox-escape").string(), "lost"), std::exception);
        EXPECT_THROW(std::filesystem::create_directory(kEscape), std::exception);
        const auto address = [](int port) {
            sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            return address;
        };
        const auto connects = [&](int port) {
            const Testing::Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
            const sockaddr_in to = address(port);
            return connect(socket.Get(), reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0;
        };
        // The listed port must work: a sandbox that refused every connection would pass the check
        // below as well.
        EXPECT_TRUE(connects(sandbox->ports.front()));
        // A server of its own, on a port that the sandbox does not know.
        const Testing::Descriptor listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        // Port 0 lets the system choose a free one. getsockname then fills in which, and ntohs
        // turns it back into the machine's byte order, which address expects.
        sockaddr_in any = address(0);
        socklen_t length = sizeof any;
        ASSERT_EQ(bind(listener.Get(), reinterpret_cast<const sockaddr*>(&any), sizeof any), 0);
        // Without a listener the connection would be refused anyway, and the check would prove
        // nothing about the sandbox.
        ASSERT_EQ(listen(listener.Get(), 1), 0);
        ASSERT_EQ(getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&any), &length), 0);
        EXPECT_FALSE(connects(ntohs(any.sin_port)));
        return;
    }
    const Testing::TempFolder scratch;
    const Testing::HttpServer allowed;
    Testing::RunInSandbox({scratch.Path(), {allowed.Port()}}, std::chrono::minutes(1));
    if (IsSkipped()) {
        return;
    }
    // The write made inside must have reached the real folder and not a private copy of it.
    EXPECT_EQ(scratch.Read("inside"), "kept");
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::path(scratch.Path()).parent_path() / "hostile-sandbox-escape"));
}

}  // namespace

namespace {

/// Scripts that nest without end: through coroutines, and through C++ that calls back into Lua.
TEST(HostileScripts, EndlessNestingIsALuaError) {
    Testing::TestHost::Install();
    WireOnce();
    const Testing::LogCapture log;
    const auto lua = std::make_shared<Binding::LuaState>();
    lua->BindTypes();
    lua->Start();

    // The script returns the message of the error that it caught itself; message is a part that
    // must occur in it.
    struct Case {
        const char* what;
        const char* script;
        const char* message;
    };
    // In these scripts select(2, pcall(...)) drops the success flag and leaves the error's
    // message. In the two cases with deep(150), each level of nesting goes through 150 nested
    // calls of gsub; its pattern matches the single letter once, so the callback runs once at each
    // depth.
    const Case cases[] = {
        {"coroutines that resume one another", R"(
            local function nest()
                local ok, message = coroutine.resume(coroutine.create(nest))
                error(message, 0)
            end
            return select(2, pcall(nest))
        )",
         "nested too deeply"},
        {"wrapped coroutines", R"(
            local function nest() return coroutine.wrap(nest)() end
            return select(2, pcall(nest))
        )",
         "nested too deeply"},
        {"an event whose listener raises it again", R"(
            local event
            event = PlatformManager.SDKEvent("echo", function(message) event:Dispatch(message) end)
            return tostring(select(2, pcall(event.Dispatch, event, "again")))
        )",
         "nested too deeply"},
        // Each level may go as deep again as Lua lets one go through library functions that call back, so the depths
        // multiply on the native stack.
        {"coroutines, each deep in callbacks of the library", R"(
            local nest
            local function deep(depth)
                if depth == 0 then return nest() end
                return (string.gsub('a', 'a', function() return deep(depth - 1) end))
            end
            nest = function() return coroutine.wrap(function() return deep(150) end)() end
            return tostring(select(2, pcall(nest)))
        )",
         "too deeply"},
        {"an event raised again deep in callbacks of the library", R"(
            local event
            local function deep(depth)
                if depth == 0 then return event:Dispatch("again") end
                return (string.gsub('a', 'a', function() return deep(depth - 1) end))
            end
            event = PlatformManager.SDKEvent("echo", function() deep(150) end)
            return tostring(select(2, pcall(event.Dispatch, event, "again")))
        )",
         "too deeply"},
        // A table that holds the one below it twice at each level stands for a document of 2^100 items.
        {"a table shared at every level, turned into JSON", R"(
            local t = {}
            for i = 1, 100 do t = {t, t} end
            return tostring(select(2, pcall(PlatformManager.Call, "report", t)))
        )",
         "more than"},
    };
    for (const Case& nesting : cases) {
        // One state serves all the cases, so each also shows that the one before it left the state
        // usable. DoString has to return normally here, as the scripts catch the error themselves.
        EXPECT_THAT(lua->DoString(nesting.script).AsText(), testing::HasSubstr(nesting.message)) << nesting.what;
    }
    // The state is whole afterwards.
    EXPECT_EQ(lua->DoString("return coroutine.wrap(function() return 7 end)()").AsInteger(), 7);
}

}  // namespace
