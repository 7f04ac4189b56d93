/*
 * Makes the framework's classes, functions and constants known to a type registry, under the names
 * that scripts use. The one entry point first describes the namespaces, then runs the registrars
 * declared in the header, then the five in the anonymous namespace. Each of those opens a class on
 * the registry and chains calls that pair a script name with a C++ member. The registry is the
 * only state they share, and it is handed on by reference.
 */
#include "core/core_types.h"

#include "base/type_registry.h"
#include "core/dispatch/expansion_pack_main_thread_task.h"
#include "core/dispatch/synchronization_context.h"
#include "core/events/game_event_manager.h"
#include "core/pools/tuple.h"
#include "core/singletons/runtime.h"
#include "core/states/script_state.h"
#include "core/timers/timer_mod.h"

namespace Framework {
namespace {

using Base::Select;
using Base::TypeRegistry;
using Base::Value;
using Utils::NonEngine::ITuple;

// `Post` and `RunAsync` are overloaded, so a plain pointer to them would be ambiguous. `Select`
// names the signature that is meant, and both overloads are then registered under one script name.
void RegisterDispatch(TypeRegistry& types) {
    types.Class<Ilvo::Runtime, Engine::Component>("Ilvo.Runtime")
        .Doc("The component of the persistent object that carries the component singletons.")
        .StaticProperty("Instance", &Ilvo::Runtime::Instance)
        .StaticProperty("isValid", &Ilvo::Runtime::isValid);

    using Context = SynchronizationContext;
    // `Instance` is a static property, while the posting functions are methods, so a script
    // fetches the object first and then calls on it.
    types.Class<Context>("SynchronizationContext")
        .Doc("Posts work to the main thread, from any thread.")
        .StaticProperty("Instance", &Context::Instance)
        .Method("Post", Select<void(Base::Action<>)>(&Context::Post))
        .Method("Post", Select<void(Base::Action<const Value&>, Value)>(&Context::Post))
        .Method("PostNext", &Context::PostNext)
        .Method("Send", &Context::Send)
        .Method("Update", &Context::Update);

    using Runner = ExpansionPackMainThreadTask;
    // Everything bound here is static, so a script needs no component in hand. Only the queueing
    // calls are offered, not `RunUntilFinish`, which blocks its caller.
    types.Class<Runner, Engine::Component>("ExpansionPackMainThreadTask")
        .Doc("Runs work from other threads, and tasks, on the main thread for the expansion packs.")
        .Static("Init", &Runner::Init)
        .Static("IsMainThread", &Runner::IsMainThread)
        .Static("RunAsync", Select<void(Base::Action<>)>(&Runner::RunAsync))
        .Static("RunAsync", Select<void(Engine::Task)>(&Runner::RunAsync));
}

/// A script's tuple holds `Value`s.
template <std::size_t... Position>
void AddTupleOfSize(Base::TypeBuilder<ITuple>& tuple, std::index_sequence<Position...>) {
    // The positions run from 0 to `kSize - 1`, so the length of the pack is the size of the tuple
    // that this step adds.
    constexpr int kSize = sizeof...(Position);
    // Script names count from one and `Item` from zero: at size 3 this adds `t3`, which reads
    // `Item(2)`.
    tuple.ReadOnly("t" + std::to_string(kSize), [](const ITuple& self) { return self.Item(kSize - 1); });
    // The condition `Position < kSize` holds for every position. It is there to expand the pack
    // into `kSize` copies of `Value`, so size 3 gives `CTuple<Value, Value, Value>::Create`. The
    // eight sizes all register under the one name `Create`.
    tuple.Static("Create", &Utils::NonEngine::CTuple < std::conditional_t<Position<kSize, Value, void>...>::Create);
    // Has to be `if constexpr`: with a plain `if` the compiler would instantiate size 9, 10 and so
    // on without end. The last step is size 8.
    if constexpr (kSize < 8) {
        AddTupleOfSize(tuple, std::make_index_sequence<kSize + 1>());
    }
}

// The properties `t1` to `t8` go on the shared base `ITuple`, not on a class for each size. A
// script can therefore name `t5` on a tuple of two, and it is `Item(4)` that decides what happens
// then.
void RegisterTuples(TypeRegistry& types) {
    // Kept in a variable because `AddTupleOfSize` takes the builder by reference and goes on
    // adding to it.
    auto tuple = types.Class<ITuple>("Framework.Utils.NonEngine.CTuple")
                     .Doc("A group of one to eight values, borrowed from a pool and closed by its last holder.");
    // `Item` is bound twice, by its name and as `[]`, so both forms follow the same zero-based
    // index.
    tuple.ReadOnly("length", &ITuple::length)
        .ReadOnly("isValid", &ITuple::isValid)
        .Method("Item", &ITuple::Item)
        .Method("[]", &ITuple::Item)
        .Method("Close", &ITuple::Close)
        .Method("Dispose", &ITuple::Dispose);
    // Starts with the single position 0, that is with size 1, and the function calls itself for
    // the larger sizes. There is no `Create` for an empty tuple.
    AddTupleOfSize(tuple, std::make_index_sequence<1>());
}

// Stands in for `StateMachine::AddState` on the script side. A script passes its table, and the
// C++ state around it is made here, so scripts never construct a `ScriptState` themselves. The
// machine comes first because the function is registered as a method.
void AddScriptState(SM::StateMachine& machine, std::shared_ptr<Binding::LuaTable> table) {
    machine.AddState(std::make_shared<SM::ScriptState>(machine, std::move(table)));
}

// The base `State` carries `Name`, and `ScriptState` names it as its base and adds only the table.
void RegisterStates(TypeRegistry& types) {
    using SM::State;
    using SM::StateMachine;
    types.Class<State>("Framework.SM.State")
        .Doc("One named state of a state machine; the base of states.")
        .ReadOnly("Name", &State::Name);
    types.Class<SM::ScriptState, State>("Framework.SM.ScriptState")
        .Doc("A state of a state machine written in Lua.")
        .ReadOnly("table", &SM::ScriptState::Table);

    // A pointer to a member function carries no default arguments, so the values for arguments
    // that may be left out are listed in braces. `ChangeState` has three of them, and their order
    // must follow its parameters.
    types.Class<StateMachine>("Framework.SM.StateMachine")
        .Doc("Named states, of which at most one is current and gets the ticks.")
        .Constructor<const Value&>({nullptr})
        .ReadOnly("owner", &StateMachine::owner)
        .ReadOnly("currState", &StateMachine::currState)
        .ReadOnly("currStateName", &StateMachine::currStateName)
        .Method("AddState", &AddScriptState)
        .Method("RemoveState", &StateMachine::RemoveState)
        .Method("ChangeState", &StateMachine::ChangeState, {nullptr, true, nullptr})
        .Method("Update", &StateMachine::Update)
        .Method("FixedTick", &StateMachine::FixedTick)
        .Method("LateUpdate", &StateMachine::LateUpdate)
        .Method("Dispose", &StateMachine::Dispose);
}

void RegisterTimers(TypeRegistry& types) {
    using Asset::TimerMod;
    // The braced defaults differ between functions that look alike: `SetTimeout` has three and
    // `SetTimeoutScaled` two. A change to a parameter list in `TimerMod` has to be repeated here.
    // `ClearAllAction` and `Update` are methods and need the instance, unlike the static calls
    // above them.
    types.Class<TimerMod>("Framework.Asset.TimerMod")
        .Doc("The scripts' timers, which move only when the scripts call Update each frame.")
        .StaticProperty("Instance", &TimerMod::Instance)
        .StaticField("Pause", &TimerMod::Pause)
        .Static("SetTimeout", &TimerMod::SetTimeout, {false, true, false})
        .Static("SetTimeoutScaled", &TimerMod::SetTimeoutScaled, {false, true})
        .Static("SetTimeInterval", &TimerMod::SetTimeInterval, {true})
        .Static("SetTimeIntervalScaled", &TimerMod::SetTimeIntervalScaled, {true})
        .Static("HasAction", &TimerMod::HasAction)
        .Static("RemoveTimeaction", &TimerMod::RemoveTimeaction)
        .Static("ClearAllCanPaused", &TimerMod::ClearAllCanPaused)
        .Static("GetDoubleTimer", &TimerMod::GetDoubleTimer)
        .Method("ClearAllAction", &TimerMod::ClearAllAction)
        .Method("Update", &TimerMod::Update);
}

void RegisterGameEvents(TypeRegistry& types) {
    using Manager = GameEventManager;
    // An empty list rather than nil, so a handler gets a list even when the sender gave no
    // arguments.
    const Value none(Value::List{});
    // The four `Register...Handler...` methods are how the scripts install the callbacks on which
    // `RegisterEvent`, `RemoveEvent` and the sending calls depend. `RunGameEventHandler` has no
    // default argument in C++ but gets one here.
    types.Class<Manager>("GameEventManager")
        .Doc("Routes the game's events by name to the handlers that scripts and C++ register.")
        .StaticProperty("Instance", &Manager::Instance)
        .Method("RegisterHandlerEvent", &Manager::RegisterHandlerEvent)
        .Method("RegisterSendHandlerEvent", &Manager::RegisterSendHandlerEvent)
        .Method("RegisterRemoveHandlerEvent", &Manager::RegisterRemoveHandlerEvent)
        .Method("RegisterRemoveHandlerEventAll", &Manager::RegisterRemoveHandlerEventAll)
        .Method("ClearAllCallback", &Manager::ClearAllCallback)
        .Method("RegisterEvent", &Manager::RegisterEvent)
        .Method("RemoveEvent", &Manager::RemoveEvent)
        .Method("RemoveEventAll", &Manager::RemoveEventAll)
        .Method("Clear", &Manager::Clear)
        .Method("SendEvent", &Manager::SendEvent, {none})
        .Method("SendEventImmediately", &Manager::SendEventImmediately, {none})
        .Method("Tick", &Manager::Tick)
        .Method("RunGameEventHandler", &Manager::RunGameEventHandler, {none});

    // Takes the values from the C++ constants, so the two sides cannot drift apart in spelling.
    types.Namespace("Gameplay.GP_Notis")
        .Doc("The names of the game's state notifications.")
        .Constant("GAME_ENTER_STATE", Gameplay::GP_Notis::GAME_ENTER_STATE)
        .Constant("GAME_EXIT_STATE", Gameplay::GP_Notis::GAME_EXIT_STATE);
}

}  // namespace

// A new group of types needs its registrar called from here, or scripts will not see it.
void RegisterCoreTypes(TypeRegistry& types) {
    types.Describe(
        "Framework",
        "The game framework: assets, files, logging, notifications, state machines, scenes, sound and effects.");
    types.Describe("Framework.Asset", "Loading assets and data files.");
    types.Describe("Framework.Log", "Logging for framework code and scripts.");
    types.Describe("Framework.Noti", "Notifications: publish and subscribe by name.");
    types.Describe("Framework.SM", "State machines.");
    types.Describe("Framework.Utils", "Helpers for the framework.");
    types.Describe("Framework.Utils.NonEngine", "Helpers that need no engine: tuples and arithmetic.");
    types.Describe("Gameplay", "The game: its object, settings, pools, preferences and battle.");
    types.Describe("Tools", "Tools for the game: a second notification bus, asset records and stored curves.");
    Detail::RegisterSettingsTypes(types);
    Detail::RegisterLoggingTypes(types);
    Detail::RegisterNotificationTypes(types);
    Detail::RegisterFileTypes(types);
    Detail::RegisterMathsTypes(types);
    Detail::RegisterXmlTypes(types);
    Detail::RegisterUtilityTypes(types);
    RegisterDispatch(types);
    RegisterTuples(types);
    RegisterStates(types);
    RegisterTimers(types);
    RegisterGameEvents(types);
}

}  // namespace Framework
