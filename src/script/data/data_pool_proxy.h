#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/ordered_map.h"
#include "binding/lua_state.h"
#include "core/singletons/singleton.h"
#include "script/data/data_variable_table.h"

using DataRows = std::vector<std::shared_ptr<DataVariableTable>>;

/// Calls the functions that the scripts provide for one data table: `g_game.datapool.NAME(id, must)`, `NAME_all()` and
/// `NAME_list()`. They are looked up once, on construction; one that is missing then is logged, and finds nothing.
class DataVariableTableQuery final : public Base::Object {
public:
    explicit DataVariableTableQuery(const std::string& name);

    /// Null when there is no such row. A row that was found is kept, even if the scripts reload their tables.
    [[nodiscard]] std::shared_ptr<DataVariableTable> Query(std::int32_t id, bool must);
    /// These call the script and wrap every row anew, so hold on to the result.
    [[nodiscard]] DataRows QueryAll() const;
    [[nodiscard]] DataRows QueryList() const;

    [[nodiscard]] std::size_t CacheCount() const { return m_cache.size(); }

private:
    std::shared_ptr<Binding::LuaFunction> m_query;
    std::shared_ptr<Binding::LuaFunction> m_queryAll;
    std::shared_ptr<Binding::LuaFunction> m_queryList;
    std::unordered_map<std::int32_t, std::shared_ptr<DataVariableTable>> m_cache;
};

/// The way from native code to the data tables that the scripts hold. Main thread only.
class DataPoolProxy final : public Framework::Utils::NonEngine::Singleton<DataPoolProxy> {
public:
    using Queries = Base::OrderedMap<std::string, std::shared_ptr<DataVariableTableQuery>>;

    [[nodiscard]] std::shared_ptr<DataVariableTableQuery> GetDataQuery(std::string_view table);
    /// Null when there is no such row. The script is never told that it `must` have one.
    [[nodiscard]] std::shared_ptr<DataVariableTable> FindByKey(std::string_view table, std::int32_t id,
                                                               bool must = false);
    [[nodiscard]] DataRows GetDataAll(std::string_view table) { return GetDataQuery(table)->QueryAll(); }
    [[nodiscard]] DataRows GetDataList(std::string_view table) { return GetDataQuery(table)->QueryList(); }

    /// Forgets every query and its rows.
    void Clear() { m_querys.clear(); }
    void Dispose() override;

    /// Loads the tables for a tool that runs without the game's start-up; only once, unless `force` is set.
    void InitEditorData(bool force);

    /// Each runs a script file when it is first asked, and gives that answer for the rest of the process.
    [[nodiscard]] std::string GetTableVersion() const;
    [[nodiscard]] std::string GetTableVersionCode() const;
    [[nodiscard]] std::string GetTableVersionXml() const;
    [[nodiscard]] std::string GetTableVersionConfig() const;

    /// "queries=2, cachedRows=7(max=5@actor)".
    [[nodiscard]] std::string GetMemoryStats() const;
    [[nodiscard]] const Queries& dicQuery() const { return m_querys; }

    bool inited = false;

private:
    Queries m_querys;
};
