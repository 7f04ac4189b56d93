/*
 * Pins down the results of the helpers for maths, hierarchies, GUI layout and reflection,
 * including results that a caller might not expect. The maths is tested on plain values; the rest
 * runs in a fixture with a Lua state, where C++ builds the objects, passes them to a script by
 * name and checks what the script did to them. The reflection tests first register a small class,
 * through which events are cleared and fields compared.
 */
#include "core/maths/math_util.h"
#include "core/maths/vector_tools.h"
#include "core/utilities/reflection.h"
#include "core_fixture.h"

namespace {

using Engine::AngleAxis;
using Engine::kForward;
using Engine::kIdentityRotation;
using Engine::kRight;
using Engine::kUp;
using Engine::Quaternion;
using Engine::Vector3;
using Gameplay::CVector2Tools;
using Gameplay::CVector3Tools;
using Gameplay::QuatTools;
using namespace std::string_literals;

// Works for vectors and quaternions alike. A quaternion and its negative are the same rotation but
// lie 2 apart here, so the sign of an expected quaternion matters.
MATCHER_P(IsNear, expected, "") {
    return glm::length(arg - expected) < 1e-3f;
}

TEST(MathUtil, WritesBigEndianAndReadsLittleEndian) {
    using Framework::Utils::NonEngine::MathUtil;
    // 258 is 1 * 256 + 2, so the last two bytes are 1 and 2. The s suffix keeps the zero bytes, at
    // which a plain C string would end.
    EXPECT_EQ(MathUtil::LongToBytes(258), "\0\0\0\0\0\0\1\2"s);
    // The bytes of -1 are all alike, so the round trip holds although the two functions use
    // opposite byte orders.
    EXPECT_EQ(MathUtil::PadToLong(MathUtil::LongToBytes(-1)), -1);
    // A short input is filled up with zeros and not sign-extended: 0x80 gives 128, not -128.
    EXPECT_EQ(MathUtil::PadToLong("\x80"), 128);
    // The first byte is the lowest, and the ninth is ignored. The escapes are octal, so \10 is 8
    // and \11 is 9.
    EXPECT_EQ(MathUtil::PadToLong("\1\2\3\4\5\6\7\10\11"), 0x0807060504030201);
    EXPECT_THROW((void)MathUtil::PadToLong(""), std::out_of_range);
}

TEST(VectorTools, AnglesAreMeasuredInTheGivenSpace) {
    const Quaternion space = AngleAxis(30, kUp);
    const Quaternion rotation = Engine::FromEuler({20, 70, 0});
    // Yaw and pitch are relative to the space: a yaw of 70 seen from one of 30 is 40. Looking up
    // is a negative pitch, and a zero vector has pitch 0. ToBiPolar keeps both ends of its range,
    // with 540 giving -180 and -180 giving 180. ClampAngle reduces 135 to a third, 45; a last
    // argument of 1 instead of 0 makes that 45 * 1.4142 = 63.64, with the sign of the input kept.
    const std::pair<float, float> cases[] = {
        {QuatTools::GetYaw(space, rotation), 40},
        {QuatTools::GetPitch(space, rotation), 20},
        {CVector3Tools::GetYaw(kRight, kUp, kForward), -90},
        {CVector3Tools::GetPitch({0, 2, 0}), -90},
        {CVector3Tools::GetPitch({0, 0, 0}), 0},
        {QuatTools::GetBank(space, space * AngleAxis(25, kForward)), 25},
        {CVector3Tools::GetBank(kForward, kRight), -90},
        {CVector2Tools::DeltaAngle({1, 0}, {0, 1}), -90},
        {CVector2Tools::DeltaAngleXZ(-kForward, kForward), 180},
        {QuatTools::ToBiPolar(540), -180},
        {QuatTools::ToBiPolar(-180), 180},
        {QuatTools::ClampAngle(135, 0.5f, 0), 45},
        {QuatTools::ClampAngle(-135, 0.5f, 1), -63.64f},
        {QuatTools::ClampAngle(90, 1, 0), 0},
    };
    for (int row = 0; const auto& [got, wanted] : cases) {
        EXPECT_NEAR(got, wanted, 0.01f) << "row " << row++;
    }
}

TEST(VectorTools, RotationsAndProjectionsKeepTheirOddResults) {
    const auto yaw = [](float degrees) { return AngleAxis(degrees, kUp); };
    EXPECT_THAT(QuatTools::ClampRotation(yaw(135), 0.5f, 0), IsNear(yaw(45)));
    EXPECT_THAT(QuatTools::ClampRotation(kIdentityRotation, 0.5f, 2), IsNear(kIdentityRotation));
    EXPECT_THAT(QuatTools::FromToAroundAxis(kRight, kForward, kUp), IsNear(yaw(-90)));
    // The result is the first rotation as seen from the second: 10 - 30 = -20.
    EXPECT_THAT(QuatTools::RotationToLocalSpace(yaw(10), yaw(30)), IsNear(yaw(-20)));
    EXPECT_THAT(QuatTools::FromToRotation(yaw(10), -yaw(10)), IsNear(-kIdentityRotation));
    // A yaw of 40 is 30 within a space turned by 10. Mirrored it is -30, and back in the world -30
    // + 10 = -20.
    EXPECT_THAT(QuatTools::MirrorYZ(yaw(40), yaw(10)), IsNear(yaw(-20)));
    // The result turns its own up axis to where the given rotation turns forward, which for a yaw
    // of 90 is right.
    EXPECT_THAT(QuatTools::MatchRotation(yaw(90), kForward, kUp, kUp, kRight) * kUp, IsNear(kRight));
    // GetAxis picks the axis of the largest component with its sign; on a tie between X and Y, X
    // wins.
    EXPECT_EQ(QuatTools::GetAxis({1, -1, 0}), kRight);
    EXPECT_EQ(QuatTools::GetAxis({0, -2, 1}), -kUp);

    // Direction and length are interpolated separately: halfway between lengths 1 and 3 is 2, and
    // at 45 degrees each component is 2 * 0.7071 = 1.4142.
    EXPECT_THAT(CVector3Tools::Slerp(kRight, kUp * 3.0f, 0.5f), IsNear(Vector3(1.4142f, 1.4142f, 0)));
    // The part along the normal is removed, whatever the normal's length, and the remaining (0, 2,
    // 3) is scaled by 0.5.
    EXPECT_THAT(CVector3Tools::ExtractHorizontal({1, 2, 3}, kRight * 2.0f, 0.5f), IsNear(Vector3(0, 1, 1.5f)));
    EXPECT_THAT(CVector3Tools::PointToPlane({1, 2, 3}, {0, 0, 7}, kForward), IsNear(Vector3(1, 2, 7)));
    EXPECT_THAT(CVector3Tools::LineToPlane({1, 4, 0}, {0, -2, 0}, kUp, {}), IsNear(Vector3(1, 2, 0)));
    // A line parallel to the plane gives the zero vector.
    EXPECT_THAT(CVector3Tools::LineToPlane({1, 4, 0}, kRight, kUp, {}), IsNear(Vector3(0, 0, 0)));
    // The point is rotated before it is scaled: forward turns to (1, 0, 0), scales to (2, 0, 0)
    // and is then moved up by 1.
    EXPECT_THAT(CVector3Tools::TransformPoint(kUp, yaw(90), {2, 1, 1}, kForward), IsNear(Vector3(2, 1, 0)));

    EXPECT_TRUE(CVector2Tools::LineCircleIntersect({0, 0}, {3, 0}, {0, 0}, 2));
    // A segment wholly inside the circle does not count as crossing it, nor does one without
    // length, even on the rim.
    EXPECT_FALSE(CVector2Tools::LineCircleIntersect({0, 0}, {1, 0}, {0, 0}, 2));
    EXPECT_FALSE(CVector2Tools::LineCircleIntersect({2, 0}, {2, 0}, {0, 0}, 2));
    // The ray counts in both directions: the circle lies behind its start, yet at a distance of 1
    // from its line, within the radius of 2.
    EXPECT_TRUE(CVector2Tools::RayCircleIntersect({5, 1}, {1, 0}, {0, 0}, 2));
    EXPECT_FALSE(CVector2Tools::RayCircleIntersect({5, 3}, {1, 0}, {0, 0}, 2));
}

using Utilities = CoreFixture;

TEST_F(Utilities, ScriptsGetBothOfClampDirectionsFurtherResults) {
    lua.Run(R"(
        local tools, V = Gameplay.CVector3Tools, Engine.Vector3.New
        local direction, changed, pull = tools.ClampDirection(V(1, 0, -1), V(0, 0, 1), 0.5, 0)
        assert(math.abs(tools.GetYaw(direction) - 45) < 0.01 and changed and math.abs(pull - 2 / 3) < 0.001)
        direction, changed, pull = tools.ClampDirection(V(1, 0, 2), V(0, 0, 1), 0.5, 0)
        assert(direction == V(1, 0, 2) and not changed and pull == 0)
    )");
}

TEST_F(Utilities, HierarchiesAreSearchedLastChildFirstAndListsFollowAClone) {
    // Builds A > B, with B holding a direct child C and a child D that has a C of its own. The two
    // objects named C show which one a search meets first.
    const auto add = [](const char* name, Engine::Handle<Engine::SceneObject> parent) {
        const auto object = Engine::Create<Engine::SceneObject>(name);
        object->GetTransform()->SetParent(parent ? parent->GetTransform() : nullptr);
        return object;
    };
    const auto top = add("A", nullptr);
    const auto middle = add("B", top);
    const auto shallow = add("C", middle);
    // The deeper C wins over the direct child because D was added later and its whole branch is
    // searched first.
    lua.Set("deep", add("C", add("D", middle)));
    lua.Set("middle", middle);
    lua.Run(R"(
        assert(TransformExtensiton.FindChildExt(middle.transform, "C") == deep.transform)
        assert(TransformExtensiton.GetChildPath(middle.transform, "C") == "C/D/B/A")
        assert(TransformExtensiton.GetChildPath(middle.transform, "c") == "")
        assert(GameObjectExtensiton.GetUIPathInHierarchy(deep) == "A/B/D/C")
        GameObjectExtensiton.SetLayer(middle, 5)
        GameObjectExtensiton.SetLayer("no object", 6)
        assert(deep.layer == 5)

        local exporter = middle:AddComponent(Ilvo.UIExporterComponent)
        assert(exporter:GetUIList() == nil)
        exporter:AddExportComponent(deep)
        exporter:Test(deep)
        local copy = middle:Clone()
        local list = copy:GetComponent(Ilvo.UIExporterComponent):GetUIList()
        assert(#list == 2 and list[1].transform == TransformExtensiton.FindChildExt(copy.transform, "C"))
    )");
    // SetLayer reaches all descendants of the object but not its parent, and a value that is no
    // object is ignored.
    EXPECT_EQ(shallow->Layer(), 5);
    EXPECT_EQ(top->Layer(), 0);
}

TEST_F(Utilities, GuiRectanglesFollowInColumnsAndRows) {
    // The first rectangle is inset by 1 from the area, and neighbours are 2 apart: in a row the
    // next X is 11 + 60 + 2 = 73, in the next line Y is 21 + 16 + 2 = 39. Sizes left out come from
    // Initialize, which also forgets the earlier 500 by 500 request.
    lua.Run(R"(
        local layout, Rect = GUIRectHelper.New(), Engine.Rect.New
        layout:GetRect(500, 500)
        layout:Initialize(Rect(10, 20, 60, 16))
        assert(not pcall(function() return layout.LastRect end))
        assert(layout:GetRect() == Rect(11, 21, 60, 16))
        layout.IsHorizontal = true
        assert(layout:GetRect(30) == Rect(73, 21, 30, 16))
        layout.IsHorizontal = false
        assert(layout:GetRect(5, 6) == Rect(11, 39, 5, 6))
        assert(layout.CurrentAreaRect == Rect(11, 21, 92, 25))
        assert(layout:GetGUIStringWidth("火水") == 28 and layout.GetDefaultFontLineHeight >= 14)
    )");
}

// Has one event shared by the class and two for each object, to tell clearing by type from
// clearing by object. The next pointer allows nested and circular comparisons.
struct Door final : Base::Object {
    static inline Base::Event<> onAnyOpened;
    Base::Event<> onOpened;
    Base::Event<> onShut;
    std::vector<std::string> keys;
    std::shared_ptr<Door> next;
    int wear = 0;
};

struct Reflection : CoreFixture {
    Reflection() {
        Base::Types().BeginModule("Game");
        // Mark applies to the field registered just before it, so only wear is hidden from
        // comparison.
        Base::Types()
            .Class<Door>("Game.Door")
            .StaticEvent("onAnyOpened", Door::onAnyOpened)
            .Event("onOpened", &Door::onOpened)
            .Event("onShut", &Door::onShut)
            .Field("keys", &Door::keys)
            .Field("next", &Door::next)
            .Field("wear", &Door::wear)
            .Mark(ObjectExtensiton::kHidden);
    }

    const std::shared_ptr<Door> door = std::make_shared<Door>();
};

TEST_F(Reflection, EventsAreClearedByNameByTypeOrAllAtOnce) {
    // Subscribes to all three events, clears with the given Lua arguments, and returns one sign
    // per event in the order onAnyOpened, onOpened, onShut: "-" for empty, "+" for still
    // subscribed. So "++-" means that only onShut was cleared.
    const auto leftAfter = [&](const char* arguments) {
        std::string left;
        const auto events = {&Door::onAnyOpened, &door->onOpened, &door->onShut};
        std::ranges::for_each(events, [](auto* event) { *event += [] {}; });
        lua.Run(fmt::format("Ilvo.CommonUtils.ClearEvents({})", arguments));
        std::ranges::for_each(events, [&](auto* event) { left += event->Empty() ? "-" : "+"; });
        return left;
    };
    lua.Set("door", door);
    EXPECT_EQ(leftAfter("door"), "---");
    EXPECT_EQ(leftAfter("door, 'onShut'"), "++-");
    EXPECT_EQ(leftAfter("door, 'onNothing'"), "+++");
    // A type clears the static event alone, whereas an object without a name clears its own events
    // and the static one.
    EXPECT_EQ(leftAfter("TypeCollection.GetType('Game.Door')"), "-++");
    EXPECT_EQ(leftAfter("nil"), "+++");
}

TEST_F(Reflection, ATypeFoundOnceIsFoundInAnyModule) {
    // What was found is kept for the whole process, since types never change: so this type is looked up here alone.
    struct Hinge final : Base::Object {};
    Base::Types().BeginModule("Game");
    Base::Types().Class<Hinge>("Game.Hinge");
    // This must come before the successful lookup, after which the module no longer matters. A
    // failure is not kept: the next line finds the same name.
    EXPECT_EQ(TypeCollection::GetType("Other", "Game.Hinge"), nullptr);
    EXPECT_EQ(TypeCollection::GetType("Game", "Game.Hinge"), &Base::TypeOf<Hinge>());
    EXPECT_EQ(TypeCollection::GetType("Other", "Game.Hinge"), &Base::TypeOf<Hinge>());
    EXPECT_EQ(TypeCollection::GetType("Game.Window"), nullptr);
}

TEST_F(Reflection, DeepComparisonLooksAtVisibleFieldsOnly) {
    const auto other = std::make_shared<Door>();
    const auto same = [&] { return ObjectExtensiton::IsSameAs(Base::ToValue(door), Base::ToValue(other)); };
    door->next = std::make_shared<Door>();
    other->next = std::make_shared<Door>();
    other->wear = 3;
    EXPECT_TRUE(same());
    other->next->keys = {"brass"};
    EXPECT_FALSE(same());
    door->next = door;
    other->next = other;
    // A chain of objects that leads back to itself is refused with an exception instead of being
    // followed forever.
    EXPECT_THROW((void)same(), std::invalid_argument);
    // Each door owns itself through next, so without this neither would ever be freed.
    door->next = other->next = nullptr;
    EXPECT_FALSE(ObjectExtensiton::IsSameAs(Base::ToValue(Engine::Matrix4(1)), Base::ToValue(Engine::Matrix4(2))));

    // The comparison is not symmetric: an empty string or table equals nil on the right, but nil
    // on the left does not equal an empty string. The two tables with 100 keys are filled in
    // opposite orders, so the result must not depend on the order in which keys are visited.
    lua.Run(R"(
        local same = ObjectExtensiton.IsSameAs
        assert(same("", nil) and same({}, nil) and not same(nil, "") and not same(1, "1") and not same(1, 2))
        assert(same({1, {2}}, {1, {2}}) and not same({1, 2}, {1, 2, 3}) and not same(print, error))
        local up, down = {}, {}
        for i = 1, 100 do up["key" .. i], down["key" .. 101 - i] = i, 101 - i end
        assert(same(up, down) and not same({a = 1}, {b = 1}))
    )");
}

}  // namespace
