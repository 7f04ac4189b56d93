#include "binding/classes.h"

#include <fmt/format.h>

#include <boost/container/small_vector.hpp>
#include <new>
#include <set>

#include "base/log.h"
#include "base/type_registry.h"
#include "binding/machine.h"
#include "binding/stack.h"

namespace Binding {
namespace {

using Base::FieldInfo;
using Base::MethodInfo;
using Base::TypeInfo;
using Base::Value;

constexpr std::string_view kConstructor = "New";

/// Its address marks our userdata, and is the key of the type in a class table's metatable.
char kTag = 0;

struct Box {
    const void* tag;
    Value value;
    /// The class that the content was last used as, and its address as one. Not kept for entities, which can die.
    const TypeInfo* usedAs = nullptr;
    void* address = nullptr;
};

Box* BoxAt(lua_State* lua, int index) noexcept {
    // A light userdata has no length, so it fails the second test.
    auto* box = static_cast<Box*>(lua_touserdata(lua, index));
    return box && lua_objlen(lua, index) == sizeof(Box) && box->tag == &kTag ? box : nullptr;
}

class Arguments {
public:
    Arguments(lua_State* lua, int first) {
        for (int index = first, last = lua_gettop(lua); index <= last; ++index) {
            m_values.push_back(Read(lua, index));
        }
    }

    operator std::span<const Value>() const { return {m_values.data(), m_values.size()}; }

private:
    boost::container::small_vector<Value, 6> m_values;
};

struct StackResults final : Base::Results {
    explicit StackResults(lua_State* state) : lua(state) {}

    void Add(Value&& result) override {
        Push(lua, result);
        ++count;
    }

    lua_State* lua;
    int count = 0;
};

template <class T>
const T& Upvalue(lua_State* lua) {
    return *static_cast<const T*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

void PushClosure(lua_State* lua, lua_CFunction function, const void* upvalue) {
    lua_pushlightuserdata(lua, const_cast<void*>(upvalue));
    lua_pushcclosure(lua, function, 1);
}

/// Sets `name` in the table on top of the stack.
void SetClosure(lua_State* lua, const char* name, lua_CFunction function, const void* upvalue) {
    PushClosure(lua, function, upvalue);
    lua_setfield(lua, -2, name);
}

/// Stores the value on top of the stack in a table, under the key that `__index` was asked for, and leaves it there.
void Remember(lua_State* lua, int table) {
    lua_pushvalue(lua, 2);
    lua_pushvalue(lua, -2);
    lua_rawset(lua, table);
}

/// The key that `__index` or `__newindex` was asked for; empty unless it is a string.
std::string_view MemberName(lua_State* lua) {
    return lua_type(lua, 2) == LUA_TSTRING ? lua_tostring(lua, 2) : "";
}

[[noreturn]] void ThrowNoMember(lua_State* lua) {
    throw std::invalid_argument(fmt::format("no member '{}'", Read(lua, 2).ToString()));
}

// Reading a member that is not there

/// Edits that turn one name into the other, where letters that differ only in case cost nothing.
std::size_t EditDistance(std::string_view from, std::string_view to) {
    const auto same = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    std::vector<std::size_t> row(to.size() + 1);
    for (std::size_t j = 0; j <= to.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= from.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= to.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same(from[i - 1], to[j - 1]) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[to.size()];
}

/// The candidates close enough to `name` to be what was meant: the nearest ones, no more than three.
std::vector<std::string_view> NearestNames(std::string_view name, const std::set<std::string_view>& candidates) {
    const std::size_t allowed = name.size() <= 4 ? 1 : name.size() <= 8 ? 2 : 3;
    std::size_t best = allowed + 1;
    std::vector<std::string_view> nearest;
    for (const std::string_view candidate : candidates) {
        const std::size_t distance = EditDistance(name, candidate);
        if (distance < best) {
            best = distance;
            nearest.clear();
        }
        if (distance == best && nearest.size() < 3) {
            nearest.push_back(candidate);
        }
    }
    return nearest;
}

void AddMemberNames(const TypeInfo& type, bool statics, std::set<std::string_view>& names) {
    for (const auto& [name, method] : type.methods) {
        names.insert(name);
    }
    for (const FieldInfo& field : type.fields) {
        if (!statics || field.isStatic) {
            names.insert(field.name);
        }
    }
    if (statics) {
        for (const auto& [name, method] : type.statics) {
            names.insert(name);
        }
        for (const auto& [name, value] : type.enumerators) {
            names.insert(name);
        }
    }
    for (const TypeInfo* base : type.bases) {
        AddMemberNames(*base, statics, names);
    }
}

/// The string keys of the table at `index`, which are the classes and namespaces within a class or a namespace.
void AddKeys(lua_State* lua, int index, std::set<std::string_view>& names) {
    lua_pushnil(lua);
    while (lua_next(lua, index) != 0) {
        lua_pop(lua, 1);
        if (lua_type(lua, -1) == LUA_TSTRING) {
            // The table holds the string, so the view outlives the walk.
            names.insert(lua_tostring(lua, -1));
        }
    }
}

/// Logs, once for each owner and name, where a script read a member that `owner` does not have, and what it may have
/// meant. Only a script's read is reported: C++ that probes a path says what it missed itself.
template <class Candidates>
void WarnOfMissingMember(lua_State* lua, std::string_view owner, Candidates candidates) {
    Machine& machine = Machine::Of(lua);
    const std::string member = Read(lua, 2).ToString();
    std::string key = fmt::format("{}\n{}", owner, member);
    // A script that probes in every frame pays only for this look-up.
    if (machine.HasReported(key)) {
        return;
    }
    lua_Debug frame{};
    if (!lua_getstack(lua, 1, &frame) || !lua_getinfo(lua, "Sl", &frame) || frame.currentline <= 0) {
        return;
    }
    machine.MarkReported(std::move(key));
    std::set<std::string_view> names;
    candidates(names);
    // Operators and indexers are no names to type.
    std::erase_if(names, [](std::string_view name) {
        return name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_');
    });
    const std::vector<std::string_view> nearest = NearestNames(member, names);
    const std::string guess = nearest.empty() ? "" : fmt::format(" (did you mean {}?)", fmt::join(nearest, ", "));
    Base::LogWarning("{}:{}: {} has no member '{}'{}", frame.short_src, frame.currentline, owner, member, guess);
}

/// Reading what is missing gives nil, for code that probes, with a warning for the typing error that it may be.
int PushMissingMember(lua_State* lua, const TypeInfo& type, bool statics) {
    WarnOfMissingMember(lua, type.name, [&](std::set<std::string_view>& names) {
        AddMemberNames(type, statics, names);
        if (statics) {
            AddKeys(lua, 1, names);
        }
    });
    lua_pushnil(lua);
    return 1;
}

/// `__index` of a namespace's table, which holds everything within it.
int ResolveInScope(lua_State* lua) {
    WarnOfMissingMember(lua, lua_tostring(lua, lua_upvalueindex(1)),
                        [&](std::set<std::string_view>& names) { AddKeys(lua, 1, names); });
    lua_pushnil(lua);
    return 1;
}

[[noreturn]] void ThrowNoSelf(lua_State* lua, const TypeInfo& type) {
    Base::ThrowMismatch(type.name + " as self (was '.' written for ':'?)", Read(lua, 1));
}

/// The first argument as a `type`.
void* Self(lua_State* lua, const TypeInfo& type) {
    Box* box = BoxAt(lua, 1);
    if (!box) {
        ThrowNoSelf(lua, type);
    }
    if (box->usedAs != &type) {
        box->address = type.AddressIn(box->value);
        box->usedAs = box->value.GetKind() == Value::Kind::Entity ? nullptr : &type;
    }
    return box->address;
}

/// Calls a function of plain numbers with the arguments from `first` on, as many as it takes. Gives the number of
/// results, or -1 when one is not a number or does not fit its parameter.
int CallWithNumbers(lua_State* lua, const Base::Overload& overload, void* self, int first) {
    double numbers[Base::Overload::kMostNumbers];
    for (int i = 0, count = static_cast<int>(overload.parameters.size()); i < count; ++i) {
        int isNumber = 0;
        numbers[i] = lua_tonumberx(lua, first + i, &isNumber);
        if (!isNumber) {
            return -1;
        }
    }
    double result = 0;
    const int results = overload.numeric(overload.function.get(), self, numbers, result);
    if (results == 1) {
        lua_pushnumber(lua, result);
    }
    return results;
}

/// Gives the number of results, or -1 when the call needs the general road.
int InvokeNumeric(lua_State* lua, const Base::Overload& overload, void* self, int first) {
    const int count = static_cast<int>(overload.parameters.size());
    if (!overload.numeric || lua_gettop(lua) != first + count - 1) {
        return -1;
    }
    for (int i = 0; i < count; ++i) {
        if (lua_type(lua, first + i) != LUA_TNUMBER) {
            return -1;
        }
    }
    return CallWithNumbers(lua, overload, self, first);
}

[[gnu::noinline]] int InvokeWithValues(lua_State* lua, const MethodInfo& method, void* self, int first) {
    StackResults results(lua);
    method.Invoke(self, Arguments(lua, first), results);
    return results.count;
}

int Invoke(lua_State* lua, const MethodInfo& method) {
    void* self = method.isStatic ? nullptr : Self(lua, *method.owner);
    const int first = method.isStatic ? 1 : 2;
    const int count = method.overloads.size() == 1 ? InvokeNumeric(lua, *method.overloads[0], self, first) : -1;
    return count >= 0 ? count : InvokeWithValues(lua, method, self, first);
}

[[gnu::flatten]] int CallMethod(lua_State* lua) {
    const auto& method = Upvalue<MethodInfo>(lua);
    return Border(lua, method.owner->name, method.name, [&] { return Invoke(lua, method); });
}

/// A method of one overload of plain numbers, as it was when a script first asked for it.
struct NumericMethod {
    const MethodInfo* method;
    const Base::Overload* overload;
};

/// The part in C of a method of plain numbers, which the function that `Machine::kMakeNumericCall` makes calls once it
/// has seen that the arguments are numbers, as many as the overload takes. A patch may have changed the method since.
[[gnu::flatten]] int CallNumericMethod(lua_State* lua) {
    const auto& [method, overload] = Upvalue<NumericMethod>(lua);
    return Border(lua, method->owner->name, method->name, [&] {
        void* self = Self(lua, *method->owner);
        const bool unchanged = method->overloads.size() == 1 && method->overloads[0] == overload;
        const int count = unchanged ? CallWithNumbers(lua, *overload, self, 2) : -1;
        return count >= 0 ? count : InvokeWithValues(lua, *method, self, 2);
    });
}

/// The function that a script calls for an instance's method.
void PushMethod(lua_State* lua, const MethodInfo& method) {
    const Base::Overload* overload = method.overloads.size() == 1 ? method.overloads[0] : nullptr;
    if (method.isStatic || !overload || !overload->numeric) {
        PushClosure(lua, &CallMethod, &method);
        return;
    }
    Machine::PushFixture(lua, Machine::kMakeNumericCall);
    lua_pushinteger(lua, static_cast<lua_Integer>(overload->parameters.size()));
    new (lua_newuserdata(lua, sizeof(NumericMethod))) NumericMethod{&method, overload};
    lua_pushcclosure(lua, &CallNumericMethod, 1);
    PushClosure(lua, &CallMethod, &method);
    lua_call(lua, 3, 1);
}

/// Lua passes a unary operator a second operand.
int CallUnary(lua_State* lua) {
    lua_settop(lua, 1);
    return CallMethod(lua);
}

int PushField(lua_State* lua, const FieldInfo& field) {
    Push(lua, field.GetAt(field.isStatic ? nullptr : Self(lua, *field.owner)));
    return 1;
}

int GetField(lua_State* lua) {
    const auto& field = Upvalue<FieldInfo>(lua);
    return Border(lua, field.owner->name, field.name, [&] { return PushField(lua, field); });
}

// Instances

/// `__index` for a key that has not been met yet. The further upvalues are the tables of known methods and getters.
int ResolveMember(lua_State* lua) {
    const auto& type = Upvalue<TypeInfo>(lua);
    const std::string_view name = MemberName(lua);
    if (const MethodInfo* method = type.FindMethod(name)) {
        PushMethod(lua, *method);
        Remember(lua, lua_upvalueindex(2));
        return 1;
    }
    if (const FieldInfo* field = type.FindField(name)) {
        PushClosure(lua, &GetField, field);
        Remember(lua, lua_upvalueindex(3));
        return Border(lua, field->owner->name, name, [&] { return PushField(lua, *field); });
    }
    const MethodInfo* indexer = type.FindMethod("[]");
    if (!indexer) {
        return PushMissingMember(lua, type, false);
    }
    return Border(lua, type.name, {}, [&] { return Invoke(lua, *indexer); });
}

int AssignMember(lua_State* lua) {
    const auto& type = Upvalue<TypeInfo>(lua);
    return Border(lua, type.name, MemberName(lua), [&] {
        if (const FieldInfo* field = type.FindField(MemberName(lua))) {
            field->SetAt(field->isStatic ? nullptr : Self(lua, *field->owner), Read(lua, 3));
        } else if (const MethodInfo* indexer = type.FindMethod("[]=")) {
            Invoke(lua, *indexer);
        } else {
            ThrowNoMember(lua);
        }
        return 0;
    });
}

int ToString(lua_State* lua) {
    return Border(lua, "tostring", {}, [&] {
        Push(lua, Read(lua, 1).ToString());
        return 1;
    });
}

int AreEqual(lua_State* lua) {
    return Border(lua, "==", {}, [&] {
        Push(lua, Read(lua, 1) == Read(lua, 2));
        return 1;
    });
}

/// `__call`, for a delegate that C++ has handed to a script.
int CallCallback(lua_State* lua) {
    return Border(lua, "callback", {}, [&] {
        StackResults results(lua);
        Base::FromValue<Base::Callable>(Read(lua, 1)).Invoke(Arguments(lua, 2), results);
        return results.count;
    });
}

int Finalize(lua_State* lua) {
    if (Box* box = BoxAt(lua, 1)) {
        *box = {&kTag};
    }
    return 0;
}

void AddOperators(lua_State* lua, const TypeInfo& type) {
    constexpr std::pair<const char*, const char*> kBinary[] = {
        {"+", "__add"}, {"-", "__sub"}, {"*", "__mul"}, {"/", "__div"}, {"%", "__mod"},
        {"^", "__pow"}, {"==", "__eq"}, {"<", "__lt"},  {"<=", "__le"}, {"..", "__concat"}};
    for (const auto& [symbol, event] : kBinary) {
        if (const MethodInfo* method = type.FindStatic(symbol)) {
            SetClosure(lua, event, &CallMethod, method);
        }
    }
    if (const MethodInfo* method = type.FindStatic("unary-")) {
        SetClosure(lua, "__unm", &CallUnary, method);
    }
    if (const MethodInfo* method = type.FindMethod("#")) {
        SetClosure(lua, "__len", &CallUnary, method);
    }
}

/// A new metatable that scripts cannot get at.
void PushSealedMetatable(lua_State* lua, const TypeInfo& type) {
    lua_newtable(lua);
    lua_pushstring(lua, type.name.c_str());
    lua_setfield(lua, -2, "__metatable");
}

void BuildInstanceMetatable(lua_State* lua, const TypeInfo& type, const Value& sample) {
    PushSealedMetatable(lua, type);

    Machine::PushFixture(lua, Machine::kMakeIndex);
    lua_newtable(lua);
    lua_newtable(lua);
    lua_pushlightuserdata(lua, const_cast<TypeInfo*>(&type));
    lua_pushvalue(lua, -3);
    lua_pushvalue(lua, -3);
    lua_pushcclosure(lua, &ResolveMember, 3);
    lua_call(lua, 3, 1);
    lua_setfield(lua, -2, "__index");

    SetClosure(lua, "__newindex", &AssignMember, &type);
    SetClosure(lua, "__tostring", &ToString, nullptr);
    // Finalisers are dear, so vectors and the like go without.
    SetClosure(lua, sample.GetSmall() ? "__eq" : "__gc", sample.GetSmall() ? &AreEqual : &Finalize, nullptr);
    if (Base::Cast<Base::Callable>(sample.GetObject())) {
        SetClosure(lua, "__call", &CallCallback, nullptr);
    }
    AddOperators(lua, type);
}

// Class tables

/// A base's constructor would make the wrong class, so it alone is not inherited.
const MethodInfo& ConstructorOf(const TypeInfo& type) {
    const auto constructor = type.statics.find(kConstructor);
    if (constructor == type.statics.end()) {
        throw std::invalid_argument("scripts cannot construct this class");
    }
    return constructor->second;
}

int ResolveStatic(lua_State* lua) {
    const auto& type = Upvalue<TypeInfo>(lua);
    const std::string_view name = MemberName(lua);
    return Border(lua, type.name, name, [&] {
        if (const FieldInfo* field = type.FindField(name); field && field->isStatic) {
            return PushField(lua, *field);
        }
        const MethodInfo* method =
            name == kConstructor && type.enumerators.empty() ? &ConstructorOf(type) : type.FindStatic(name);
        const auto enumerator =
            std::ranges::find(type.enumerators, name, [](const auto& entry) { return entry.first; });
        if (method || (method = type.FindMethod(name))) {
            PushClosure(lua, &CallMethod, method);
        } else if (enumerator != type.enumerators.end()) {
            PushInteger(lua, enumerator->second);
        } else {
            return PushMissingMember(lua, type, true);
        }
        Remember(lua, 1);
        return 1;
    });
}

int AssignStatic(lua_State* lua) {
    const auto& type = Upvalue<TypeInfo>(lua);
    return Border(lua, type.name, MemberName(lua), [&] {
        const FieldInfo* field = type.FindField(MemberName(lua));
        if (!field || !field->isStatic) {
            ThrowNoMember(lua);
        }
        field->SetAt(nullptr, Read(lua, 3));
        return 0;
    });
}

/// `Class(...)` is `Class.New(...)`.
int Construct(lua_State* lua) {
    const auto& type = Upvalue<TypeInfo>(lua);
    return Border(lua, type.name, kConstructor, [&] {
        lua_remove(lua, 1);
        return Invoke(lua, ConstructorOf(type));
    });
}

int ClassName(lua_State* lua) {
    lua_pushstring(lua, Upvalue<TypeInfo>(lua).name.c_str());
    return 1;
}

void BuildClassTable(lua_State* lua, const TypeInfo& type) {
    lua_newtable(lua);
    PushSealedMetatable(lua, type);
    SetClosure(lua, "__index", &ResolveStatic, &type);
    SetClosure(lua, "__newindex", &AssignStatic, &type);
    SetClosure(lua, "__call", &Construct, &type);
    SetClosure(lua, "__tostring", &ClassName, &type);
    lua_pushlightuserdata(lua, &kTag);
    lua_pushlightuserdata(lua, const_cast<TypeInfo*>(&type));
    lua_rawset(lua, -3);
    lua_setmetatable(lua, -2);
}

/// Pushes what the table `cache` holds for `type`, which `build` pushes the first time.
template <class Build>
void PushCached(lua_State* lua, Machine::Fixture cache, const TypeInfo& type, Build build) {
    auto* key = const_cast<TypeInfo*>(&type);
    Machine::PushFixture(lua, cache);
    lua_pushlightuserdata(lua, key);
    lua_rawget(lua, -2);
    if (lua_isnil(lua, -1)) {
        lua_pop(lua, 1);
        build();
        lua_pushlightuserdata(lua, key);
        lua_pushvalue(lua, -2);
        lua_rawset(lua, -4);
    }
    lua_remove(lua, -2);
}

/// A new table for a namespace that is only part of types' names, such as "Engine.Ui".
void PushScopeTable(lua_State* lua, std::string_view name) {
    lua_newtable(lua);
    lua_createtable(lua, 0, 1);
    Push(lua, name);
    lua_pushcclosure(lua, &ResolveInScope, 1);
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
}

/// Pushes the table that a dotted name leads to, making what is missing on the way.
void PushScope(lua_State* lua, std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        lua_pushvalue(lua, LUA_GLOBALSINDEX);
    } else {
        PushScope(lua, name.substr(0, dot));
    }
    Push(lua, name.substr(dot + 1));
    lua_pushvalue(lua, -1);
    lua_rawget(lua, -3);

    const TypeInfo* type = Base::Types().Find(name);
    if (type || !lua_istable(lua, -1)) {
        lua_pop(lua, 1);
        type ? PushClassTable(lua, *type) : PushScopeTable(lua, name);
        lua_pushvalue(lua, -2);
        lua_pushvalue(lua, -2);
        lua_rawset(lua, -5);
    }
    lua_replace(lua, -3);
    lua_pop(lua, 1);
}

}  // namespace

Value* Unbox(lua_State* lua, int index) noexcept {
    Box* box = BoxAt(lua, index);
    return box ? &box->value : nullptr;
}

void PushBox(lua_State* lua, const Value& value) {
    const TypeInfo& type = *value.GetType();
    PushCached(lua, Machine::kMetatables, type, [&] { BuildInstanceMetatable(lua, type, value); });
    new (lua_newuserdata(lua, sizeof(Box))) Box{&kTag, value};
    lua_insert(lua, -2);
    lua_setmetatable(lua, -2);
}

const TypeInfo* TypeOfClassTable(lua_State* lua, int index) {
    if (!lua_getmetatable(lua, index)) {
        return nullptr;
    }
    lua_pushlightuserdata(lua, &kTag);
    lua_rawget(lua, -2);
    const auto* type = static_cast<const TypeInfo*>(lua_touserdata(lua, -1));
    lua_pop(lua, 2);
    return type;
}

void PushClassTable(lua_State* lua, const TypeInfo& type) {
    PushCached(lua, Machine::kClasses, type, [&] { BuildClassTable(lua, type); });
}

void PublishClass(lua_State* lua, const TypeInfo& type) {
    PushScope(lua, type.name);
    lua_pop(lua, 1);
}

}  // namespace Binding
