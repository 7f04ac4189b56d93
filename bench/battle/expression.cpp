// One run of a compiled expression over three properties, against muParser's byte code over three doubles.

#include <muParser.h>

#include "battle/tables/property_table.h"
#include "bench/harness.h"

int main() {
    using namespace Gameplay::Battle::CC;
    // With the inputs below: (120 + 35.5 * 1.5) * (1 + 18 / 100) - 35.5 = 173.25 * 1.18 - 35.5 =
    // 168.935. Both sides should note about this figure.
    const std::string formula = "(a+b*1.5)*(1+c/100)-b";

    const auto table = std::make_shared<CPropertyTable>();
    mu::Parser baseline;
    std::map<std::string, double> inputs{{"a", 120}, {"b", 35.5}, {"c", 18}};
    // Binds by reference because muParser keeps the address of the variable, not its value. The
    // doubles live in the map's nodes, which stay in place, so `inputs` must remain for as long as
    // the baseline is evaluated.
    for (auto& [name, value] : inputs) {
        const FP initial = FP::FromFloat(static_cast<float>(value));
        table->CreateProperty(std::make_shared<CPropertyDeclaration>("", "", initial, "", name, "FP", ""));
        baseline.DefineVar(name, &value);
    }
    table->CreateProperty(std::make_shared<CPropertyDeclaration>("", "", FP::_0, formula, "power", "FP", ""));
    table->RebuildRelation();
    table->Init();
    table->UpdateValues();
    baseline.SetExpr(formula);

    CProperty& power = *table->GetProperty("power");
    const CExpressionParser& parser = *power.decl().parser;
    // This first Eval also makes muParser parse the text; later calls run the byte code, so
    // parsing stays out of the timing.
    Bench::Note("the result is {}, and muParser's {}", power.value().ToString(), baseline.Eval());
    return Bench::Compare(
        "expression", 1.5,
        [&] {
            CProperty::RunExpression(power, parser);
            benchmark::DoNotOptimize(power.value());
        },
        [&] { benchmark::DoNotOptimize(baseline.Eval()); });
}
