/*
 * Builds property tables in memory with `MakeTable` and checks how values are stored, recomputed,
 * bounded and reported. A write stores a value and marks the properties that depend on it; their
 * stored values stay old until an update recomputes them, taking what they need first.
 * Expressions, bounds and events refer to other properties by name, so a property may use one
 * declared after it. `MakeTable` leaves computed properties unevaluated, so a test has to update
 * them, or read them through an expression, before it relies on them.
 */
#include "binding/lua_state.h"
#include "engine/loop/application.h"
#include "support/allocation_counter.h"
#include "support/log_capture.h"
#include "tables.h"

namespace Gameplay::Battle::CC {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(PropertyTable, TheScriptsLogSwitchEndsWithTheRun) {
    CPropertyTable::logUpdateProperty = true;
    Engine::Application::Shutdown();
    EXPECT_FALSE(CPropertyTable::logUpdateProperty);
}

TEST(PropertyTable, AWriteDirtiesItsDependentsAndOnlyAnUpdateRecomputesThem) {
    const auto table = MakeTable({{"c", 0, "b*2"}, {"b", 0, "a+1"}, {"a", 1}, {"d", 0, "a"}, {"apart", 5}});
    int told = 0;
    table->onUpdatedDirtyProperties += [&told](CPropertyTable&) { ++told; };
    table->UpdateValues();

    const Testing::LogCapture log;
    CPropertyTable::logUpdateProperty = true;
    table->AddValueInt32("a", 3);
    // The switch is static and so shared by all tables; left on, it would make later tests log.
    CPropertyTable::logUpdateProperty = false;
    EXPECT_THAT(log.Messages(), ElementsAre("Property is dirty. Table: T. Property: a.", HasSubstr(": b."),
                                            HasSubstr(": c."), HasSubstr(": d.")));
    EXPECT_EQ(Describe(*table), "c=4 b=2 a=4 d=1 apart=5");

    // c needs b, so both are recomputed from a = 4: b is 5 and c is 10. d also depends on a but
    // was not asked for, so it keeps 1.
    table->UpdateValue("c");
    EXPECT_EQ(Describe(*table), "c=10 b=5 a=4 d=1 apart=5");
    table->UpdateValue("b");
    table->UpdateValues();
    table->UpdateValues();
    EXPECT_EQ(table->GetValueDouble("d"), 4);
    EXPECT_EQ(told, 3);
}

TEST(PropertyTable, BoundsAreNumbersOrPropertiesAndTheUpperOneWins) {
    const Testing::LogCapture log;
    // hp is cut to cap, which is computed first although it is declared later. For `crossed` the
    // minimum lifts 5 to 10 and the maximum then lowers it to 2. The bound #1#cap is looked up as
    // a plain name, fails and leaves 0.
    const auto table = MakeTable({{.name = "hp", .init = 500, .max = " cap "},
                                  {"cap", 0, "50*2"},
                                  {.name = "low", .init = -9, .min = "-1.5"},
                                  {.name = "crossed", .init = 5, .min = "10", .max = "2"},
                                  {.name = "lost", .init = 5, .max = "#1#cap"}});
    table->UpdateValues();
    EXPECT_EQ(Describe(*table), "hp=100 cap=100 low=-1.5 crossed=2 lost=0");
    EXPECT_THAT(log.Errors(), ElementsAre("Failed to get property from property table: T, key: #1#cap",
                                          StartsWith("Failed to get constraint value. Types do not match.")));
    EXPECT_THROW(MakeTable({{.name = "huge", .max = "99999999999999999999"}}), std::overflow_error);
}

TEST(PropertyTable, ACycleIsReportedOnceAndReadsTheStoredValue) {
    // A property met again during its own update gives its stored value. In the second case a asks
    // for b, b reads the stored a = 1 and becomes 10, and a becomes 11. The last case names a in
    // both bounds and still logs one error.
    const std::pair<std::vector<Declared>, const char*> cases[] = {
        {{{"a", 3, "a+a"}}, "a=6"},
        {{{"a", 1, "b+1"}, {"b", 0, "a*10"}}, "a=11 b=10"},
        {{{.name = "a", .init = 9, .max = "b"}, {.name = "b", .init = 4, .min = "a"}}, "a=9 b=9"},
        {{{.name = "a", .init = 2, .min = "a", .max = "a"}}, "a=2"}};
    for (const auto& [properties, expected] : cases) {
        const Testing::LogCapture log;
        const auto table = MakeTable(properties);
        table->UpdateValues();
        EXPECT_EQ(Describe(*table), expected);
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("depends on itself")));
        EXPECT_TRUE(table->dirtyProperties().empty());
    }
}

TEST(PropertyTable, AnEndlessChainDoesNotOverflowTheStack) {
    std::vector<Declared> chain{{"p0"}};
    for (int i = 1; i <= 5000; ++i) {
        chain.push_back({"p" + std::to_string(i), 0, "1+p" + std::to_string(i - 1)});
    }
    const auto table = MakeTable(chain);
    table->UpdateValues();
    EXPECT_EQ(table->GetValue("p5000"), 5000);

    const Testing::LogCapture log;
    table->SetValue("p0", FP::_1);
    EXPECT_EQ(table->dirtyProperties().size(), chain.size());
    // The update has to work down the dirty chain from its far end. At some depth it stops, logs
    // once and takes a stored value instead of going further.
    table->UpdateValue("p5000");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("using its stored value")));
}

TEST(PropertyTable, EventsRunInOrderFallBackOnTheStarAndClamp) {
    const auto attacker = MakeTable({{"atk", 0, "6*5"}});
    const auto table =
        MakeTable({{.name = "hp", .init = 50, .min = "0", .events = {{"hit", "hp-#1#atk"}, {"hit", "0"}}},
                   {.name = "seen", .events = {{"*", "hp"}}}});
    table->NotifyTableEvent("hit", *table, *attacker);
    EXPECT_EQ(Describe(*table), "hp=20 seen=20");
    // 20 - 30 is below the minimum, so hp becomes 0. Only hp is told, so seen keeps 20.
    table->NotifyTableEventToProperty("hp", "hit", *table, *attacker);
    EXPECT_EQ(Describe(*table), "hp=0 seen=20");
    EXPECT_EQ(table->GetProperty("seen")->GetEventExpression("hit"), "hp@");
    EXPECT_FALSE(table->GetProperty("seen")->decl().ContainsEventExpression("hit"));
}

TEST(PropertyTable, AnEventMayReadItsOwnDirtyProperty) {
    const auto table = MakeTable({{.name = "hp", .expression = "5*2", .events = {{"grow", "1+hp*2"}}}});
    // hp is still unevaluated, so reading it first gives 5*2 = 10, and the event stores 1+10*2 =
    // 21. The next update runs hp's own expression again and puts 10 over that result.
    table->NotifyTableEvent("grow");
    EXPECT_EQ(Describe(*table), "hp=21");
    table->UpdateValues();
    EXPECT_EQ(Describe(*table), "hp=10");
}

TEST(PropertyTable, AnEventWithTheWrongParametersFailsWithTheReason) {
    using Framework::Utils::NonEngine::ScopedTuple;
    const auto table = MakeTable({{.name = "hp", .init = 5, .events = {{"hit", "#1#hp"}}}});
    const Testing::LogCapture log;
    table->NotifyTableEvent("hit", *table);
    table->NotifyTableEvent("hit");
    // The temporary tuple lives until the end of the statement, long enough for the call. A null
    // and then a plain number stand where #1# needs a table.
    table->NotifyTableEvent("hit", &*ScopedTuple(1, Base::Value()));
    table->NotifyTableEvent("hit", &*ScopedTuple(1, 2));

    const std::string prefix = "Failed to get temp param table property. ";
    const auto failed = StartsWith("Run property hp");
    EXPECT_THAT(log.Errors(),
                ElementsAre(prefix + "Index is out of range.", failed, prefix + "Table params array is null.", failed,
                            prefix + "Table is null: 1 -> hp", failed, failed));
    EXPECT_EQ(Describe(*table), "hp=5");
}

TEST(PropertyTable, RevertingRestoresTheConfirmedValuesAndLeavesNothingDirty) {
    const auto table = MakeTable({{"a", 1}, {"b", 0, "a+1"}});
    table->UpdateValues();
    table->ConfirmInitState();
    table->SetValue("a", FP::_9);

    int told = 0;
    table->onUpdatedDirtyProperties += [&told](CPropertyTable&) { ++told; };
    table->RevertToInitState();
    table->UpdateValues();
    EXPECT_EQ(Describe(*table), "a=1 b=2");
    EXPECT_EQ(told, 1);
}

TEST(PropertyTable, AReplacedPropertyIsDetachedAndExpressionsSeeTheNewOne) {
    auto table = MakeTable({{"a", 1}, {"b", 0, "a+1"}});
    const auto old = table->GetProperty("a");
    // The table made here is gone by the end of the statement, so the property has none when it is
    // passed on.
    const auto replacement = MakeTable({{"a", 7}})->GetProperty("a");
    EXPECT_EQ(replacement->table(), nullptr);

    table->SetProperty("a", replacement);
    table->UpdateValues();
    EXPECT_EQ(Describe(*table), "a=7 b=8");
    EXPECT_EQ(old->table(), nullptr);
}

TEST(PropertyTable, RowsLoadByTypeAndDivisorUpToTheFirstBadField) {
    const auto lua = std::make_shared<Binding::LuaState>();
    const auto row = [&lua](const std::string& fields) {
        return DataVariableTable(
            Base::FromValue<std::shared_ptr<Binding::LuaTable>>(lua->DoString("return " + fields)));
    };
    // 7 is divided by 2 and gives 3.5, while the FP_F field ignores its divisor: 0.1 is only
    // rounded to the nearest 1/1048576. The unknown type gives 0 and an error, and `kept` has no
    // field in the row.
    const auto table = MakeTable({{.name = "whole", .type = "FP_I", .divisor = " 2 "},
                                  {.name = "real", .type = "FP_F", .divisor = "2.5"},
                                  {.name = "odd", .init = 3, .type = "text"},
                                  {"kept", 4}});
    const Testing::LogCapture log;
    table->LoadData(row("{whole = 7, real = 0.1, odd = 1, unknown = 1}"));
    EXPECT_EQ(Describe(*table), "whole=3.5 real=0.10000038 odd=0 kept=4");

    // Fields are taken in declaration order: whole becomes 3.5 + 0.25, then odd's table cannot be
    // cast and the loading ends. The first change stays, and `kept` is not reached.
    EXPECT_THROW(table->AddData(row("{whole = 0.25, odd = {}, kept = 1}")), Base::CastError);
    EXPECT_EQ(Describe(*table), "whole=3.75 real=0.10000038 odd=0 kept=4");
    EXPECT_THAT(log.Errors(),
                ElementsAre("valueType invalid! decName:odd, valueType:text",
                            "Exception occured when loading property table data. Table Name: T Property Name: odd"));
}

TEST(PropertyTable, WritingUpdatingAndNotifyingAllocateNothingOnceWarm) {
    const auto table = MakeTable({{"power", 0, "(a+b*1.5)*(1+c/100)-b"},
                                  {"a", 10},
                                  {.name = "b", .init = 4, .max = "a"},
                                  {.name = "c", .events = {{"boost", "c+#0#power"}}}});
    const auto round = [&table] {
        table->SetValue("a", FP::_20);
        table->NotifyTableEvent("boost", *table);
        table->UpdateValues();
    };
    // These rounds may still allocate while pools and caches fill, so they run before the counter
    // exists.
    round();
    round();
    const Testing::AllocationCounter allocations;
    for (int i = 0; i < 200; ++i) {
        round();
    }
    EXPECT_EQ(allocations.Count(), 0);
}

}  // namespace
}  // namespace Gameplay::Battle::CC
