/*
 * Describes the data-row, query, proxy and constant classes to the type registry, so that scripts
 * can use them under the names given here. Most entries point straight at the C++ member. Two
 * adapters bridge what scripts express differently: one turns a Lua value into a row key, the
 * other turns an output parameter with a fallback into extra arguments and results. The registered
 * names are what scripts write, so renaming one breaks its callers even though the C++ still
 * compiles.
 */
#include "script/data/data_types.h"

#include "base/type_registry.h"
#include "script/data/data_pool_proxy.h"
#include "script/data/gp_consts.h"

// Lets a script pass either a field name or a position wherever a method takes a row key. The
// specialisation has to stand before the registrations that use it, since a template may not be
// specialised after it was instantiated.
template <>
struct Base::Converter<DataVariableTable::Key> {
    static constexpr Shape kShape{};

    static DataVariableTable::Key From(const Value& value) {
        using Key = DataVariableTable::Key;
        // Text stays a name even when it looks like a number, so "1" is not position 1. Anything
        // else must convert to a 32-bit integer, which Key counts from 0: a script's 0 becomes Lua
        // key 1.
        return value.GetKind() == Value::Kind::Text ? Key(value.AsText()) : Key(FromValue<std::int32_t>(value));
    }
};

namespace {

using FixedPoint::FP;
using Row = DataVariableTable;

/// A script passes the value to keep when the field is missing, and gets the outcome as a second result.
auto WithFallback(bool (Row::*tryGet)(const Row::Key&, FP&) const) {
    // The member pointer is captured by value, because the returned lambda outlives this call.
    return [tryGet](const Row& row, const Row::Key& key, std::optional<FP> fallback, FP& value) {
        // Has to come before the read, which leaves `value` alone when the field is missing. With
        // fallback 5, a missing field gives false and 5, while a field holding 3 gives true and 3.
        // Without a fallback the second result is 0.
        value = fallback.value_or(FP::_0);
        return (row.*tryGet)(key, value);
    };
}

void RegisterRow(Base::TypeRegistry& types) {
    using Enumerator = Row::DataVariableTableEnumerator;
    // "[]" takes the Lua key as it is, but the named getters take a position from 0, so row[1] and
    // GetInt(0) look at the same entry. GetFpByString accepts only a name, since its parameter is
    // text and not a Key. The constructor takes a nullable table because a row without one is a
    // legal state with length 0.
    types.Class<Row>("DataVariableTable")
        .Doc("One row of a data table, as native code reads it.")
        .Constructor<Base::Nullable<Binding::LuaTable>>()
        .Method("[]", &Row::operator[])
        .Method("#", &Row::GetLength)
        .Method("Contains", &Row::Contains)
        .Method("GetLength", &Row::GetLength)
        .Method("GetEnumerator", &Row::GetEnumerator)
        .Method("GetInt", &Row::GetInt)
        .Method("GetFloat", &Row::GetFloat)
        .Method("GetDouble", &Row::GetDouble)
        .Method("GetString", &Row::GetString)
        .Method("GetStringCheckEmpty", &Row::GetStringCheckEmpty)
        .Method("GetTable", &Row::GetTable)
        .Method("GetFPInt", &Row::GetFPInt)
        .Method("GetFPFloat", &Row::GetFPFloat)
        .Method("GetIntByString", &Row::GetIntByString)
        .Method("GetUIntByString", &Row::GetUIntByString)
        .Method("GetInt64ByString", &Row::GetInt64ByString)
        .Method("GetUInt64ByString", &Row::GetUInt64ByString)
        .Method("GetFloatByString", &Row::GetFloatByString)
        .Method("GetBoolByString", &Row::GetBoolByString)
        .Method("GetFPIntByString", &Row::GetFPIntByString)
        .Method("GetFPFloatByString", &Row::GetFPFloatByString)
        .Method("GetFpByString", &Row::GetFpByString)
        .Method("GetFPByFactorString", &Row::GetFPByFactorString)
        .Method("GetFPVector3", &Row::GetFPVector3)
        .Method("GetVector3", &Row::GetVector3)
        .Method("TryGetFPInt", WithFallback(&Row::TryGetFPInt))
        .Method("TryGetFPFloat", WithFallback(&Row::TryGetFPFloat));
    // MoveNext must be called before Current is first read, and again after Reset, because both a
    // new walk and a reset one stand before the first value.
    types.Class<Enumerator>("DataVariableTable.DataVariableTableEnumerator")
        .Doc("Walks the values of a data row.")
        .ReadOnly("Current", &Enumerator::Current)
        .Method("MoveNext", &Enumerator::MoveNext)
        .Method("Reset", &Enumerator::Reset);
    // No constructor is registered, as the interface is abstract.
    types.Class<IDataPoolElement>("IDataPoolElement")
        .Doc("Something that fills itself from a data row.")
        .Method("LoadData", &IDataPoolElement::LoadData)
        .Method("FormatData", &IDataPoolElement::FormatData);
}

void RegisterConstants(Base::TypeRegistry& types) {
    using Gameplay::GP_Consts;
    // The step and the entry scene are fixed and go in as constants. The other scene names are
    // callables that consult the table "global_scene", so they are registered as properties.
    // MAIN_CITY_SCENE_NAME, for example, looks up id 1 and falls back to "interface02_MainCity",
    // whereas Get_SCENE_NAME(1) has no fallback and may give nothing.
    types.Class<GP_Consts>("Gameplay.GP_Consts")
        .Doc("The logic step, and the names of the game's scenes.")
        .Constant("FIXED_LOGIC_INTERVAL", GP_Consts::FIXED_LOGIC_INTERVAL)
        .Constant("FIXED_LOGIC_INTERVAL_32", GP_Consts::FIXED_LOGIC_INTERVAL_32)
        .Constant("ENTRY_SCENE_NAME", GP_Consts::ENTRY_SCENE_NAME)
        .Static("Get_SCENE_NAME", &GP_Consts::Get_SCENE_NAME)
        .StaticProperty("MAIN_CITY_SCENE_NAME", GP_Consts::MAIN_CITY_SCENE_NAME)
        .StaticProperty("CHARACTER_SCENE_NAME", GP_Consts::CHARACTER_SCENE_NAME)
        .StaticProperty("TABLE_SCENE_NAME", GP_Consts::TABLE_SCENE_NAME)
        .StaticProperty("ARENA_SCENE_NAME", GP_Consts::ARENA_SCENE_NAME)
        .StaticProperty("CARD_SCENE_NAME", GP_Consts::CARD_SCENE_NAME)
        .StaticProperty("ENTRUST_BOUNTY_SCENE_NAME", GP_Consts::ENTRUST_BOUNTY_SCENE_NAME)
        .StaticProperty("DUNGEONS_ENTRY_SCENE_NAME", GP_Consts::DUNGEONS_ENTRY_SCENE_NAME)
        .StaticProperty("DUNGEONS_TOWER_SCENE_NAME", GP_Consts::DUNGEONS_TOWER_SCENE_NAME)
        .StaticProperty("TRIAL_SCENE_NAME", GP_Consts::TRIAL_SCENE_NAME)
        .StaticProperty("MAIN_STAGE_SCENE_NAME", GP_Consts::MAIN_STAGE_SCENE_NAME)
        .StaticProperty("TABLE_EVENT_SCENE_NAME", GP_Consts::TABLE_EVENT_SCENE_NAME)
        .StaticProperty("PLAYERCARD_SCENE_NAME", GP_Consts::PLAYERCARD_SCENE_NAME)
        .StaticProperty("EQUIP_DETAIL_SCENE_NAME", GP_Consts::EQUIP_DETAIL_SCENE_NAME)
        .StaticProperty("NEW_WORLD_SCENE_NAME", GP_Consts::NEW_WORLD_SCENE_NAME);
}

}  // namespace

void RegisterDataTableTypes(Base::TypeRegistry& types) {
    RegisterRow(types);
    RegisterConstants(types);
    // Query's {false} is the default for `must`. Here the flag does reach the script, unlike with
    // FindByKey below. A query that a script constructs itself is separate from the proxy's and
    // has its own row cache.
    types.Class<DataVariableTableQuery>("DataVariableTableQuery")
        .Doc("Calls the scripts' functions for one data table.")
        .Constructor<const std::string&>()
        .ReadOnly("CacheCount", &DataVariableTableQuery::CacheCount)
        .Method("Query", &DataVariableTableQuery::Query, {false})
        .Method("QueryAll", &DataVariableTableQuery::QueryAll)
        .Method("QueryList", &DataVariableTableQuery::QueryList);
    // `inited` can be written: setting it to false makes the next InitEditorData load the tables
    // again without `force`. Rows obtained through GetDataQuery land in the same cache that
    // FindByKey uses and GetMemoryStats counts.
    types.Class<DataPoolProxy>("DataPoolProxy")
        .Doc("The way from native code to the data tables that the scripts hold.")
        .StaticProperty("Instance", &DataPoolProxy::Instance)
        .Property("inited", &DataPoolProxy::inited)
        .ReadOnly("dicQuery", &DataPoolProxy::dicQuery)
        .Method("FindByKey", &DataPoolProxy::FindByKey, {false})
        .Method("InitEditorData", &DataPoolProxy::InitEditorData, {false})
        .Method("GetDataQuery", &DataPoolProxy::GetDataQuery)
        .Method("GetDataAll", &DataPoolProxy::GetDataAll)
        .Method("GetDataList", &DataPoolProxy::GetDataList)
        .Method("Clear", &DataPoolProxy::Clear)
        .Method("Dispose", &DataPoolProxy::Dispose)
        .Method("GetTableVersion", &DataPoolProxy::GetTableVersion)
        .Method("GetTableVersionCode", &DataPoolProxy::GetTableVersionCode)
        .Method("GetTableVersionXml", &DataPoolProxy::GetTableVersionXml)
        .Method("GetTableVersionConfig", &DataPoolProxy::GetTableVersionConfig)
        .Method("GetMemoryStats", &DataPoolProxy::GetMemoryStats);
}
