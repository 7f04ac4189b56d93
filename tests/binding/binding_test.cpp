/*
 * Registers a small farm of C++ types and drives them from Lua, checking what crosses between the
 * two: values, errors, callbacks, object lifetimes and script files. `RegisterFarm` gives the
 * types their script names, and the fixture makes a new Lua state with them for each test. Scripts
 * run as a chunk named test, so expected messages carry "test:" and usually a line.
 * `Animal::alive` and `Animal::unwound` are static and outlive the state, so their values carry
 * over from one test to the next.
 */
#include <thread>

#include "binding/script_file_loader.h"
#include "engine/loop/frame_loop.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "support/temp_folder.h"

namespace Binding {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { Calm = 1, Angry = 2 };

struct Coins {
    std::int64_t count = 0;
};

struct Animal : Base::Object {
    // Derived animals are counted here as well, so 0 means that no animal of any kind is left.
    static inline int alive = 0;
    // A script also writes this through Farm.Dog, so a test has to compare the change and not the
    // value.
    static inline int unwound = 0;

    Animal() { ++alive; }
    ~Animal() override { --alive; }

    virtual std::string Speak() const { return "..."; }

    // The two references come back to Lua as further results after the bool. A script may leave
    // out the scale and then gets the 2 given at registration: 1.5 * 2 = 3.
    bool TryWeigh(int scale, float& weight, std::string& unit) const {
        weight = 1.5f * scale;
        unit = "kg";
        return true;
    }

    void Fail(const Base::Action<>& inner) {
        // A shared_ptr made with a deleter calls it even for a null pointer, so the count rises
        // whether `inner` throws or the line below does. That shows that destructors run when an
        // error passes through this frame.
        const std::shared_ptr<void> guard(nullptr, [](void*) { ++unwound; });
        if (inner) {
            inner();
        }
        throw std::runtime_error("out of hay");
    }

    std::int64_t id = 0;
    std::string name;
    Mood mood = Mood::Calm;
    std::map<std::string, std::vector<int>> meals;
    Base::Event<int> onFed;
};

struct Dog : Animal {
    std::string Speak() const override { return "woof"; }
};

struct Puppy final : Dog {};

// Registered as a method although it is a free function: the animal is the script's self. A
// negative amount throws before a listener hears of the meal.
void Feed(Animal& animal, int amount) {
    if (amount < 0) {
        throw std::invalid_argument("a meal cannot be negative");
    }
    animal.onFed(amount);
}

void RegisterFarm(Base::TypeRegistry& types) {
    types.Enum<Mood>("Farm.Animal.Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    types.Small<Coins>("Farm.Coins")
        .Constructor<std::int64_t>()
        .Field("count", &Coins::count)
        .Operator("+", [](Coins a, Coins b) { return Coins{a.count + b.count}; })
        .Operator("*", [](int k, Coins a) { return Coins{k * a.count}; })
        .Operator("unary-", [](Coins a) { return Coins{-a.count}; })
        .Operator("<", [](Coins a, Coins b) { return a.count < b.count; })
        .Method("ToString", [](const Coins& a) { return fmt::format("{}c", a.count); });
    // No constructor is registered, so scripts cannot create a plain Animal. Puppy has none
    // either, and Dog's is not passed on to it.
    types.Class<Animal>("Farm.Animal")
        .StaticField("unwound", &Animal::unwound)
        .Field("id", &Animal::id)
        .Field("name", &Animal::name)
        .Field("mood", &Animal::mood)
        .Field("meals", &Animal::meals)
        .Event("onFed", &Animal::onFed)
        .Method("Speak", &Animal::Speak)
        .Method("TryWeigh", &Animal::TryWeigh, {2})
        .Method("Fail", &Animal::Fail)
        .Method("Feed", &Feed)
        .Static("Same", [](std::shared_ptr<Animal> animal) { return animal; })
        .Static("Count", [](const std::vector<std::shared_ptr<Animal>>& herd) { return herd.size(); })
        .Static("Doubler", [] { return Base::Delegate<int(int)>([](int x) { return 2 * x; }); });
    types.Class<Dog, Animal>("Farm.Dog").Constructor<>();
    types.Class<Puppy, Dog>("Farm.Puppy");
}

class LuaBinding : public testing::Test {
protected:
    Testing::Lua lua{RegisterFarm};
};

TEST_F(LuaBinding, ClassesEnumerationsAndOperators) {
    // Writing unwound through Farm.Dog reaches the static of Animal. The coins add up as 2 * 3 + 1
    // = 7, with the table `{count = 1}` taken as Coins by the "+" operator.
    lua.Run(R"(
        local dog = Farm.Dog()
        assert(dog:Speak() == "woof" and Farm.Animal.Speak(dog) == "woof")
        assert(rawequal(Farm.Animal.Same(dog), dog))
        dog.mood = Farm.Animal.Mood.Angry
        assert(dog.mood == 2)
        Farm.Dog.unwound = 7
        assert(Farm.Animal.unwound == 7)
        local ok, weight, unit = dog:TryWeigh()
        assert(ok and weight == 3 and unit == "kg")
        dog.meals = {monday = {1, 2}}
        assert(dog.meals.monday[2] == 2)
        assert(Farm.Animal.Doubler()(21) == 42)

        local coins = 2 * Farm.Coins(3) + {count = 1}
        assert(coins == Farm.Coins.New(7) and -coins < coins and tostring(coins) == "7c")
        coins.count = 1
        assert(coins.count == 1)
    )");
}

TEST_F(LuaBinding, IntegersAndBytesLoseNothing) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the sum has to stay a 64-bit
    // integer to end in 995. The small 5 set later comes back as a plain number.
    const auto dog = lua.Run<std::shared_ptr<Dog>>(R"(
        dog = Farm.Dog()
        dog.id, dog.name = 9007199254740993LL, "a\0\255"
        dog.id = dog.id + 2
        assert(dog.name == "a\0\255" and not pcall(require, "ffi"))
        return dog
    )");
    EXPECT_EQ(dog->id, 9007199254740995);
    EXPECT_EQ(dog->name, std::string("a\0\xff", 3));
    dog->id = 5;
    EXPECT_EQ(lua.Run<std::string>("return type(dog.id)"), "number");
}

TEST_F(LuaBinding, MisuseIsAnErrorThatNamesThePlace) {
    lua.Run("dog = Farm.Dog(); gone = Engine.SceneObject('Gone'); under = gone.transform; gone:DestroyNow()");
    // Each error must hold both "test:1: " and the text given here. 2^40 is 1099511627776, which
    // does not fit the int parameter. Writing a missing member is an error, while reading one only
    // gives nil and a warning.
    const std::pair<const char*, const char*> cases[] = {
        {"dog:Feed('hay')", "Farm.Animal.Feed: argument 1: expected an integer, got text"},
        {"dog:Feed()", "Farm.Animal.Feed: expected 1 argument(s), got 0"},
        {"dog:Feed(1, 2)", "Farm.Animal.Feed: expected 1 argument(s), got 2"},
        {"dog:Feed(2^40)", "Farm.Animal.Feed: 1099511627776 is outside the range"},
        {"dog:Feed(-1)", "Farm.Animal.Feed: a meal cannot be negative"},
        {"dog.Feed(1)", "Farm.Animal.Feed: expected Farm.Animal as self"},
        {"dog.Feed(io.stdout, 1)", "Farm.Animal.Feed: expected Farm.Animal as self"},
        {"dog.Feed(Farm.Coins(1), 1)", "Farm.Animal.Feed: expected Farm.Animal, got Farm.Coins"},
        {"Farm.Animal.Same(nil)", "Farm.Animal.Same: argument 1: expected Farm.Animal, got nil"},
        {"dog.tail = 1", "Farm.Dog.tail: no member 'tail'"},
        {"dog.mood = 9", "Farm.Animal.Mood has no member '9'"},
        {"Farm.Animal()", "Farm.Animal.New: scripts cannot construct"},
        {"Farm.Puppy.New()", "Farm.Puppy.New: scripts cannot construct"},
        {"Farm.Animal.Count({dog, nil, dog})", "argument 1: expected a list of Farm.Animal, got one with nil"},
        {"local x = gone.name", "Engine.Object.name: expected Engine.Object, got a destroyed object"},
        {"Engine.SceneObject().transform:SetParent(under)",
         "SetParent: argument 1: expected Engine.Transform, got a d"},
        {"Engine.SceneObject():AddComponent('Nope')", "AddComponent: unknown class 'Nope'"},
        {"dog:Fail()", "Farm.Animal.Fail: out of hay"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_THAT(lua.ErrorOf(script), AllOf(HasSubstr("test:1: "), HasSubstr(message))) << script;
    }
    EXPECT_FALSE(lua.Run<bool>("return Engine.Object.IsAlive(gone)"));
}

TEST_F(LuaBinding, ErrorsCrossBothWaysAndRunDestructors) {
    const int unwoundBefore = Animal::unwound;
    EXPECT_THAT(lua.ErrorOf("Farm.Dog():Fail(function() error('inner') end)"), HasSubstr("inner"));
    EXPECT_EQ(Animal::unwound - unwoundBefore, 1);
    // f passes itself to `Fail`, so Lua and C++ keep calling each other until the binding refuses,
    // which has to happen before the C++ stack runs out.
    EXPECT_THAT(lua.ErrorOf("local function f() Farm.Dog():Fail(f) end f()"), HasSubstr("nested too deeply"));

    // The dogs are garbage by now, so a count above 0 would mean that an error path kept a
    // reference.
    lua.state->CollectGarbage();
    EXPECT_EQ(Animal::alive, 0);
}

TEST_F(LuaBinding, FinaliserThatFailsIsAScriptErrorWhereverTheCollectorRunsIt) {
    const auto globals = lua.state->Globals();
    const auto nothing = lua.Run<std::shared_ptr<LuaFunction>>("return function() end");
    // Each entry enters Lua in a way that allocates and so may start the collector: a call with a
    // string, a lookup, a new table and a loaded chunk. The finaliser's error must come out of it
    // as an exception.
    const std::function<void(int)> allocators[] = {
        [&](int i) { nothing->Call(std::to_string(i)); },
        [&](int i) { std::ignore = globals->Get(std::to_string(i)); },
        [&](int) { std::ignore = lua.state->NewTable(); },
        [&](int) { std::ignore = lua.state->Load("return", "empty"); },
    };
    for (const auto& allocate : allocators) {
        lua.Run("collectgarbage() getmetatable(newproxy(true)).__gc = function() error('last words') end");
        const auto churn = [&] {
            // The moment when the collector reaches the proxy is not fixed, so the loop goes on
            // until the throw ends it; the count is only an upper limit.
            for (int i = 0; i < 1'000'000; ++i) {
                allocate(i);
            }
        };
        EXPECT_THAT(churn, testing::ThrowsMessage<Base::ScriptError>(HasSubstr("last words")));
    }
}

TEST_F(LuaBinding, HierarchyGrowsNoDeeperThanItCanBeWalked) {
    // The chain grows at the top, and `root` moves on only after the parent is set. So after the
    // error it is still the top of a whole chain of 500, and cloning leaf under itself would add
    // level 501.
    lua.Run("leaf = Engine.SceneObject(); root = leaf");
    EXPECT_THAT(lua.ErrorOf(R"(for _ = 1, 1e6 do
            local above = Engine.SceneObject()
            root.transform.parent = above.transform
            root = above
        end)"),
                HasSubstr("deeper than 500 levels"));
    EXPECT_THAT(lua.ErrorOf("leaf:Clone(leaf.transform)"), HasSubstr("deeper than 500 levels"));
    lua.Run(R"(
        root.transform.position = {1, 2, 3}
        assert(leaf.transform.position.y == 2)
        assert(#root:Clone():GetComponents("Engine.Transform", "AllChildren") == 500)
        root:DestroyNow()
    )");
}

TEST_F(LuaBinding, FunctionsListenAndUnlistenAlsoFromCoroutines) {
    // `once` removes itself while the event is being raised, so the meal of 4 is not counted and
    // the sum stays 3.
    lua.Run(R"(
        local dog, eaten = Farm.Dog(), 0
        local function once(amount) eaten = eaten + amount; dog.onFed:Remove(once) end
        coroutine.wrap(function()
            dog.onFed:Add(once)
            dog:Feed(3)
            dog:Feed(4)
        end)()
        assert(eaten == 3)
    )");
}

TEST_F(LuaBinding, FrameHandlerThatFailsIsLoggedWithATracebackAndFramesGoOn) {
    Testing::LogCapture log;
    // The failing handler is added first, so `frames` reaching 2 shows that the next one still
    // runs in both frames. The failing one stays registered and is logged twice.
    lua.Run(R"(frames = 0
        Frame.onUpdate:Add(function() error("oops") end)
        Frame.onUpdate:Add(function(delta) frames = frames + 1 end))");
    Engine::StepFrame(0.1f);
    Engine::StepFrame(0.1f);

    EXPECT_EQ(lua.Run<int>("return frames"), 2);
    const auto logged = AllOf(HasSubstr("test:2: oops"), HasSubstr("stack traceback"));
    EXPECT_THAT(log.Errors(), ElementsAre(logged, logged));
}

TEST_F(LuaBinding, ReadingAMissingMemberGivesNilAndWarnsOnceWithTheNearestNames) {
    Testing::LogCapture log;
    // fontsize and nmae are read twice but warned about once. The missing global Hotfix gives no
    // warning, and zzzzzz has no name near enough to suggest.
    lua.Run(R"(local dog, text = Farm.Dog(), Engine.SceneObject("Label"):AddComponent(Engine.Ui.Text)
        assert(Engine.Ui.Buton == nil and text.fontsize == nil)
        assert(dog.nmae == nil and dog.nmae == nil and text.fontsize == nil)
        assert(Farm.Animal.Mood.calm == nil and Farm.Aminal == nil and dog.zzzzzz == nil)
        assert(Hotfix == nil and not (Hotfix and Hotfix.HotfixEntry.status)))");

    EXPECT_THAT(log.Messages(), ElementsAre("test:2: Engine.Ui has no member 'Buton' (did you mean Button?)",
                                            "test:2: Engine.Ui.Text has no member 'fontsize' (did you mean fontSize?)",
                                            "test:3: Farm.Dog has no member 'nmae' (did you mean name?)",
                                            "test:4: Farm.Animal.Mood has no member 'calm' (did you mean Calm?)",
                                            "test:4: Farm has no member 'Aminal' (did you mean Animal?)",
                                            "test:4: Farm.Dog has no member 'zzzzzz'"));

    // A restarted game's new state warns again.
    Testing::Lua restarted;
    restarted.Run("assert(Engine.Ui.Buton == nil)");
    EXPECT_EQ(log.Messages().back(), "test:1: Engine.Ui has no member 'Buton' (did you mean Button?)");
}

TEST_F(LuaBinding, ErrorInATailCallStillNamesTheScriptsFileAndLine) {
    Testing::LogCapture log;
    lua.Run(R"(local dog = Farm.Dog()
        Frame.onUpdate:Add(function()
            return dog:Fail()
        end)
        function Nested() return dog:Fail() end
        function Outer()
            return (Nested())
        end)");
    Engine::StepFrame(0.1f);

    // The handler's own frame is gone, so the line is where it begins.
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("test:2: Farm.Animal.Fail: out of hay")));
    // The nearest frame left is the caller's.
    EXPECT_THAT(lua.ErrorOf("Outer()"), HasSubstr("test:7: Farm.Animal.Fail: out of hay"));
    // Here the chunk itself ends in the tail call, so its name is left but no line.
    EXPECT_THAT(lua.ErrorOf("return Farm.Dog():Fail()"), HasSubstr("test: Farm.Animal.Fail: out of hay"));
}

TEST_F(LuaBinding, AMethodThatAPatchReplacesIsCalledAsItIsNow) {
    lua.Run("dog = Farm.Dog(); dog:Feed(1)");
    // The script has already called Feed, so a binding that held on to the old function would show
    // it here. The original is put back below in the same way, by `Retire` and then `Method`.
    Base::Types().Class<Animal>("Farm.Animal").Retire("Feed").Method("Feed", [](Animal&, std::string food) {
        return food;
    });
    EXPECT_EQ(lua.Run<std::string>("return dog:Feed('hay')"), "hay");
    EXPECT_THAT(lua.ErrorOf("dog:Feed(1)"), AllOf(HasSubstr("test:1: "), HasSubstr("Farm.Animal.Feed: argument 1")));
    Base::Types().Class<Animal>("Farm.Animal").Retire("Feed").Method("Feed", &Feed);
    EXPECT_NO_THROW(lua.Run("dog:Feed(1)"));
}

TEST_F(LuaBinding, ScriptMayCloseItsOwnState) {
    const auto dog = std::make_shared<Dog>();
    lua.Set("dog", dog);
    // The state closes while its own script runs and the event is being raised. The second
    // listener, `error`, is then not called, and the script still reaches its end and sets the
    // name.
    lua.Set("close", Base::Action<int>([&](int) { lua.state->Close(); }));
    const auto table = lua.state->NewTable();
    lua.Run("dog.onFed:Add(close) dog.onFed:Add(error) dog:Feed(1) dog.name = ('x'):rep(3)");

    EXPECT_EQ(dog->name, "xxx");
    EXPECT_EQ(dog.use_count(), 1);
    EXPECT_THROW(table->Set(1, 1), Base::NullError);
}

TEST_F(LuaBinding, OtherThreadsMayDropReferencesButNotCall) {
    auto function = lua.Run<std::shared_ptr<LuaFunction>>(R"(
        watch = setmetatable({}, {__mode = "v"})
        local kept = {}
        watch.kept = kept
        return function() return kept end)");
    // The function moves into the thread, so its last reference is dropped there. The weak table
    // shows whether the collection below, on the state's own thread, frees what the function kept.
    std::jthread([function = std::move(function)] { EXPECT_THROW(function->Call(), std::logic_error); }).join();

    lua.state->CollectGarbage();
    EXPECT_TRUE(lua.Run<bool>("return watch.kept == nil"));
}

TEST_F(LuaBinding, FilesAreFoundThroughTheSearchRootsInOrder) {
    const Testing::TempFolder folder;
    // This file starts with a UTF-8 byte order mark, which must not reach the Lua parser.
    folder.Write("b/ui/menu.lua", "\xEF\xBB\xBFreturn 'b'");
    folder.Write("c/ui/menu.lua", "return 'c'");
    // The second and third spellings come to the same root, so four calls leave three. /a holds no
    // file and b comes before c, so b's menu is found.
    for (const char* root : {"/a", "\\b/", "/b", "/c"}) {
        lua.state->AddSearchRoot(folder.Path() + root);
    }

    EXPECT_EQ(ScriptFileLoader::Current().SearchRoots().size(), 3U);
    EXPECT_EQ(lua.state->DoFile("ui/menu.lua").AsText(), "b");
    EXPECT_THAT([&] { lua.state->DoFile("none"); },
                testing::ThrowsMessage<Base::ScriptError>(HasSubstr("/a/none.lua")));
}

}  // namespace
}  // namespace Binding
