#include "binding/script_reference.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "base/type_registry.h"

namespace Binding {
namespace {

using Base::FieldInfo;
using Base::MethodInfo;
using Base::Overload;
using Base::Shape;
using Base::TypeInfo;

constexpr std::string_view kConstructor = "New";

/// The symbols of operators, as registered, and the names that the language server gives them.
constexpr std::pair<std::string_view, std::string_view> kOperators[] = {
    {"+", "add"}, {"-", "sub"}, {"*", "mul"},     {"/", "div"},      {"%", "mod"}, {"^", "pow"},    {"==", "eq"},
    {"<", "lt"},  {"<=", "le"}, {"..", "concat"}, {"unary-", "unm"}, {"#", "len"}, {"[]", "index"}, {"[]=", "newindex"},
};

bool IsOperator(std::string_view name) {
    return std::ranges::any_of(kOperators, [&](const auto& entry) { return entry.first == name; });
}

bool IsIdentifier(std::string_view name) {
    static const std::set<std::string_view> kKeywords = {
        "and", "break", "do",  "else", "elseif", "end",    "false",  "for",  "function", "goto",  "if",
        "in",  "local", "nil", "not",  "or",     "repeat", "return", "then", "true",     "until", "while"};
    const auto isStart = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    const auto isPart = [&](char c) { return isStart(c) || (c >= '0' && c <= '9'); };
    return !name.empty() && isStart(name[0]) && std::ranges::all_of(name, isPart) && !kKeywords.contains(name);
}

/// A class of static members that has no C++ class behind it.
bool IsNamespace(const TypeInfo& type) {
    return type.kind == TypeInfo::Kind::Class && !type.cast;
}

bool IsEnumeration(const TypeInfo& type) {
    return type.kind == TypeInfo::Kind::Enum || type.kind == TypeInfo::Kind::Flags;
}

std::string_view KindName(const TypeInfo& type) {
    switch (type.kind) {
        case TypeInfo::Kind::Small:
            return "value";
        case TypeInfo::Kind::Record:
            return "record";
        case TypeInfo::Kind::Enum:
            return "enumeration";
        case TypeInfo::Kind::Flags:
            return "flags";
        default:
            return IsNamespace(type) ? "namespace" : "class";
    }
}

/// How the language server writes a shape. An argument may also be an enumerator's name, a struct's table or a class's
/// name. A type that is not registered is `any`.
std::string LuaType(const Shape* shape, bool argument = false) {
    if (!shape) {
        return "any";
    }
    std::string name;
    switch (shape->kind) {
        case Shape::Kind::Any:
            return "any";
        case Shape::Kind::Bool:
            name = "boolean";
            break;
        case Shape::Kind::Integer:
            name = "integer";
            break;
        case Shape::Kind::Float:
            name = "number";
            break;
        case Shape::Kind::Text:
            name = "string";
            break;
        case Shape::Kind::Enum:
        case Shape::Kind::Struct:
        case Shape::Kind::Object: {
            const TypeInfo& type = shape->type();
            if (type.kind == TypeInfo::Kind::Unregistered) {
                return "any";
            }
            const std::string_view alternative = !argument                            ? ""
                                                 : shape->kind == Shape::Kind::Enum   ? "|string"
                                                 : shape->kind == Shape::Kind::Struct ? "|table"
                                                                                      : "";
            name = type.name + std::string(alternative);
            break;
        }
        case Shape::Kind::Type:
            name = argument ? "table|string" : "table";
            break;
        case Shape::Kind::List: {
            const std::string element = LuaType(shape->element, argument);
            name = element.find_first_of("?|") == std::string::npos ? element + "[]" : fmt::format("({})[]", element);
            break;
        }
        case Shape::Kind::Map:
            name = fmt::format("table<any, {}>", LuaType(shape->element));
            break;
        case Shape::Kind::Function:
            name = "function";
            break;
    }
    return shape->nullable && name != "any" ? name + "?" : name;
}

struct Parameter {
    std::string name;
    std::string type;
    bool optional = false;
    std::string fallback;
};

/// A default that reads the same in every run; objects and tables are left out.
std::string DescribeDefault(const Base::Value& value) {
    switch (value.GetKind()) {
        case Base::Value::Kind::Nil:
            return "nil";
        case Base::Value::Kind::Bool:
        case Base::Value::Kind::Integer:
        case Base::Value::Kind::Float:
            return value.ToString();
        case Base::Value::Kind::Text:
            return fmt::format("\"{}\"", value.AsText());
        default:
            return "";
    }
}

std::vector<Parameter> ParametersOf(const Overload& overload) {
    std::vector<Parameter> parameters;
    const std::size_t count = overload.parameters.size();
    const std::size_t firstDefault = count - overload.defaults.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Shape& shape = *overload.parameters[i];
        Parameter& parameter = parameters.emplace_back();
        parameter.name = i < overload.names.size() ? overload.names[i] : fmt::format("arg{}", i + 1);
        parameter.type = LuaType(&shape, true);
        parameter.optional = i >= firstDefault || shape.omittable;
        if (i >= firstDefault) {
            parameter.fallback = DescribeDefault(overload.defaults[i - firstDefault]);
        }
    }
    // Only trailing parameters may be left out.
    for (auto parameter = parameters.rbegin(); parameter != parameters.rend(); ++parameter) {
        if (!parameter->optional) {
            std::for_each(parameter, parameters.rend(), [](Parameter& before) { before.optional = false; });
            break;
        }
        if (parameter->type.ends_with('?')) {
            parameter->type.pop_back();
        }
    }
    return parameters;
}

/// A constructor gives back a value of any type, which is always its own class.
std::vector<std::string> ResultTypes(const MethodInfo& method, const Overload& overload) {
    if (method.isStatic && method.name == kConstructor && overload.results.size() == 1 &&
        LuaType(overload.results.front()) == "any") {
        return {method.owner->name};
    }
    std::vector<std::string> results;
    for (const Shape* result : overload.results) {
        results.push_back(LuaType(result));
    }
    return results;
}

std::string ResultsOf(const MethodInfo& method, const Overload& overload) {
    return fmt::format("{}", fmt::join(ResultTypes(method, overload), ", "));
}

/// `(a: integer, b?: string = "x") -> boolean`
std::string SignatureOf(const MethodInfo& method, const Overload& overload) {
    std::vector<std::string> parts;
    for (const Parameter& parameter : ParametersOf(overload)) {
        parts.push_back(fmt::format("{}{}: {}{}", parameter.name, parameter.optional ? "?" : "", parameter.type,
                                    parameter.fallback.empty() ? "" : " = " + parameter.fallback));
    }
    if (overload.variadic) {
        parts.emplace_back("...");
    }
    const std::string results = ResultsOf(method, overload);
    return fmt::format("({}){}", fmt::join(parts, ", "), results.empty() ? "" : " -> " + results);
}

/// The dotted prefixes of the types' names that are no type themselves.
std::set<std::string, std::less<>> ScopesOf(std::span<const ReferenceModule> modules) {
    std::set<std::string, std::less<>> names;
    std::set<std::string, std::less<>> scopes;
    for (const ReferenceModule& module : modules) {
        for (const TypeInfo* type : module.types) {
            names.insert(type->name);
        }
    }
    for (const std::string& name : names) {
        for (std::size_t dot = name.find('.'); dot != std::string::npos; dot = name.find('.', dot + 1)) {
            if (!names.contains(name.substr(0, dot))) {
                scopes.insert(name.substr(0, dot));
            }
        }
    }
    return scopes;
}

std::vector<const TypeInfo*> Sorted(std::vector<const TypeInfo*> types) {
    std::ranges::sort(types, {}, &TypeInfo::name);
    return types;
}

std::string BasesOf(const TypeInfo& type) {
    std::vector<std::string_view> names;
    for (const TypeInfo* base : type.bases) {
        names.push_back(base->name);
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

// The page

void WriteMethods(std::string& out, const TypeInfo& type, const std::map<std::string, MethodInfo, std::less<>>& methods,
                  std::string_view separator) {
    for (const auto& [name, method] : methods) {
        if (name == kConstructor && method.isStatic) {
            continue;
        }
        for (const Overload* overload : method.overloads) {
            const std::string call = IsOperator(name) ? fmt::format("operator `{}`: `", name)
                                                      : fmt::format("`{}{}{}", type.SimpleName(), separator, name);
            out += fmt::format("- {}{}`\n", call, SignatureOf(method, *overload));
            if (!method.doc.empty() && overload == method.overloads.front()) {
                out.back() = ' ';
                out += fmt::format("— {}\n", method.doc);
            }
        }
    }
}

void WriteFields(std::string& out, const TypeInfo& type) {
    for (const FieldInfo& field : type.fields) {
        const std::string_view kind = field.isEvent ? "event" : field.setter ? "" : "read-only";
        std::string line =
            fmt::format("- `{}{}`", field.isStatic ? fmt::format("{}.", type.SimpleName()) : ".", field.name);
        line += field.isEvent ? "" : fmt::format(": `{}`", LuaType(field.shape));
        if (!kind.empty()) {
            line += fmt::format(" ({}{})", field.isStatic ? "static, " : "", kind);
        } else if (field.isStatic) {
            line += " (static)";
        }
        out += field.doc.empty() ? line + "\n" : fmt::format("{} — {}\n", line, field.doc);
    }
}

void WriteEntry(std::string& out, const TypeInfo& type) {
    out += fmt::format("<a id=\"{}\"></a>\n\n### {}\n\n", type.name, type.name);
    std::string heading = fmt::format("*{}*", KindName(type));
    if (!type.bases.empty()) {
        std::vector<std::string> links;
        for (const TypeInfo* base : type.bases) {
            links.push_back(fmt::format("[{}](#{})", base->name, base->name));
        }
        heading += fmt::format(", derives from {}", fmt::join(links, ", "));
    }
    out += type.doc.empty() ? heading + "\n\n" : fmt::format("{}. {}\n\n", heading, type.doc);

    std::string members;
    if (const auto constructor = type.statics.find(kConstructor); constructor != type.statics.end()) {
        for (const Overload* overload : constructor->second.overloads) {
            members += fmt::format("- `{}{}` (constructor; also `{}.New`)\n", type.SimpleName(),
                                   SignatureOf(constructor->second, *overload), type.SimpleName());
        }
    }
    for (const auto& [name, value] : type.enumerators) {
        members += fmt::format("- `{}.{}` = {}\n", type.SimpleName(), name, value);
    }
    WriteFields(members, type);
    WriteMethods(members, type, type.statics, ".");
    WriteMethods(members, type, type.methods, ":");
    if (!members.empty()) {
        out += members + "\n";
    }
}

// The annotations

std::string Comment(std::string_view line) {
    return line.empty() ? "" : fmt::format("---{}\n", line);
}

/// `fun(self: T, a: integer): boolean`, for the overloads after the first.
std::string FunctionType(const TypeInfo& type, const MethodInfo& method, const Overload& overload) {
    std::vector<std::string> parts;
    if (!method.isStatic) {
        parts.push_back(fmt::format("self: {}", type.name));
    }
    for (const Parameter& parameter : ParametersOf(overload)) {
        parts.push_back(fmt::format("{}{}: {}", parameter.name, parameter.optional ? "?" : "", parameter.type));
    }
    if (overload.variadic) {
        parts.emplace_back("...: any");
    }
    const std::string results = ResultsOf(method, overload);
    return fmt::format("fun({}){}", fmt::join(parts, ", "), results.empty() ? "" : ": " + results);
}

void WriteFunction(std::string& out, const TypeInfo& type, const MethodInfo& method) {
    if (method.overloads.empty()) {
        return;
    }
    const Overload& first = *method.overloads.front();
    out += Comment(method.doc);
    std::vector<std::string> names;
    for (const Parameter& parameter : ParametersOf(first)) {
        out += fmt::format("---@param {}{} {}{}\n", parameter.name, parameter.optional ? "?" : "", parameter.type,
                           parameter.fallback.empty() ? "" : " Default " + parameter.fallback + ".");
        names.push_back(parameter.name);
    }
    if (first.variadic) {
        out += "---@param ... any\n";
        names.emplace_back("...");
    }
    for (const std::string& result : ResultTypes(method, first)) {
        out += fmt::format("---@return {}\n", result);
    }
    for (auto overload = method.overloads.begin() + 1; overload != method.overloads.end(); ++overload) {
        out += fmt::format("---@overload {}\n", FunctionType(type, method, **overload));
    }
    out += fmt::format("function {}{}{}({}) end\n\n", type.name, method.isStatic ? "." : ":", method.name,
                       fmt::join(names, ", "));
}

/// The language server knows an operator only with the class on its left, and has none for comparisons.
void WriteOperators(std::string& out, const TypeInfo& type) {
    std::set<std::string> written;
    for (const auto& [symbol, name] : kOperators) {
        const bool comparison = symbol == "==" || symbol == "<" || symbol == "<=";
        const auto& methods = symbol == "#" ? type.methods : type.statics;
        const auto found = methods.find(symbol);
        if (found == methods.end() || comparison || symbol.starts_with('[')) {
            continue;
        }
        for (const Overload* overload : found->second.overloads) {
            const bool unary = symbol == "unary-" || symbol == "#";
            const auto& operands = overload->parameters;
            if (!unary && (operands.size() < 2 || !operands[0]->type || &operands[0]->type() != &type)) {
                continue;
            }
            const std::string result = overload->results.empty() ? "nil" : LuaType(overload->results.front());
            const std::string operand = unary ? "" : fmt::format("({})", LuaType(operands[1], true));
            const std::string line = fmt::format("---@operator {}{}: {}\n", name, operand, result);
            if (written.insert(line).second) {
                out += line;
            }
        }
    }
}

void WriteClass(std::string& out, const TypeInfo& type) {
    out += Comment(type.doc);
    const std::string bases = BasesOf(type);
    out += fmt::format("---@class {}{}\n", type.name, bases.empty() ? "" : " : " + bases);
    for (const FieldInfo& field : type.fields) {
        const std::string_view kind = field.isEvent ? "Event. " : field.setter ? "" : "Read-only. ";
        const std::string shape = field.isEvent ? "Base.Event" : LuaType(field.shape);
        out += fmt::format("---@field {} {} {}{}\n", field.name, shape, kind, field.doc);
        while (out.ends_with(" \n")) {
            out.erase(out.size() - 2, 1);
        }
    }
    WriteOperators(out, type);
    out += fmt::format("{} = {{}}\n\n", type.name);
    for (const auto& [name, method] : type.statics) {
        if (IsIdentifier(name)) {
            WriteFunction(out, type, method);
        }
    }
    for (const auto& [name, method] : type.methods) {
        if (IsIdentifier(name)) {
            WriteFunction(out, type, method);
        }
    }
}

void WriteEnumeration(std::string& out, const TypeInfo& type) {
    out += Comment(type.doc);
    out += fmt::format("---@enum {}\n{} = {{\n", type.name, type.name);
    for (const auto& [name, value] : type.enumerators) {
        out += IsIdentifier(name) ? fmt::format("    {} = {},\n", name, value)
                                  : fmt::format("    [\"{}\"] = {},\n", name, value);
    }
    out += "}\n\n";
}

}  // namespace

std::string WriteReferencePage(std::span<const ReferenceModule> modules) {
    std::string out =
        "# The Lua reference\n\n"
        "Everything that scripts reach once the game is up, written by `scripts/docs` from the type registry: do not\n"
        "edit it by hand. A class is a global under its full name; `Class(...)` is `Class.New(...)`; `object.field`,\n"
        "`object:Method(...)` and `Class.Function(...)` as [lua.md](lua.md) explains. A parameter marked `?` may be\n"
        "left out, and `->` gives the results, out arguments last. Each entry has the anchor of its full name, such\n"
        "as `lua-reference.md#Engine.Ui.Button`. The same as annotations for an editor: "
        "[lua/torvik.lua](lua/torvik.lua).\n\n";

    out += "## Namespaces\n\n";
    for (const std::string& scope : ScopesOf(modules)) {
        out += fmt::format("- <a id=\"{}\"></a>`{}`{}\n", scope, scope,
                           Base::Types().Description(scope).empty() ? "" : " — " + Base::Types().Description(scope));
    }
    out += "\n## Modules\n\n";
    for (const ReferenceModule& module : modules) {
        out += fmt::format("- [{}](#module-{}): {} types\n", module.name, module.name, module.types.size());
    }
    out += "\n";
    for (const ReferenceModule& module : modules) {
        out += fmt::format("<a id=\"module-{}\"></a>\n\n## Module {}\n\n", module.name, module.name);
        for (const TypeInfo* type : Sorted(module.types)) {
            WriteEntry(out, *type);
        }
    }
    while (out.ends_with("\n\n")) {
        out.pop_back();
    }
    return out;
}

std::string WriteAnnotations(std::span<const ReferenceModule> modules) {
    std::string out =
        "---@meta\n"
        "-- What scripts reach in Torvik, for the Lua language server. Written by scripts/docs: do not edit.\n\n";
    std::map<std::string, const TypeInfo*, std::less<>> entries;
    for (const std::string& scope : ScopesOf(modules)) {
        entries.emplace(scope, nullptr);
    }
    for (const ReferenceModule& module : modules) {
        for (const TypeInfo* type : module.types) {
            entries.emplace(type->name, type);
        }
    }
    for (const auto& [name, type] : entries) {
        if (!type) {
            out += Comment(Base::Types().Description(name));
            out += fmt::format("---@class {}\n{} = {{}}\n\n", name, name);
        } else if (IsEnumeration(*type)) {
            WriteEnumeration(out, *type);
        } else {
            WriteClass(out, *type);
        }
    }
    out.pop_back();
    return out;
}

}  // namespace Binding
