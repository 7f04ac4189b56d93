/*
 * Checks the native side of the script data tables: a pool that fetches rows from Lua functions
 * and caches them, and the row type that converts their fields. Lookups go from the pool through a
 * query for the table to a function in g_game.datapool, and the fake tables here log those calls
 * so that caching can be seen. Row tests build a row straight from a Lua table constructor. The
 * last test restarts the whole application to show which data lasts for a run and which for the
 * process.
 */
#include <gmock/gmock.h>

#include "engine/loop/application.h"
#include "script/data/data_pool_proxy.h"
#include "script/script_host.h"
#include "support/log_capture.h"

namespace {

using FixedPoint::FP;
using testing::HasSubstr;

// A table is served by up to three functions: its own name for one row, and the name with _list or
// _all for many. The row function notes "id:must" in calls, which shows when Lua was really asked.
constexpr std::string_view kDataPool = R"(
    calls = {}
    local actors = {{name = "knight"}, {name = "archer"}}
    g_game = {datapool = {
        actor = function(id, must)
            calls[#calls + 1] = id .. ":" .. tostring(must)
            return actors[id]
        end,
        actor_list = function() return actors end,
        actor_all = function() return {[40] = actors[2]} end,
    }}
)";

class DataTables : public testing::Test {
protected:
    // Takes the text of a Lua table constructor. Entries without a key are later read from C++ by
    // position, counted from zero.
    DataVariableTable Row(const std::string& fields) {
        return DataVariableTable(m_lua.Run<std::shared_ptr<Binding::LuaTable>>("return " + fields));
    }

    Testing::StartedScriptHost m_lua;
    DataPoolProxy& m_pool = DataPoolProxy::Instance();
};

TEST_F(DataTables, FoundRowsAreCachedUntilClearedAndMissingOnesAskedForAgain) {
    m_lua.Run(kDataPool);
    EXPECT_EQ(m_pool.GetMemoryStats(), "queries=0, cachedRows=0(max=0@)");

    const auto knight = m_pool.FindByKey("actor", 1, true);
    EXPECT_EQ(knight->GetString("name"), "knight");
    EXPECT_EQ(m_pool.FindByKey("actor", 1), knight);
    EXPECT_EQ(m_pool.FindByKey("actor", 9), nullptr);
    EXPECT_EQ(m_pool.GetDataQuery("actor")->Query(9, true), nullptr);
    // Row 1 was looked up twice but asked for once, while the missing row 9 was asked for both
    // times. The true given to Query arrives as must; the one given to FindByKey does not.
    EXPECT_EQ(m_lua.Run<std::string>("return table.concat(calls, ' ')"), "1:false 9:false 9:true");
    // The misses leave nothing behind, so one query with one row is all that is counted.
    EXPECT_EQ(m_pool.GetMemoryStats(), "queries=1, cachedRows=1(max=1@actor)");

    m_pool.Clear();
    // Lua hands back the same table as before, so a different row object proves that the cache was
    // emptied.
    EXPECT_NE(m_pool.FindByKey("actor", 1), knight);
    // The list counts from zero, so item 1 is the second actor.
    EXPECT_EQ(m_pool.GetDataList("actor").at(1)->GetString("name"), "archer");
    EXPECT_EQ(m_pool.GetDataAll("actor").size(), 1);
}

TEST_F(DataTables, AnUnknownTableIsLoggedOnceAndFindsNothing) {
    m_lua.Run(kDataPool);
    const Testing::LogCapture log;
    EXPECT_EQ(m_pool.FindByKey("dragon", 1), nullptr);
    EXPECT_TRUE(m_pool.GetDataList("dragon").empty());
    // The text is the list function's full name, so a message that names just
    // g_game.datapool.dragon would not match.
    EXPECT_EQ(log.Count("g_game.datapool.dragon_list"), 1);
}

TEST_F(DataTables, ARowFunctionMayClearThePoolThatCalledIt) {
    m_lua.Run(kDataPool);
    // The row function empties the pool while FindByKey is still waiting for its result. The
    // lookup must therefore not rely on the cached query outliving the call.
    m_lua.Run("g_game.datapool.actor = function(id) DataPoolProxy.Instance:Clear() return {id = id} end");
    EXPECT_EQ(m_pool.FindByKey("actor", 3)->GetInt("id"), 3);
}

TEST_F(DataTables, TextFieldsConvert) {
    const auto row = Row(R"({"7", "7.5", "6.5", "abc", "FALSE", "", "no", empty = "empty", ratio = "3:4", tenth = "0.1",
                             big = "18446744073709551615", at = {x = "1.5", y = "2", z = "-3"}, flat = {x = "1"}})");
    // Halves go to the even neighbour: "7.5" gives 8 and "6.5" gives 6. Text that is no number and
    // a position past the end both give 0.
    for (const auto& [index, expected] : {std::pair(0, 7), {1, 8}, {2, 6}, {3, 0}, {99, 0}}) {
        EXPECT_EQ(row.GetIntByString(index), expected) << index;
    }
    // Of these texts just "FALSE" is false, whatever its case; even the empty text and "no" count
    // as true. A position past the end is false.
    for (const auto& [index, expected] : {std::pair(4, false), {5, true}, {6, true}, {99, false}}) {
        EXPECT_EQ(row.GetBoolByString(index), expected) << index;
    }
    // The word "empty" itself stands for an empty text in the tables.
    EXPECT_EQ(row.GetStringCheckEmpty("empty"), "");
    EXPECT_EQ(row.GetUInt64ByString("big"), UINT64_MAX);
    // The value fits 64 bits but not 32, and the narrower reader gives 0 instead of cutting it
    // down.
    EXPECT_EQ(row.GetUIntByString("big"), 0);
    EXPECT_EQ(row.GetFPByFactorString("ratio"), FP::_0_75);
    // One tenth is 104857.6 in units of 1/1048576. This reader cuts the fraction off, and the next
    // one rounds to 104858.
    EXPECT_EQ(row.GetFpByString("tenth").rawValue, 104857);
    EXPECT_EQ(row.GetFPFloatByString("tenth").rawValue, 104858);
    // The flag decides whether y is kept: false gives 0 in its place, true below gives the 2 from
    // the row.
    EXPECT_EQ(row.GetFPVector3("at", false).ToString(), "(1.5, 0, -3)");
    EXPECT_EQ(row.GetVector3("at", true), glm::vec3(1.5, 2, -3));

    // A missing name throws, unlike a missing position, which gave 0 above.
    EXPECT_THROW((void)row.GetIntByString("missing"), Base::CastError);
    EXPECT_THROW((void)row.GetBoolByString("missing"), Base::CastError);
    // The table is there but has no y or z, which is a different error from having no table at
    // all.
    EXPECT_THROW((void)row.GetVector3("flat", false), std::invalid_argument);
    EXPECT_THROW((void)row.GetFPVector3("missing", true), Base::NullError);
}

TEST_F(DataTables, ScriptsReadRowsByNameAndPosition) {
    // Brackets count from one as in Lua while GetInt counts from zero, so row[1] and GetInt(0) are
    // both 10. The enumerator visits just the positional values and leaves out half. A missing
    // table comes back as an empty one, so scripts can walk it without a nil check.
    m_lua.Run(R"(
        local FP = FixedPoint.FP
        local row = DataVariableTable.New(setmetatable({10, 20, half = 0.5}, {__index = {inherited = 1}}))
        assert(row[1] == 10 and row:GetInt(0) == 10 and #row == 2)
        assert(row.inherited == 1 and row:Contains("inherited") and row:GetString("inherited") == nil)

        local found, value = row:TryGetFPFloat("half")
        assert(found and value == FP._0_50)
        found, value = row:TryGetFPInt("missing", FP._3)
        assert(not found and value == FP._3)

        local seen, each = {}, row:GetEnumerator()
        while each:MoveNext() do seen[#seen + 1] = each.Current end
        assert(table.concat(seen, " ") == "10 20")

        local absent = row:GetTable("missing")
        assert(absent:GetLength() == 0 and not absent:GetEnumerator():MoveNext())
    )");
    // A fraction in a numeric field is refused with the field's name, whereas the text readers
    // round.
    EXPECT_THAT(m_lua.ErrorOf("DataVariableTable.New({hp = 0.5}):GetInt('hp')"),
                HasSubstr("field 'hp': expected a 32-bit integer"));
}

TEST(DataTablesInTools, StartAStateAndLoadTheTablesOnceUnlessForced) {
    Testing::ScriptHost scripts;
    DataPoolProxy& pool = DataPoolProxy::Instance();
    // The script counts its own runs, so a second request in the same Lua state would answer v2.
    scripts.Write("datapool_lua.table_version.lua", "asked = (asked or 0) + 1 return 'v' .. asked");
    scripts.Write("datapool_lua.datapool_init.lua", R"(
        local function note(step) return function() steps = (steps or "") .. step end end
        g_game = {datapool = {init = note("i"), reload = note("r")}}
    )");

    pool.InitEditorData(false);
    pool.InitEditorData(false);
    pool.InitEditorData(true);
    // The first call runs init and reload, the second does nothing, and the forced one runs both
    // again.
    EXPECT_EQ(scripts.Run<std::string>("return steps"), "irir");
    EXPECT_EQ(pool.GetTableVersion(), "v1");
    pool.Dispose();
    EXPECT_FALSE(DataPoolProxy::Instance().inited);
    // Dispose clears inited but not the version; asking the script again would have given v2.
    EXPECT_EQ(DataPoolProxy::Instance().GetTableVersion(), "v1");

    // A start after an update, in the same process, reads the version of the tables that it has.
    Engine::Application::Shutdown();
    DataPoolProxy::Instance().InitEditorData(true);
    EXPECT_EQ(DataPoolProxy::Instance().GetTableVersion(), "v1") << "a new state counts from the start";
    scripts.Write("datapool_lua.table_version.lua", "return 'v2'");
    EXPECT_EQ(DataPoolProxy::Instance().GetTableVersion(), "v1") << "kept for the rest of the run";
    Engine::Application::Shutdown();
    DataPoolProxy::Instance().InitEditorData(true);
    EXPECT_EQ(DataPoolProxy::Instance().GetTableVersion(), "v2");
}

}  // namespace
