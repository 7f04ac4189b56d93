/*
 * Checks the Lua annotations from both sides. The first test runs the annotation file as Lua, then
 * reads it line by line, testing each type expression against the names the application registers,
 * and finally walks the registered types to see that each is declared and described. Mismatches
 * gather in one list, so a single failure shows them together. The second test runs the program's
 * docs command twice and compares what it wrote.
 */
#include <gmock/gmock.h>

#include <lua.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "app/wiring.h"
#include "base/files.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

const std::string kAnnotations = std::string(DOCS_FOLDER) + "/lua/torvik.lua";

/// The names that the annotations may use as types: registered types, their namespaces and Lua's own.
std::set<std::string, std::less<>> KnownNames(const std::vector<Binding::ReferenceModule>& modules) {
    // "fun" and "self" are here because the scan for names picks them out of a type expression
    // like any other word.
    std::set<std::string, std::less<>> names = {"any",   "boolean",  "integer", "number", "string",
                                                "table", "function", "nil",     "fun",    "self"};
    for (const Binding::ReferenceModule& module : modules) {
        for (const Base::TypeInfo* type : module.types) {
            // Each prefix that ends before a dot goes in as a namespace: `Engine.Ui.Button` adds
            // `Engine`, then `Engine.Ui`, and the full name follows after the loop.
            for (std::size_t dot = type->name.find('.'); dot != std::string::npos;
                 dot = type->name.find('.', dot + 1)) {
                names.insert(type->name.substr(0, dot));
            }
            names.insert(type->name);
        }
    }
    return names;
}

/// The dotted names in a type expression such as `(Engine.Component?)[]|table<any, string>`, which must all be known.
std::vector<std::string> UnknownNamesIn(std::string_view type, const std::set<std::string, std::less<>>& known) {
    // An empty expression, or one with a character outside this set, comes back whole as its own
    // unknown name, so the caller reports it instead of skipping it.
    static const std::regex kAllowed(R"(^[A-Za-z0-9_.?|\[\]()<>,:\s]+$)");
    if (type.empty() || !std::regex_match(type.begin(), type.end(), kAllowed)) {
        return {std::string(type)};
    }
    static const std::regex kName(R"([A-Za-z_][A-Za-z0-9_.]*)");
    std::vector<std::string> unknown;
    // The regex iterator keeps iterators into this string, so it must outlive the loop.
    const std::string text(type);
    for (auto match = std::sregex_iterator(text.begin(), text.end(), kName); match != std::sregex_iterator(); ++match) {
        // A parameter's name inside `fun(...)` is followed by a colon.
        const std::string_view after = std::string_view(text).substr(match->position() + match->length());
        // In `fun(index: integer, name?: string)` this skips `index` and `name`, while `fun`,
        // `integer` and `string` are looked up.
        const bool isParameter = after.starts_with(':') || after.starts_with("?:");
        if (!isParameter && !known.contains(match->str())) {
            unknown.push_back(match->str());
        }
    }
    return unknown;
}

TEST(LuaReference, AnnotationsParseAndNameEveryReachableClassWithKnownTypes) {
    const std::string source = Base::ReadText(kAnnotations);
    // The new state has no standard libraries opened, so the chunk must run without calling any of
    // them.
    lua_State* lua = luaL_newstate();
    // Running the chunk, and not only parsing it, shows that each table is made inside its namespace's.
    ASSERT_EQ(luaL_loadbuffer(lua, source.data(), source.size(), "@torvik.lua"), 0) << lua_tostring(lua, -1);
    ASSERT_EQ(lua_pcall(lua, 0, 0, 0), 0) << lua_tostring(lua, -1);
    lua_close(lua);

    const std::vector<Binding::ReferenceModule> modules = App::DeclareTypesByModule();
    const auto known = KnownNames(modules);
    static const std::regex kClass(R"(^---@class ([\w.]+)(?: : ([\w., ]+))?$)");
    static const std::regex kEnum(R"(^---@enum ([\w.]+)$)");
    // The type ends at the first space; what follows is free description and goes unchecked.
    static const std::regex kField(R"(^---@field ([A-Za-z_]\w*) (\S+)(?: .*)?$)");
    static const std::regex kParameter(R"(^---@param ([A-Za-z_]\w*\??|\.\.\.) (\S+)(?: .*)?$)");
    static const std::regex kReturn(R"(^---@return (.+)$)");
    static const std::regex kOverload(R"(^---@overload (fun\(.*\).*)$)");
    static const std::regex kOperator(R"(^---@operator \w+(?:\((.+)\))?: (\S+)$)");

    std::set<std::string, std::less<>> declared;
    std::vector<std::string> faults;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        const auto checkType = [&](const std::string& type) {
            for (const std::string& name : UnknownNamesIn(type, known)) {
                faults.push_back(fmt::format("unknown type '{}' in: {}", name, line));
            }
        };
        if (std::regex_match(line, match, kClass) || std::regex_match(line, match, kEnum)) {
            if (!known.contains(match[1].str())) {
                faults.push_back("no such class or namespace: " + line);
            }
            declared.insert(match[1].str());
            if (match.size() > 2 && match[2].matched) {
                // Bases written `A, B` are checked as the union `A|B`, in one call.
                checkType(std::regex_replace(match[2].str(), std::regex(", "), "|"));
            }
        } else if (std::regex_match(line, match, kField) || std::regex_match(line, match, kParameter)) {
            checkType(match[2].str());
        } else if (std::regex_match(line, match, kReturn) || std::regex_match(line, match, kOverload)) {
            checkType(match[1].str());
        } else if (std::regex_match(line, match, kOperator)) {
            // The operand is optional: `add(number): integer` is checked as `number|integer`, and
            // `unm: number` as `number` alone.
            checkType(match[1].matched ? match[1].str() + "|" + match[2].str() : match[2].str());
        } else if (line.starts_with("---@") && !line.starts_with("---@meta")) {
            // A tag that none of the patterns matches in full is a fault, so a new kind of tag
            // needs a pattern above.
            faults.push_back("malformed: " + line);
        }
    }
    for (const Binding::ReferenceModule& module : modules) {
        for (const Base::TypeInfo* type : module.types) {
            if (!declared.contains(type->name)) {
                faults.push_back("missing: " + type->name);
            }
            if (type->doc.empty()) {
                faults.push_back("no line of description: " + type->name);
            }
        }
    }
    EXPECT_THAT(faults, IsEmpty());
    // With no registered types and an empty file the list of faults would be empty too; naming two
    // classes rules that out.
    EXPECT_TRUE(declared.contains("Engine.Ui.Button") && declared.contains("Engine.SoundClip"));
}

TEST(LuaReference, DocsCommandWritesTheSameFilesEveryTime) {
    Testing::TempFolder folder;
    for (const char* out : {"first", "second"}) {
        // Each round is a separate process, so output that depended on one run's state could
        // differ here.
        const Testing::ProcessResult written =
            Testing::RunProcess({TORVIK_PROGRAM, "docs", out}, {}, {.folder = folder.Path()});
        ASSERT_EQ(written.exitCode, 0) << written.errors;
    }
    for (const char* file : {"lua-reference.md", "lua/torvik.lua"}) {
        const std::string first = Base::ReadText(folder / fmt::format("first/{}", file));
        EXPECT_EQ(first, Base::ReadText(folder / fmt::format("second/{}", file))) << file;
        EXPECT_THAT(first, HasSubstr("Engine.Ui.Button"));
    }
    EXPECT_THAT(Base::ReadText(folder / "first/lua-reference.md"),
                HasSubstr("<a id=\"Engine.SoundClip\"></a>\n\n### Engine.SoundClip\n\n*class*, derives from"));
}

}  // namespace
