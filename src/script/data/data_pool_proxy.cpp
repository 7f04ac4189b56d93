/*
 * Fetches rows of the scripts' data tables by calling Lua functions, and hands them out as wrapped
 * tables. The proxy keeps one query object for each table name, and that object holds the three
 * functions it looked up and the rows found by id. Single rows come from this cache when they can,
 * while whole lists call the script every time. The table versions take another path: they come
 * from running small script files and are remembered outside the proxy, so Clear does not touch
 * them.
 */
#include "script/data/data_pool_proxy.h"

#include <fmt/format.h>

#include "engine/loop/application.h"
#include "script/host/lua_script_mgr.h"

using Base::Value;
using Binding::LuaState;
using Binding::LuaTable;
using Torvik::Lua::LuaScriptMgr;

namespace {

DataRows WrapRows(const std::shared_ptr<Binding::LuaFunction>& query) {
    DataRows rows;
    // A function that was not found and a script that returns nil both end in an empty list, so a
    // caller cannot tell them from a table without rows.
    if (const Value result = query ? query->CallWith({}) : Value(); !result.IsNil()) {
        const auto entries = result.AsMap();
        for (const auto& [id, row] : *entries) {
            rows.push_back(std::make_shared<DataVariableTable>(Base::Share(&Base::FromValue<LuaTable>(row))));
        }
    }
    return rows;
}

/// The versions of one run: an update may bring new tables before the game starts again in the same process.
Base::StringMap<std::string>& KnownVersions() {
    static Base::StringMap<std::string> versions;
    // The static flag makes the handler register only once, however often this is called. The
    // comma expression adds the handler, then yields true to initialise the flag.
    [[maybe_unused]] static const bool forgottenAtShutdown = (
        Engine::Application::OnShutDown() += [] { versions.clear(); }, true);
    return versions;
}

std::string VersionFrom(const std::string& file) {
    Base::StringMap<std::string>& versions = KnownVersions();
    if (const auto known = versions.find(file); known != versions.end()) {
        return known->second;
    }
    const Value version = LuaScriptMgr::Instance().DoFile(file);
    // A nil answer gives empty text but is not remembered, so the next call runs the file again.
    return version.IsNil() ? std::string() : versions[file] = version.ToString();
}

}  // namespace

DataVariableTableQuery::DataVariableTableQuery(const std::string& name) {
    if (const std::shared_ptr<LuaState> lua = LuaScriptMgr::GetMainState()) {
        const std::string path = "g_game.datapool." + name;
        m_query = lua->GetFunction(path);
        m_queryAll = lua->GetFunction(path + "_all");
        m_queryList = lua->GetFunction(path + "_list");
    }
}

std::shared_ptr<DataVariableTable> DataVariableTableQuery::Query(std::int32_t id, bool must) {
    if (!m_query) {
        return nullptr;
    }
    // The id alone is the cache key, so a row found earlier comes back without the script seeing
    // `must`.
    if (const auto cached = m_cache.find(id); cached != m_cache.end()) {
        return cached->second;
    }
    const Value result = m_query->CallWith(std::array<Value, 2>{id, must});
    auto* row = Base::Cast<LuaTable>(result.GetObject());
    // Only hits are stored. An id without a row asks the script again each time, and so can
    // succeed later.
    return row ? m_cache[id] = std::make_shared<DataVariableTable>(Base::Share(row)) : nullptr;
}

DataRows DataVariableTableQuery::QueryAll() const {
    return WrapRows(m_queryAll);
}

DataRows DataVariableTableQuery::QueryList() const {
    return WrapRows(m_queryList);
}

std::shared_ptr<DataVariableTableQuery> DataPoolProxy::GetDataQuery(std::string_view table) {
    if (const auto* known = m_querys.Find(table)) {
        return *known;
    }
    // The functions are looked up here, so ask for a table only once its script functions exist. A
    // later definition is not seen until Clear drops the query.
    return m_querys[table] = std::make_shared<DataVariableTableQuery>(std::string(table));
}

std::shared_ptr<DataVariableTable> DataPoolProxy::FindByKey(std::string_view table, std::int32_t id, bool /*must*/) {
    return GetDataQuery(table)->Query(id, false);
}

void DataPoolProxy::Dispose() {
    Singleton::Dispose();
    inited = false;
}

void DataPoolProxy::InitEditorData(bool force) {
    if (inited && !force) {
        return;
    }
    if (!LuaScriptMgr::IsValid()) {
        LuaScriptMgr::Instance().InitInEditor();
        LuaScriptMgr::Instance().PostInitInEditor();
    }
    const std::shared_ptr<LuaState> lua = LuaScriptMgr::GetMainState();
    // Queries hold functions of the scripts loaded before, so they must go before the files run
    // again. A query that a caller still holds keeps the old functions and rows.
    Clear();
    lua->DoFile("datapool_lua/datapool_init.lua");
    lua->DoString("g_game.datapool.init()");
    lua->DoString("g_game.datapool.reload()");
    // Set last, so that an exception in an earlier step lets the next call try again.
    inited = true;
}

std::string DataPoolProxy::GetTableVersion() const {
    return VersionFrom("datapool_lua/table_version.lua");
}

std::string DataPoolProxy::GetTableVersionCode() const {
    return VersionFrom("datapool_lua/table_version_code.lua");
}

std::string DataPoolProxy::GetTableVersionXml() const {
    return VersionFrom("datapool_lua/table_version_xml.lua");
}

std::string DataPoolProxy::GetTableVersionConfig() const {
    return VersionFrom("datapool_lua/table_version_config.lua");
}

std::string DataPoolProxy::GetMemoryStats() const {
    std::size_t total = 0;
    std::size_t most = 0;
    std::string_view fullest;
    for (const auto& [name, query] : m_querys) {
        // With 2 rows cached for one table and 5 for "actor", the total is 7 and the maximum
        // 5@actor. On a tie the first table met stays, and without cached rows the name is empty.
        total += query->CacheCount();
        if (query->CacheCount() > most) {
            most = query->CacheCount();
            fullest = name;
        }
    }
    return fmt::format("queries={}, cachedRows={}(max={}@{})", m_querys.size(), total, most, fullest);
}
