/*
 * Registers a few small types by name and then works on them through Value alone: creating
 * objects, filling fields from nested data and calling overloaded methods. The fixture makes a
 * Game.Knight by name, whose fields and methods come from its base Game.Fighter. The last test
 * needs no fixture object and checks that equality and hashing of values agree.
 */
#include "base/type_registry.h"

#include <gmock/gmock.h>

namespace Base {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Stance { Idle = 0, Guard = 4 };

struct Point {
    float x = 0;
    float y = 0;
};

struct Slot {
    std::string item;
    Point place;
};

// Each overload returns the name of its parameter's type, so a result tells which one was chosen.
struct Fighter : Object {
    std::string Hit(int) { return "int"; }
    std::string Hit(float) { return "float"; }
    std::string Hit(const std::string&) { return "text"; }
    std::string Hit(Fighter&) { return "fighter"; }

    Stance stance = Stance::Idle;
    std::uint8_t level = 0;
    std::vector<Slot> slots;
    std::shared_ptr<Fighter> squire;
    std::atomic<int> wounds = 0;
};

struct Knight : Fighter {};
struct Unlisted : Knight {};

class Registry : public testing::Test {
protected:
    // GoogleTest builds the fixture anew for each of its tests, so within one process the same
    // names are registered repeatedly.
    Registry() {
        TypeRegistry& types = Types();
        types.Enum<Stance>("Stance", {{"Idle", Stance::Idle}, {"Guard", Stance::Guard}});
        types.Small<Point>("Point").Field("x", &Point::x).Field("y", &Point::y);
        types.Record<Slot>("Slot").Field("item", &Slot::item).Field("place", &Slot::place);
        types.Class<Fighter>("Game.Fighter")
            .Field("stance", &Fighter::stance)
            .Field("level", &Fighter::level)
            .Field("slots", &Fighter::slots)
            .Field("squire", &Fighter::squire)
            .Property("wounds", &Fighter::wounds)
            .Method("Hit", Select<std::string(float)>(&Fighter::Hit))
            .Method("Hit", Select<std::string(int)>(&Fighter::Hit))
            .Method("Hit", Select<std::string(const std::string&)>(&Fighter::Hit))
            .Method("Hit", Select<std::string(Fighter&)>(&Fighter::Hit));
        types.Class<Knight, Fighter>("Game.Knight");
        knight = types.Get("Game.Knight").Create();
    }

    // The method is looked up by name on every call, so a later change to the class takes effect
    // on the existing knight.
    Value Hit(const Value& argument) { return knight.GetType()->FindMethod("Hit")->Call(knight, {&argument, 1}); }

    Value knight;
};

TEST_F(Registry, NestedDataFillsAnObjectMadeByName) {
    // The slot is given by field names, but its place as a list, which fills the fields in
    // registered order: x = 1, y = 2.5.
    const Value slot(Value::Map{{"item", "sword"}, {"place", Value(Value::List{1, 2.5})}});
    SetFields(knight, {{"stance", "Guard"},
                       {"wounds", 2},
                       {"slots", Value(Value::List{slot})},
                       {"squire", Value(Value::Map{{"level", 3}})}});

    const Fighter& fighter = FromValue<Fighter>(knight);
    EXPECT_EQ(fighter.stance, Stance::Guard);
    EXPECT_EQ(fighter.wounds, 2);
    // The squire began as a null pointer; the map made a new Fighter for it.
    EXPECT_EQ(fighter.squire->level, 3);
    EXPECT_EQ(FromValue<Slot>(ToValue(fighter.slots.at(0))).place.y, 2.5F);
}

TEST_F(Registry, WrongDataNamesTheField) {
    // A bad value is reported under the class that declares the field, here the base, but an
    // unknown field under the object's own class. 256 is one past what a std::uint8_t holds.
    const std::pair<Value::Map, const char*> cases[] = {
        {{{"level", 256}}, "Game.Fighter.level: 256 is outside the range 0 to 255"},
        {{{"level", 1.5}}, "Game.Fighter.level: expected an integer, got a number"},
        {{{"stance", 3}}, "Stance has no member '3'"},
        {{{"squire", "Bob"}}, "expected Game.Fighter, got text"},
        {{{"horse", 1}}, "Game.Knight has no field 'horse'"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { SetFields(knight, bad.first); }, ThrowsMessage<CastError>(HasSubstr(bad.second)));
    }
}

TEST_F(Registry, CallsTheOverloadThatFitsBestUntilItIsPatched) {
    // The float overload was registered before the int one, so it is the fit that decides here and
    // not the order.
    EXPECT_EQ(Hit(1).AsText(), "int");
    EXPECT_EQ(Hit(1.5).AsText(), "float");
    EXPECT_EQ(Hit("1").AsText(), "text");
    EXPECT_EQ(Hit(knight).AsText(), "fighter");
    EXPECT_THAT([&] { Hit({}); }, ThrowsMessage<CastError>(HasSubstr("no overload takes (nil)")));

    // The replacement is a plain callable that takes the object as its first parameter.
    Types().Class<Fighter>("Game.Fighter").Retire("Hit").Method("Hit", [](Fighter&, int) { return "patched"; });
    EXPECT_EQ(Hit(1).AsText(), "patched");
}

TEST_F(Registry, UnregisteredClassAppearsAsItsNearestBase) {
    // Unlisted has no entry of its own, so the lookup stops at Knight and does not go on to
    // Fighter.
    EXPECT_EQ(ToValue(std::make_shared<Unlisted>()).TypeName(), "Game.Knight");
}

TEST(Value, EqualValuesHashAlike) {
    // Equal values must share a hash to serve as keys: an integer equals the same number as a
    // float, records compare by content, and an empty value equals a null pointer.
    const std::pair<Value, Value> equal[] = {
        {2, 2.0}, {"a", std::string("a")}, {ToValue(Point{1, 2}), ToValue(Point{1, 2})}, {{}, nullptr}};
    for (const auto& [left, right] : equal) {
        EXPECT_TRUE(left == right) << left.ToString();
        EXPECT_EQ(left.Hash(), right.Hash());
    }
    EXPECT_FALSE(Value(1) == Value(true));
    EXPECT_FALSE(Value("") == Value());
    // A double cannot hold 2^53 + 1; comparing both sides as doubles would round it to 2^53 and
    // call them equal.
    EXPECT_FALSE(Value((std::int64_t{1} << 53) + 1) == Value(0x1p53));
}

}  // namespace
}  // namespace Base
