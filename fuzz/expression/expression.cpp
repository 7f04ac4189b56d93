// An expression of a declaration file is compiled and run: with the extreme values of its operands, as a property's
// value in a table, and as the handler of an event with parameters. A bad one is refused or reported, never a crash.

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "battle/expression/expression_parser.h"
#include "battle/tables/property_declaration.h"
#include "battle/tables/property_table.h"
#include "core/pools/tuple.h"

using namespace Gameplay::Battle::CC;

namespace {

std::shared_ptr<CPropertyTable> TableOf(const std::string& expression) {
    auto table = std::make_shared<CPropertyTable>();
    table->name = "T";
    for (const char* name : {"a", "b", "hp"}) {
        table->CreateProperty(std::make_shared<CPropertyDeclaration>("", "", FP::_1, "", name, "FP", ""));
    }
    const auto out = std::make_shared<CPropertyDeclaration>("0", "hp", FP::_0, expression, "out", "FP", "");
    out->RegisterEventExpression("hit", expression);
    table->CreateProperty(out);
    table->RebuildRelation();
    table->Init();
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<CExpressionParser> parser;
    try {
        parser = CExpressionParser::GetParser(text);
    } catch (const std::exception&) {
        return 0;  // A number or a table prefix that does not read.
    }
    constexpr std::int64_t kExtremes[] = {0, 1, -1, std::numeric_limits<std::int64_t>::max(),
                                          std::numeric_limits<std::int64_t>::min()};
    for (const std::int64_t raw : kExtremes) {
        try {
            std::ignore = parser->GetProgram().Run([raw](const PropertyReference&) { return FP::ParseRaw(raw); });
        } catch (const std::invalid_argument&) {
            // An operator without its operands.
        }
    }
    const std::shared_ptr<CPropertyTable> table = TableOf(text);
    table->UpdateValues();
    table->NotifyTableEvent("hit", *TableOf("a"), *table);
    table->UpdateValues();
    return 0;
}
