/*
 * Registers the tokens, operands, declarations, properties and tables of battle expressions with a
 * TypeRegistry, under names that scripts use. RegisterBattleTypes runs one helper for each group,
 * and each helper chains calls on a builder that ties a script name to a C++ member. Most entries
 * are plain member pointers; the few wrappers are for calls whose script form differs from the C++
 * one, chiefly events. For those, WithParameters turns loose script arguments into the single
 * tuple pointer that a table expects, and calls back with it before it returns. Nothing here keeps
 * state of its own.
 */
#include "battle/battle_types.h"

#include "base/type_registry.h"
#include "battle/expression/operand.h"
#include "battle/tables/global_environment.h"
#include "battle/tables/table_declaration.h"

namespace Gameplay::Battle {
namespace {

using namespace CC;
using Base::Select;
using Base::TypeRegistry;
using Base::Value;
using ITuple = CPropertyTable::ITuple;

// Gives the full script name, so "IToken" becomes "Gameplay.Battle.CC.IToken". The prefix has to
// stay equal to the namespace that RegisterBattleTypes describes, or that description would belong
// to a namespace without these types.
std::string Named(std::string_view type) {
    return "Gameplay.Battle.CC." + std::string(type);
}

void RegisterTokens(TypeRegistry& types) {
    types.Enum<TOKEN_TYPE>(Named("TOKEN_TYPE"), {{"OPERAND", TOKEN_TYPE::OPERAND}, {"OPERATOR", TOKEN_TYPE::OPERATOR}})
        .Doc("Whether a token is an operand or an operator.");
    types.Enum<OPERAND_TYPE>(Named("OPERAND_TYPE"), {{"FP", OPERAND_TYPE::FP}, {"FIELD", OPERAND_TYPE::FIELD}})
        .Doc("Whether an operand is a number or a property.");
    using enum OPERATOR_TYPE;
    types
        .Enum<OPERATOR_TYPE>(Named("OPERATOR_TYPE"), {{"LB", LB},
                                                      {"RB", RB},
                                                      {"PS", PS},
                                                      {"NS", NS},
                                                      {"MUL", MUL},
                                                      {"DIV", DIV},
                                                      {"ADD", ADD},
                                                      {"SUB", SUB},
                                                      {"STEP", STEP},
                                                      {"STRIP", STRIP},
                                                      {"END", END},
                                                      {"ERR", ERR}})
        .Doc("The operators of expressions; a lower value binds tighter.");

    types.Class<IToken>(Named("IToken"))
        .Doc("An operand or an operator of an expression.")
        .ReadOnly("tokenType", &IToken::tokenType);
    // A function pointer carries no default arguments, so the `true` beside ConvertOperator
    // restates the value for the parameter that the expression parser leaves out when it calls it.
    types.Class<COperator, IToken>(Named("COperator"))
        .Doc("An operator of an expression, with its priority.")
        .Constructor<OPERATOR_TYPE>()
        .ReadOnly("type", &COperator::type)
        .Static("ConvertOperator", &COperator::ConvertOperator, {true})
        .Static("ComparePriority", &COperator::ComparePriority);
    // No constructor is registered, because the C++ one is private: GetParser has to hand out the
    // shared instance for a text. The members are read-only for the same reason, since a change to
    // one parser would reach everybody who uses that text.
    types.Class<CExpressionParser>(Named("CExpressionParser"))
        .Doc("A compiled battle expression, one for each distinct text.")
        .Static("GetParser", &CExpressionParser::GetParser)
        .ReadOnly("expression", &CExpressionParser::expression)
        .ReadOnly("tokens", &CExpressionParser::tokens);
}

// Registers what both operand classes have in common, and returns the builder so that the caller
// can go on with the members of its own class. `T` is the type that the operand holds, and has to
// match its COperand base. For a field, the constructor and `Init` treat text differently:
// constructing from "#1#atk" gives the value "atk" and tempIndex 1, while `Init` stores the text
// as it stands and leaves tempIndex and isGlobal alone.
template <class Operand, class T>
Base::TypeBuilder<Operand> RegisterOperand(TypeRegistry& types, std::string_view name) {
    // `template` is required before Constructor, since the builder's type depends on `Operand`.
    // `Init` has two overloads, so Select has to pick the one with a parameter; the empty `T()`
    // beside it is the same value that the overload without parameters passes on.
    return types.Class<Operand, IOperand>(Named(name))
        .template Constructor<>()
        .template Constructor<T>()
        .Property("value", &Operand::value)
        .Method("Init", Select<void(T)>(&Operand::Init), {Base::ToValue(T())});
}

void RegisterOperands(TypeRegistry& types) {
    // IOperand is abstract, so it gets no constructor. The Evaluate methods are registered once
    // here and not again for the two classes below, which name IOperand as their base.
    types.Class<IOperand, IToken>(Named("IOperand"))
        .Doc("A number or a property in an expression; the base of operands.")
        .ReadOnly("type", &IOperand::type)
        .ReadOnly("isTemp", &IOperand::isTemp)
        .Method("Release", &IOperand::Release)
        .Method("EvaluateMul", &IOperand::EvaluateMul)
        .Method("EvaluateDiv", &IOperand::EvaluateDiv)
        .Method("EvaluateAdd", &IOperand::EvaluateAdd)
        .Method("EvaluateSub", &IOperand::EvaluateSub)
        .Method("EvaluateStep", &IOperand::EvaluateStep)
        .Method("EvaluateStrip", &IOperand::EvaluateStrip);
    RegisterOperand<COperandFP, FP>(types, "COperandFP").Doc("A fixed-point number in an expression.");
    RegisterOperand<COperandField, std::string>(types, "COperandField")
        .Doc("A property named in an expression.")
        .ReadOnly("tempIndex", &COperandField::tempIndex)
        .ReadOnly("isGlobal", &COperandField::isGlobal)
        .Method("GetFreshPropertyInTable", &COperandField::GetFreshPropertyInTable);
    // Strip takes one number, the other operators two. Each result is a temporary operand from the
    // pool, which can go back through RecycleTempOperand once it is no longer needed.
    types.Class<CEvaluator>(Named("CEvaluator"))
        .Doc("Evaluates the operators of battle expressions.")
        .Static("Add", &CEvaluator::Add)
        .Static("Sub", &CEvaluator::Sub)
        .Static("Mul", &CEvaluator::Mul)
        .Static("Div", &CEvaluator::Div)
        .Static("Step", &CEvaluator::Step)
        .Static("Strip", &CEvaluator::Strip);
    // Both forms of GetTempOperand share one script name and differ in the type of the value.
    // Their addresses can be taken here only because operand.cpp instantiates the template for
    // exactly these two types; a third would need a line there as well. GetPool returns a copy of
    // the queue, so adding to or removing from it does not change the pool, though the operands
    // inside are the shared ones.
    types.Class<COperandFactory>(Named("COperandFactory"))
        .Doc("Pools of temporary operands.")
        .Static("GetTempOperand", &COperandFactory::GetTempOperand<FP>)
        .Static("GetTempOperand", &COperandFactory::GetTempOperand<std::string>)
        .Static("GetPool", &COperandFactory::GetPool)
        .Static("RecycleTempOperand", &COperandFactory::RecycleTempOperand);
}

void RegisterDeclarations(TypeRegistry& types) {
    using Text = const std::string&;
    types.Class<CPropertyDeclaration>(Named("CPropertyDeclaration"))
        .Doc("What a declaration file says of one property.")
        .Constructor<Text, Text, FP, Text, Text, Text, Text>()
        .ReadOnly("name", &CPropertyDeclaration::name)
        .ReadOnly("valueType", &CPropertyDeclaration::valueType)
        .ReadOnly("InitValue", &CPropertyDeclaration::InitValue)
        .ReadOnly("MinValueStr", &CPropertyDeclaration::MinValueStr)
        .ReadOnly("MaxValueStr", &CPropertyDeclaration::MaxValueStr)
        .ReadOnly("divideValue", &CPropertyDeclaration::divideValue)
        .ReadOnly("parser", &CPropertyDeclaration::parser)
        .Method("RegisterEventExpression", &CPropertyDeclaration::RegisterEventExpression)
        .Method("ContainsEventExpression", &CPropertyDeclaration::ContainsEventExpression)
        .Method("GetEventExpression", &CPropertyDeclaration::GetEventExpression)
        .Method("GetEventExpressionParser", &CPropertyDeclaration::GetEventExpressionParser)
        .Method("GetAllEventParsers", &CPropertyDeclaration::GetAllEventParsers);
    // Has no constructor here: declarations come from the static GetDeclaration, and tables are
    // made and given back through the static CreateTable and ReleaseTable.
    types.Class<CPropertyTableDeclaration>(Named("CPropertyTableDeclaration"))
        .Doc("One declaration file, which makes property tables.")
        .Static("GetDeclaration", &CPropertyTableDeclaration::GetDeclaration)
        .Static("CreateTable", &CPropertyTableDeclaration::CreateTable)
        .Static("ReleaseTable", &CPropertyTableDeclaration::ReleaseTable)
        .Static("ClearCache", &CPropertyTableDeclaration::ClearCache)
        .ReadOnly("name", &CPropertyTableDeclaration::name)
        .Method("GetPropertyDeclaration", &CPropertyTableDeclaration::GetPropertyDeclaration);
    types.Class<CPropertyTableGlobalEnvironment>(Named("CPropertyTableGlobalEnvironment"))
        .Doc("Holds the global property table that every expression can read.")
        .StaticProperty("instance", &CPropertyTableGlobalEnvironment::instance)
        .ReadOnly("globalTable", &CPropertyTableGlobalEnvironment::globalTable)
        .Method("Rebuild", &CPropertyTableGlobalEnvironment::Rebuild)
        .Method("GetPropertyFromGlobalTable", &CPropertyTableGlobalEnvironment::GetPropertyFromGlobalTable);
}

void RegisterProperty(TypeRegistry& types) {
    // Writes to value, isDirty and table go through setters, so a script cannot change the fields
    // behind them directly. RunExpression is called on the class in C++ but on an object in
    // scripts; the lambda ignores that object, and the expression runs for `owner`. The defaults
    // -1 and false in the two lookups are those of a COperandField without a prefix, such as
    // "atk", which means the property's own table.
    types.Class<CProperty>(Named("CProperty"))
        .Doc("One value of a property table, computed lazily from its expression.")
        .Constructor<Base::Nullable<CPropertyDeclaration>>()
        .Property("value", &CProperty::value, &CProperty::SetValue)
        .Property("isDirty", &CProperty::isDirty, &CProperty::SetDirty)
        .Property("table", &CProperty::table, &CProperty::SetTable)
        .ReadOnly("decl", &CProperty::decl)
        .ReadOnly("name", &CProperty::name)
        .Method("InitValue", &CProperty::InitValue)
        .Method("ReleaseValue", &CProperty::ReleaseValue)
        .Method("UpdateValue", &CProperty::UpdateValue)
        .Method("OnEvent", &CProperty::OnEvent)
        .Method("GetEventExpression", &CProperty::GetEventExpression)
        .Method("RunExpression", [](CProperty&, CProperty& owner,
                                    const CExpressionParser& parser) { CProperty::RunExpression(owner, parser); })
        .Method("ConfirmInitState", &CProperty::ConfirmInitState)
        .Method("RevertToInitState", &CProperty::RevertToInitState)
        .Method("SetRelatedPropertiesDirty", &CProperty::SetRelatedPropertiesDirty)
        .Method("AddRelatedKey", &CProperty::AddRelatedKey)
        .Method("RemoveRelatedKey", &CProperty::RemoveRelatedKey)
        .Method("ClearRelatedKey", &CProperty::ClearRelatedKey)
        .Method("GetPropertyInTable", &CProperty::GetPropertyInTable, {-1, false})
        .Method("GetFreshPropertyInTable", &CProperty::GetFreshPropertyInTable, {-1, false});
}

/// Calls `notify` with a tuple of the `items` and the `rest`.
template <class... Items>
void WithTuple(std::span<const Value> rest, const auto& notify, const Items&... items) {
    // Also bounds the templates: each recursion adds one type to `Items`, so without a limit known
    // at compile time the compiler would never stop instantiating.
    constexpr std::size_t kMostTables = 6;
    // The number of arguments is known only at run time, the size of `Items` only at compile time.
    // Each level therefore moves one argument across until `rest` is empty: three arguments go
    // through packs of 0, 1, 2 and 3 items, and the last level builds the tuple.
    if (rest.empty()) {
        if constexpr (sizeof...(Items) == 0) {
            // No arguments at all means an event without parameters, which is a null pointer and
            // not an empty tuple.
            notify(nullptr);
        } else {
            // The tuple is a local of this block, so `notify` must finish with the pointer before
            // it returns and must not store it.
            const Framework::Utils::NonEngine::ScopedTuple parameters(items...);
            notify(&*parameters);
        }
    } else if constexpr (sizeof...(Items) < kMostTables) {
        // Appending at the end keeps the script's order, on which prefixes depend: "#1#atk" reads
        // from the second argument.
        WithTuple(rest.subspan(1), notify, items..., rest.front());
    } else {
        // Reached with six items taken and a seventh waiting. `notify` has not been called by
        // then, so the event does not happen in part.
        throw std::invalid_argument("an event takes at most six tables");
    }
}

/// A script gives an event nothing, one tuple, or up to six tables.
void WithParameters(std::span<const Value> arguments, const auto& notify) {
    // The size is tested first because an empty span has no element 0. Only a lone nil counts as
    // no parameters; in (nil, table) it stays as an item, so that the table keeps index 1.
    if (arguments.size() == 1 && arguments[0].IsNil()) {
        notify(nullptr);
    } else if (const auto* tuple = arguments.size() == 1 ? Base::Cast<ITuple>(arguments[0].GetObject()) : nullptr) {
        // A tuple that the script already made is passed on as it is, not wrapped in another. This
        // holds only when it is the sole argument; two tuples become two items of a new one.
        notify(tuple);
    } else {
        // Takes everything else, including an empty list, which WithTuple turns into null, and a
        // single table, which becomes a tuple of one.
        WithTuple(arguments, notify);
    }
}

// Capturing by reference is fine in this lambda and the next, because WithParameters calls it
// before returning and does not keep it.
void NotifyTable(CPropertyTable& table, std::string_view event, std::span<const Value> arguments) {
    WithParameters(arguments, [&](const ITuple* parameters) { table.NotifyTableEvent(event, parameters); });
}

// The script gives the key first, then the event, then the parameters. An error for too many
// tables is thrown before the table is told anything.
void NotifyProperty(CPropertyTable& table, std::string_view key, std::string_view event,
                    std::span<const Value> arguments) {
    WithParameters(arguments,
                   [&](const ITuple* parameters) { table.NotifyTableEventToProperty(key, event, parameters); });
}

/// A list of {name, property} pairs, since a script's table with names for keys has no order.
std::vector<Value::List> Enumerate(const CPropertyTable& table) {
    std::vector<Value::List> pairs;
    // Pairs come out in the order in which GetAllProperty yields them. The list is built in full
    // before it is returned, so properties added to the table later do not appear in it.
    for (const auto& [key, property] : table.GetAllProperty()) {
        pairs.push_back({key, Base::ToValue(property)});
    }
    return pairs;
}

void RegisterTable(TypeRegistry& types) {
    // The two notify methods and GetEnumerator are bound to the functions above instead of
    // members: the members want a tuple pointer, and a script needs an ordered list.
    // logUpdateProperty is static, so setting it affects all tables at once.
    types.Class<CPropertyTable, IDataPoolElement>(Named("CPropertyTable"))
        .Doc("The battle values of one fighter, skill or effect.")
        .Constructor<>()
        .Constant("FP_I", CPropertyTable::FP_I)
        .Constant("FP_F", CPropertyTable::FP_F)
        .Constant("FP_NAME", CPropertyTable::FP_NAME)
        .StaticField("logUpdateProperty", &CPropertyTable::logUpdateProperty)
        .Property("name", &CPropertyTable::name)
        .Property("cacheKey", &CPropertyTable::cacheKey)
        .ReadOnly("dirtyProperties", &CPropertyTable::dirtyProperties)
        .Event("onUpdatedDirtyProperties", &CPropertyTable::onUpdatedDirtyProperties)
        .Method("AddData", &CPropertyTable::AddData)
        .Method("GetAllProperty", &CPropertyTable::GetAllProperty)
        .Method("GetAllPropertyValue", &CPropertyTable::GetAllPropertyValue)
        .Method("SetProperty", &CPropertyTable::SetProperty)
        .Method("ContainsProperty", &CPropertyTable::ContainsProperty)
        .Method("GetValue", &CPropertyTable::GetValue)
        .Method("GetValueDouble", &CPropertyTable::GetValueDouble)
        .Method("SetValue", &CPropertyTable::SetValue)
        .Method("AddValueInt32", &CPropertyTable::AddValueInt32)
        .Method("UpdateValue", &CPropertyTable::UpdateValue)
        .Method("UpdateValues", &CPropertyTable::UpdateValues)
        .Method("ConfirmInitState", &CPropertyTable::ConfirmInitState)
        .Method("RevertToInitState", &CPropertyTable::RevertToInitState)
        .Method("GetProperty", &CPropertyTable::GetProperty, {-1, false})
        .Method("GetEnumerator", &Enumerate)
        .Method("NotifyTableEvent", &NotifyTable)
        .Method("NotifyTableEventToProperty", &NotifyProperty);
}

}  // namespace

void RegisterBattleTypes(TypeRegistry& types) {
    types.Describe("Gameplay.Battle", "The battle: time scaling and property tables.");
    types.Describe("Gameplay.Battle.CC", "Property tables and the expressions that compute their values.");
    // Tokens come before operands because IOperand names IToken as its base; keep a base ahead of
    // the classes built on it.
    RegisterTokens(types);
    RegisterOperands(types);
    RegisterDeclarations(types);
    RegisterProperty(types);
    RegisterTable(types);
}

}  // namespace Gameplay::Battle
