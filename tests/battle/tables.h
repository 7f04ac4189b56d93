#pragma once

#include <gmock/gmock.h>

#include "battle/tables/property_table.h"

namespace Gameplay::Battle::CC {

/// A property declaration, by the attributes that a test cares about.
struct Declared {
    std::string name;
    int init = 0;
    std::string expression;
    std::string min;
    std::string max;
    std::vector<std::pair<std::string, std::string>> events;
    std::string type = "FP";
    std::string divisor;
};

/// A table named "T", built as the cache builds one but without files.
inline std::shared_ptr<CPropertyTable> MakeTable(const std::vector<Declared>& properties) {
    auto table = std::make_shared<CPropertyTable>();
    table->name = "T";
    for (const Declared& each : properties) {
        const auto declaration = std::make_shared<CPropertyDeclaration>(
            each.min, each.max, FP::FromInt(each.init), each.expression, each.name, each.type, each.divisor);
        for (const auto& [event, expression] : each.events) {
            declaration->RegisterEventExpression(event, expression);
        }
        table->CreateProperty(declaration);
    }
    table->RebuildRelation();
    table->Init();
    return table;
}

/// The stored values: "a=1 b=2.5".
inline std::string Describe(const CPropertyTable& table) {
    std::string text;
    for (const auto& [name, value] : table.GetAllPropertyValue()) {
        text += (text.empty() ? "" : " ") + name + "=" + value.ToString();
    }
    return text;
}

}  // namespace Gameplay::Battle::CC
