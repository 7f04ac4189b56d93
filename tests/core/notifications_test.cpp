#include "core/events/game_event_manager.h"
#include "core/notifications/noti_center.h"
#include "core_fixture.h"
#include "engine/loop/application.h"
#include "support/allocation_counter.h"

namespace {

using Engine::Vector2;
using Framework::Noti::INotification;
using Framework::Noti::NotiCenter;
using Framework::Noti::Notification;
using testing::ElementsAre;
using testing::HasSubstr;

using Notifications = CoreFixture;

TEST_F(Notifications, ListenersMayChangeTheListWhileItIsWalked) {
    struct Case {
        const char* whatADoes;
        const char* twoDispatches;
    };
    const Case cases[] = {
        {"", "ABC ABC"},
        {"remove(A)", "ABC BC"},
        {"remove(C)", "AB AB"},
        {"remove(B) remove(C)", "A A"},
        {"add(N)", "ABCN ABCN"},
        {"add(N) remove(N)", "ABC ABC"},
        {"remove(A) add(A)", "ABC BCA"},
        {"remove(B) add(B)", "ACB ACB"},
        {"remove(A) add(N) send()", "ABCNBCN BCN"},
        {"remove(A) local function chain() local f f = function() N() remove(f) chain() end add(f) end chain()",
         "ABCN BCNN"},
    };
    const char* buses[] = {
        "local bus = Framework.Noti.NotiCenter.New() local function on(f, ...) bus[f](bus, 'key', ...) end",
        "local key = {} local function on(f, ...) Tools.NotiDispatcher[f](key, ...) end",
    };
    for (const char* bus : buses) {
        for (const Case& test : cases) {
            const std::string script = fmt::format(R"({}
                local function add(f) on("AddListener", f) end
                local function remove(f) on("RemoveListener", f) end
                local function send() on("Dispatch") end
                local calls = ""
                local function listener(name) return function() calls = calls .. name end end
                local B, C, N = listener "B", listener "C", listener "N"
                local function A() calls = calls .. "A" {} end
                add(A) add(B) add(A) add(C)
                send() calls = calls .. " " send()
                return calls)",
                                                   bus, test.whatADoes);
            EXPECT_EQ(lua.Run<std::string>(script), test.twoDispatches) << test.whatADoes;
        }
    }
}

TEST_F(Notifications, ADispatchOutlivesAListenerThatLetsGoOfTheCenter) {
    auto center = std::make_shared<NotiCenter>();
    std::string calls;
    center->AddListener("bye", [&](INotification&) {
        calls += "A";
        if (calls.size() == 1) {
            center->Dispatch("bye");
            center.reset();
        }
    });
    center->AddListener("bye", [&](INotification&) { calls += "B"; });
    center->Dispatch("bye", 1);
    EXPECT_EQ(calls, "AABB");
    EXPECT_EQ(center, nullptr);
}

TEST_F(Notifications, EachNameReachesItsOwnListenersWhateverCameBefore) {
    NotiCenter center;
    std::string heard;
    const auto listen = [&](std::string name) {
        center.AddListener(name, [&heard, name](INotification& noti) { heard += name + noti.Get<std::string>(0); });
    };
    listen("a");
    listen("b");
    for (const char* name : {"a", "a", "b", "none", "a", "c"}) {
        center.Dispatch(name, std::string("."));
    }
    listen("c");
    center.Dispatch("c", std::string("!"));
    center.Dispatch("a", std::string("!"));
    EXPECT_EQ(heard, "a.a.b.a.c!a!");
}

TEST_F(Notifications, APooledRecordComesBackEmptyUnlessAListenerFailed) {
    using Touch = Notification<int, Vector2>;
    NotiCenter center;
    const auto pooled = Touch::Create("unheard", 3, {1, 2}, true);
    const auto unpooled = Touch::Create("unheard", 3, {1, 2}, false);
    center.Dispatch(unpooled);
    center.Dispatch(pooled);
    pooled->Release();
    EXPECT_EQ(unpooled->data1(), 3);
    EXPECT_EQ(pooled->name(), "");
    EXPECT_EQ(pooled->data2(), Vector2(0, 0));
    EXPECT_EQ(Touch::Create("fails", 0, {}, true), pooled);

    center.AddListener("fails", [](INotification&) { throw std::runtime_error("failed"); });
    center.AddListener("fails", [](INotification&) { ADD_FAILURE(); });
    EXPECT_THROW(center.Dispatch(pooled), std::runtime_error);
    EXPECT_NE(Touch::Create("", 0, {}, true), pooled);

    EXPECT_THROW(center.AddListener("name", nullptr), Base::NullError);
    EXPECT_THROW(center.Dispatch(std::shared_ptr<INotification>()), Base::NullError);
}

TEST_F(Notifications, AWarmDispatchAllocatesNothing) {
    int sum = 0;
    NotiCenter::AddStaticListener("SCREEN_TOUCH_DOWN_IGNORE_UI", [&](INotification& noti) { sum += noti.Get<int>(0); });
    const auto touch = [] { NotiCenter::DispatchStatic("SCREEN_TOUCH_DOWN_IGNORE_UI", 2, Vector2(1, 1)); };
    touch();
    const Testing::AllocationCounter allocations;
    for (int i = 0; i < 1000; ++i) {
        touch();
    }
    EXPECT_EQ(allocations.Count(), 0U);
    EXPECT_EQ(sum, 2002);
}

TEST_F(Notifications, TheProxyReachesItsCenterOnceBoundAndTheGlobalTableAlways) {
    const auto heard = lua.Run<std::vector<std::string>>(R"(
        local Noti, FP = Framework.Noti, FixedPoint.FP
        local heard = {}
        local function listener(table)
            return function(n) heard[#heard + 1] = ("%s %s %s"):format(table, tostring(n.data1), tostring(n.data2)) end
        end
        local proxy, own = Noti.NotiCenterProxy.New(), listener "own"
        proxy:AddListener("n", listener "lost")
        proxy:AddStaticListener("n", listener "global")
        proxy:Dispatch_Int_2("n", 0, 0)
        proxy:DispatchStatic_Float_2("n", 0.5, 2)

        proxy:Init(Noti.NotiCenter.New())
        proxy:AddListener("n", own)
        proxy:Dispatch_String_2("n", "a", "b")
        proxy:Dispatch_FP_4("n", FP.Parse("1.5"), FP.Parse("2.25"), FP.Parse("0"), FP.Parse("0"))
        proxy:Dispatch(Noti.Notification.Create("n", true, nil, 3, 4, 5, 6, 7, 8, true))
        local kept = Noti.Notification.Create("unheard", false)
        proxy:Dispatch(kept)
        assert(kept.name == "unheard" and not pcall(Noti.Notification.Create, "n", "no flag"))
        proxy:RemoveListener("n", own)
        proxy:Dispatch_Int_2("n", 0, 0)
        return heard
    )");
    EXPECT_THAT(heard,
                ElementsAre("global 0.5 2", "own a b", testing::MatchesRegex("own 1.50* 2.250*"), "own true nil"));
}

TEST_F(Notifications, TheKeyedDispatcherCarriesOneValueOrAListUnderAnyKey) {
    lua.Run(R"(
        local bus, got = Tools.NotiDispatcher
        bus.AddListener(7, function(n) got = n end)
        bus.Dispatch("7", "another key")
        assert(got == nil)
        bus.Dispatch(7, "one")
        local first = got
        bus.Dispatch(7, "a", "b", "c")
        assert(first.notiData == "one" and #got.notiData == 3 and got.notiData[3] == "c")
        bus.Dispatch(Tools.Notification.Create(7))
        assert(got.notiType == 7 and got.notiData == nil)
    )");
    EXPECT_THAT(lua.ErrorOf("Tools.NotiDispatcher.Dispatch(nil, 1)"), HasSubstr("key is nil"));
}

struct GameEvents : CoreFixture {
    void InstallScriptSide() {
        lua.Run(R"(
            local manager, handlers = GameEventManager.Instance, {}
            manager:RegisterHandlerEvent(function(name, handler) handlers[handler] = name end)
            manager:RegisterRemoveHandlerEvent(function(name, handler) handlers[handler] = nil end)
            manager:RegisterSendHandlerEvent(function(name, arguments)
                assert(name ~= "bad", "the script failed")
                if name == "relay" then manager:SendEvent("count", {arguments[1]}) end
                for handler, wanted in pairs(handlers) do
                    if wanted == name then manager:RunGameEventHandler(handler, arguments) end
                end
            end)
        )");
    }

    GameEventManager& manager = GameEventManager::Instance();
    std::vector<std::int64_t> counts;
    GameEventHandler counter = [this](const Base::Value::List& values) { counts.push_back(values.at(0).AsInteger()); };
};

TEST_F(GameEvents, ATickDeliversWhatWasQueuedBeforeItPastFailures) {
    manager.SendEvent("count", {0});
    manager.Tick();
    InstallScriptSide();
    manager.RegisterEvent("count", counter);
    EXPECT_FALSE(manager.RegisterEvent("count", nullptr));

    manager.SendEvent("relay", {4});
    manager.SendEvent("count", {2});
    manager.SendEvent("bad");
    manager.SendEvent(std::nullopt);
    manager.SendEvent("count", {3});
    manager.SendEventImmediately("count", {1});
    manager.Tick();
    EXPECT_THAT(counts, ElementsAre(1, 2, 3));
    manager.Tick();
    manager.RemoveEvent("count", counter);
    manager.SendEventImmediately("count", {5});
    EXPECT_THAT(counts, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("handler is null"), HasSubstr("the script failed")));
    EXPECT_EQ(log.Count("find no eventKey"), 1);
}

TEST_F(GameEvents, TheNextRunHearsNothingOfThisOne) {
    std::vector<std::string> heard;
    manager.RegisterSendHandlerEvent(
        [&](const std::string& name, const GameEventManager::Arguments&) { heard.push_back(name); });
    manager.SendEvent("left over");
    Engine::Application::Shutdown();
    manager.SendEventImmediately("after");
    manager.SendEvent("next run");
    manager.RegisterSendHandlerEvent(
        [&](const std::string& name, const GameEventManager::Arguments&) { heard.push_back("new " + name); });
    manager.Tick();
    EXPECT_THAT(heard, ElementsAre("new next run"));
}

TEST_F(GameEvents, NoneIsLostOrReorderedWhileAWorkerSends) {
    InstallScriptSide();
    manager.RegisterEvent("count", counter);
    const std::jthread worker([this] {
        for (int i = 0; i < 1000; ++i) {
            manager.SendEvent("count", {i});
        }
    });
    while (counts.empty() || counts.back() != 999) {
        manager.Tick();
    }
    EXPECT_EQ(counts.size(), 1000U);
    EXPECT_TRUE(std::ranges::is_sorted(counts));
}

}  // namespace
