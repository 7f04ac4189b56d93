/*
 * Installs XML declarations as game files and checks how tables are built from them, cached,
 * released and used from Lua. `CreateTable` loads the named files, merges their properties in the
 * order given and hands out a table, taking a released one with the same file list if there is
 * one. Expressions with #G# read the shared global table, which is built when first read this way.
 * The last two tests go through the same steps from scripts, after `host.Init()`.
 */
#include "base/text.h"
#include "base/type_registry.h"
#include "battle/battle_types.h"
#include "battle/tables/global_environment.h"
#include "battle/tables/table_declaration.h"
#include "resources/resources_types.h"
#include "script/script_host.h"
#include "support/log_capture.h"
#include "tables.h"

namespace Gameplay::Battle::CC {
namespace {

using testing::ElementsAre;
using Tables = CPropertyTableDeclaration;

// The first string becomes the file name. The name attribute is separate from it, so file A holds
// a declaration called First. The root element's tag is free, and an element with another tag than
// PropertyDeclaration, such as Other, adds no property.
constexpr std::pair<std::string_view, std::string_view> kDeclarations[] = {
    {"Global", R"(<Declaration>
        <PropertyDeclaration name="armourScale" initValue="100"/>
        <PropertyDeclaration name="hpPerLevel" expression="#G#armourScale / 10"/>
    </Declaration>)"},
    {"Fighter", R"(<Declaration name="Fighter">
        <PropertyDeclaration name="level" type="FP_I" initValue="1"/>
        <PropertyDeclaration name="atk" type="FP_I" divideValue="10"/>
        <PropertyDeclaration name="armour" type="FP_F" maxValue="#G#armourScale"/>
        <PropertyDeclaration name="maxHp" expression="40 + level * #G#hpPerLevel"/>
        <PropertyDeclaration name="hp" minValue="0" maxValue="maxHp">
            <EventExpression name="spawn" expression="maxHp"/>
            <EventExpression name="hit" expression="hp - (1 - armour / #G#armourScale) * #0#atk"/>
        </PropertyDeclaration>
    </Declaration>)"},
    {"A", R"(<Any name="First"><!-- x is declared twice -->
        <PropertyDeclaration name="x" initValue="1"/>
        <PropertyDeclaration name="y" initValue="1.5"/>
        <Other name="z"/>
        <PropertyDeclaration name="x" initValue="2"/>
    </Any>)"},
    {"B", R"(<Any><PropertyDeclaration name="z"/><PropertyDeclaration name="x" initValue="3"/></Any>)"},
    {"Unclosed", "<Any>"},
    {"BadValue", R"(<Any><PropertyDeclaration initValue="many"/></Any>)"},
    {"BadPrefix", R"(<Any><PropertyDeclaration expression="#x#y"/></Any>)"},
};

/// An installed game whose bundles hold the declarations above.
class TableCache : public testing::Test {
protected:
    TableCache() {
        Ilvo::RegisterResourcesTypes(Base::Types());
        RegisterBattleTypes(Base::Types());
        std::map<std::string, std::string> files;
        for (const auto& [name, xml] : kDeclarations) {
            files.emplace(fmt::format("Assets/InBundle/Data/Declaration/{}.xml", name), xml);
        }
        m_lua.Install(files);
    }

    Testing::ScriptHost m_lua;
    Testing::LogCapture m_log;
};

TEST_F(TableCache, LaterDeclarationsReplaceEarlierOnesInPlaceAndMissingFilesAreSkipped) {
    // x is declared twice in A: the later value 2 wins but keeps the first one's place before y. B
    // then sets x to 3 in place and adds its new z at the end.
    EXPECT_EQ(Describe(*Tables::CreateTable("t", {"A"})), "x=2 y=1.5");
    EXPECT_EQ(Describe(*Tables::CreateTable("t", {"A", "Missing", "B"})), "x=3 y=1.5 z=0");
    EXPECT_EQ(Describe(*Tables::CreateTable("t", {"Missing"})), "");
    EXPECT_EQ(Tables::GetDeclaration("Missing"), nullptr);
    EXPECT_EQ(Tables::GetDeclaration("A")->GetPropertyDeclaration("z"), nullptr);
    EXPECT_THAT(m_log.Errors(),
                ElementsAre("Failed to get property declaration from property table declaration: First, key: z."));
}

TEST_F(TableCache, AFaultyFileThrowsEachTimeAndHandsOutNothing) {
    // BadPrefix is asked for twice, to show that the first failure leaves nothing in the cache.
    for (const char* name : {"Unclosed", "BadValue", "BadPrefix", "BadPrefix"}) {
        EXPECT_THROW((void)Tables::CreateTable("t", {"A", name}), Base::FormatError) << name;
    }
}

TEST_F(TableCache, ReleasedTablesComeBackOldestFirstForTheSameFiles) {
    const auto first = Tables::CreateTable("first", {"A", "B"});
    const auto second = Tables::CreateTable("second", {"A", "B"});
    first->SetValue("x", FP::_9);
    Tables::ReleaseTable(*first);
    Tables::ReleaseTable(*second);
    EXPECT_THROW(Tables::ReleaseTable(*first), std::invalid_argument);

    // The order of the files matters, so neither released table fits {B, A}. Missing is dropped
    // from the list, so the next line matches {A, B} and takes `first`, which was released before
    // `second`; its written 9 is back to 3.
    EXPECT_EQ(Describe(*Tables::CreateTable("reversed", {"B", "A"})), "z=0 x=2 y=1.5");
    EXPECT_EQ(Tables::CreateTable("again", {"A", "Missing", "B"}), first);
    EXPECT_EQ(first->name, "again");
    EXPECT_EQ(first->GetValue("x"), 3);

    const auto loaded = Tables::GetDeclaration("A");
    Tables::ClearCache();
    // `first` was in use during the clearing and can still be released. It comes straight back
    // although `second` had waited longer, so the clearing emptied the pool.
    Tables::ReleaseTable(*first);
    EXPECT_EQ(Tables::CreateTable("t", {"A", "B"}), first);
    EXPECT_NE(Tables::GetDeclaration("A"), loaded);
}

TEST_F(TableCache, TheGlobalTableIsBuiltByItsFirstReaderAndRebuiltToItsComputedValues) {
    auto& environment = CPropertyTableGlobalEnvironment::instance();
    EXPECT_EQ(environment.globalTable(), nullptr);
    const auto fighter = Tables::CreateTable("t", {"Fighter"});
    fighter->UpdateValues();
    // hpPerLevel is 100 / 10 = 10, so level 1 gives 40 + 1 * 10 = 50.
    EXPECT_EQ(fighter->GetValue("maxHp"), 50);

    CPropertyTable& global = *environment.globalTable();
    global.SetValue("armourScale", FP::_1);
    int told = 0;
    global.onUpdatedDirtyProperties += [&told](CPropertyTable&) { ++told; };
    // Rebuilding keeps the table object, so `global` stays usable and its listener is still there
    // to be told.
    environment.Rebuild();
    EXPECT_EQ(Describe(global), "armourScale=100 hpPerLevel=10");
    EXPECT_EQ(told, 1);
}

TEST_F(TableCache, AScriptFightsADuelAndRecycledTablesReplayIt) {
    m_lua.host.Init();
    m_lua.Run(R"(
        local actors = {
            {name = "knight", level = 3, atk = 245, armour = 25},
            {name = "archer", level = 2, atk = 330, armour = 12.5},
        }
        local function all() return actors end
        g_game = {datapool = {actor = function(id) return actors[id] end, actor_all = all, actor_list = all}}

        local Tables, FP = Gameplay.Battle.CC.CPropertyTableDeclaration, FixedPoint.FP
        Gameplay.Battle.CC.CPropertyTableGlobalEnvironment.instance:Rebuild()
        used = {}

        local function spawn(id)
            local row = DataPoolProxy.Instance:FindByKey("actor", id)
            local fighter = Tables.CreateTable(row:GetString("name"), {"Fighter"})
            fighter:LoadData(row)
            fighter:NotifyTableEvent("spawn")
            used[fighter] = true
            return fighter
        end

        function duel()
            local log = {}
            local function note(fighter) log[#log + 1] = fighter.name .. " " .. tostring(fighter:GetValue("hp")) end
            local striker = spawn(1)
            local target = spawn(2)
            striker.onUpdatedDirtyProperties:Add(note)
            target.onUpdatedDirtyProperties:Add(note)
            while striker:GetValue("hp") > FP._0 do
                target:NotifyTableEvent("hit", striker)
                target:UpdateValues()
                striker, target = target, striker
            end
            for _, fighter in ipairs{striker, target} do
                fighter.onUpdatedDirtyProperties:Remove(note)
                Tables.ReleaseTable(fighter)
            end
            return table.concat(log, ", ")
        end
    )");
    // The knight starts with 40 + 3 * 10 = 70 hp and the archer with 60. The knight deals (1 -
    // 12.5 / 100) * 24.5 = 21.4375, which leaves 38.5625; the archer deals 0.75 * 33 = 24.75,
    // which leaves 45.25. The last hit would take the archer below zero, and the minimum stops it
    // at 0.
    const std::string expected = "archer 38.5625, knight 45.25, archer 17.125, knight 20.5, archer 0";
    EXPECT_EQ(m_lua.Run<std::string>("return duel()"), expected);
    EXPECT_EQ(m_lua.Run<std::string>("return duel()"), expected);
    // The loser is released first, so in the second duel the knight gets the archer's old table. A
    // count of 2 shows that no third table was made.
    EXPECT_EQ(m_lua.Run<int>("local count = 0 for _ in pairs(used) do count = count + 1 end return count"), 2);
    EXPECT_THAT(m_log.Errors(), ElementsAre());
}

TEST_F(TableCache, AScriptBuildsItsOwnPropertiesAndGetsErrorsForNil) {
    m_lua.host.Init();
    // sum is 2 + 1.5 = 3.5, from A's later x and its y. The event adds x * 4 = 8, and the maximum
    // cuts 11.5 to 10. #1# is the second argument, so the first may be nil. The failing pcalls
    // raise their errors in the script, and the log stays empty.
    m_lua.Run(R"(
        local CC, FP = Gameplay.Battle.CC, FixedPoint.FP
        local own = CC.CPropertyTableDeclaration.CreateTable("own", {"A"})
        local sum = CC.CProperty.New(CC.CPropertyDeclaration.New("", "10", 0, "", "sum", "FP", ""))
        own:SetProperty("sum", sum)
        sum:RunExpression(sum, CC.CExpressionParser.GetParser("x + y"))
        assert(sum.value == FP.Parse("3.5") and own:GetEnumerator()[3][2] == sum)

        sum.decl:RegisterEventExpression("add", "sum + #1#x * 4")
        own:NotifyTableEventToProperty("sum", "add", nil, own)
        assert(own:GetAllPropertyValue().sum == FP._10)

        assert(not pcall(own.SetProperty, own, "x", nil) and not pcall(own.LoadData, own, nil))
        assert(not pcall(sum.RunExpression, sum, sum, nil) and not pcall(CC.CPropertyTableDeclaration.ReleaseTable, nil))
        assert(not pcall(own.NotifyTableEvent, own, "add", own, own, own, own, own, own, own))
    )");
    EXPECT_THAT(m_log.Errors(), ElementsAre());
}

}  // namespace
}  // namespace Gameplay::Battle::CC
