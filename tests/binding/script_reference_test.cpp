/*
 * Declares a small invented namespace in the type registry and checks the two texts generated from
 * it: annotations for a Lua language server and a reference page. Both tests take their module
 * list from DeclareShop, which does the declaring once, and then look for exact passages in the
 * output. A change in wording, spacing or member order therefore shows up here.
 */
#include <gmock/gmock.h>

#include "base/type_registry.h"
#include "binding/script_reference.h"

namespace Binding {
namespace {

using testing::HasSubstr;

enum class Shade { Warm = 1, Cold = 2 };

struct Lamp : Base::Object {
    explicit Lamp(std::string called) : name(std::move(called)) {}

    // The output reference is no parameter to a script: brightness comes back as a second result
    // after the boolean, so the texts list just level.
    bool TryDim(int level, float& brightness) const {
        brightness = 1.0f / static_cast<float>(level);
        return level > 0;
    }

    std::string name;
    Base::Event<int> onLit;
};

std::vector<ReferenceModule> DeclareTypes() {
    Base::TypeRegistry& types = Base::Types();
    types.Describe("Shop", "What the shop sells.");
    types.Enum<Shade>("Shop.Lamp.Shade", {{"Warm", Shade::Warm}, {"Cold", Shade::Cold}})
        .Doc("How a lamp's light looks.");
    // Doc, DocMember and Names describe what was declared just before them, so the order of the
    // chain matters. The braces after the constructor and TryDim hold default values, which make
    // those parameters optional. Count has neither names nor text, which shows what is written
    // without them.
    types.Class<Lamp>("Shop.Lamp")
        .Doc("A lamp.")
        .Constructor<std::string>({"desk"})
        .Field("name", &Lamp::name)
        .DocMember("What it is called.")
        .ReadOnly("lit", [](const Lamp&) { return true; })
        .Event("onLit", &Lamp::onLit)
        .Method("TryDim", &Lamp::TryDim, {3})
        .Names({"level"})
        .Static("Count", [](const std::vector<std::shared_ptr<Lamp>>& lamps, Shade) { return lamps.size(); });
    // The enumeration is listed ahead of its class, yet the annotations have to put Shop.Lamp
    // first, because Shop.Lamp.Shade is assigned into that table.
    return {{"shop", {&types.Get("Shop.Lamp.Shade"), &types.Get("Shop.Lamp")}}};
}

/// Declared once in a process, since declaring again adds overloads.
const std::vector<ReferenceModule>& DeclareShop() {
    // A local static is initialised on the first call, so whichever test runs first declares the
    // types and the other reuses the list.
    static const std::vector<ReferenceModule> modules = DeclareTypes();
    return modules;
}

TEST(ScriptReference, AnnotationsGiveEachMemberItsTypesAndLine) {
    const std::string annotations = WriteAnnotations(DeclareShop());

    EXPECT_THAT(annotations, HasSubstr("---What the shop sells.\n---@class Shop\nShop = {}\n"));
    EXPECT_THAT(annotations, HasSubstr("---A lamp.\n---@class Shop.Lamp\n"
                                       "---@field name string What it is called.\n"
                                       "---@field lit boolean Read-only.\n"
                                       "---@field onLit Base.Event Event.\n"
                                       "Shop.Lamp = {}\n"));
    EXPECT_THAT(annotations, HasSubstr("---@param arg1? string Default \"desk\".\n---@return Shop.Lamp\n"
                                       "function Shop.Lamp.New(arg1) end\n"));
    // The out parameter is a further result, and the enumeration may also be given by name.
    EXPECT_THAT(annotations, HasSubstr("---@param level? integer Default 3.\n---@return boolean\n---@return number\n"
                                       "function Shop.Lamp:TryDim(level) end\n"));
    // Unnamed parameters are numbered from arg1. A vector of shared pointers becomes an array
    // type, and the size becomes an integer.
    EXPECT_THAT(annotations, HasSubstr("---@param arg1 Shop.Lamp[]\n---@param arg2 Shop.Lamp.Shade|string\n"
                                       "---@return integer\nfunction Shop.Lamp.Count(arg1, arg2) end\n"));
    EXPECT_THAT(annotations, HasSubstr("---How a lamp's light looks.\n---@enum Shop.Lamp.Shade\n"
                                       "Shop.Lamp.Shade = {\n    Warm = 1,\n    Cold = 2,\n}\n"));
    // Namespaces come before what is in them.
    EXPECT_LT(annotations.find("Shop = {}"), annotations.find("Shop.Lamp = {}"));
    EXPECT_LT(annotations.find("Shop.Lamp = {}"), annotations.find("Shop.Lamp.Shade = {"));
}

TEST(ScriptReference, PageListsEachMemberUnderItsAnchor) {
    const std::string page = WriteReferencePage(DeclareShop());

    EXPECT_THAT(page, HasSubstr("- <a id=\"Shop\"></a>`Shop` — What the shop sells.\n"));
    // Count is listed before TryDim although it was declared after it, and a default stands in the
    // signature here instead of in a line of its own.
    EXPECT_THAT(page, HasSubstr("<a id=\"Shop.Lamp\"></a>\n\n### Shop.Lamp\n\n*class*. A lamp.\n\n"
                                "- `Lamp(arg1?: string = \"desk\") -> Shop.Lamp` (constructor; also `Lamp.New`)\n"
                                "- `.name`: `string` — What it is called.\n"
                                "- `.lit`: `boolean` (read-only)\n"
                                "- `.onLit` (event)\n"
                                "- `Lamp.Count(arg1: Shop.Lamp[], arg2: Shop.Lamp.Shade|string) -> integer`\n"
                                "- `Lamp:TryDim(level?: integer = 3) -> boolean, number`\n"));
    EXPECT_THAT(page,
                HasSubstr("*enumeration*. How a lamp's light looks.\n\n- `Shade.Warm` = 1\n- `Shade.Cold` = 2\n"));
}

}  // namespace
}  // namespace Binding
