#include "base/digest.h"
#include "base/text.h"
#include "platform_fixture.h"

namespace {

using Platform::PlatformManager;
using namespace testing;

using Analytics = Testing::RecordedPlatformFixture;

TEST_F(Analytics, RecordsKeepTheirKeyOrderNullsAndEscapes) {
    ExpectCalls({{"PlatformManager.GameLogEvent('5', 'k', 'c', nil, 'a', '')",
                  R"(analytics('5', 'k', '{"classifiedId":"c","classifiedName":null,"actId":"a","actName":""}'))"}});

    PlatformManager::resVersionSource = [] { return "1.2.3"; };
    ExpectCalls({{R"(PlatformManager.GameLogUpdate('4003', 'fail', '', nil, '\t/😀', {'z', '中', 'a', '"'}))",
                  R"(analytics('4003', 'fail', '{"failType":"\t/\uD83D\uDE00","game_res_version":"1.2.3",)"
                  R"("detail":"{\"z\":\"\\u4E2D\",\"a\":\"\\\"\"}"}'))"}});
}

TEST_F(Analytics, BadDetailsSendNothing) {
    lua.Run("PlatformManager.GameLogEventStart('step', 'name', {'a', 'b', 'c'})");
    EXPECT_THAT(log.Errors(), ElementsAre("==Platform== step:埋点参数列表数量不匹配"));
    EXPECT_THROW(PlatformManager::GameLogEventStart("step", "name", {"a", "1", "a", "2"}), std::invalid_argument);
    EXPECT_THAT(java.TakeCalls(), IsEmpty());
}

TEST_F(Analytics, AnErrorIsCutInUtf16UnitsAndHashed) {
    std::string detail;
    std::string escaped;
    for (int i = 0; i < 1000; ++i) {
        detail += "é";
        escaped += "\\u00E9";
    }
    PlatformManager::GameLogEventError(detail + "beyond the cut");
    EXPECT_THAT(java.TakeCalls(),
                ElementsAre(fmt::format(
                    R"(analytics('1003', 'role-act', '{{"classifiedId":"Game_Exception",)"
                    R"("classifiedName":"\u6E38\u620F\u5F02\u5E38","actId":"Game_Logic_Exception",)"
                    R"("actName":"\u6E38\u620F\u903B\u8F91\u5F02\u5E38","detail":"{}","message":"{}-{}"}}'))",
                    escaped, Base::ToUpper(Base::Md5Hex(detail)), escaped.substr(0, 60 * 6))));
}

TEST_F(Analytics, AnErrorIsNeverCutInsideACharacter) {
    // 59 units, and then a character of two.
    PlatformManager::GameLogEventError(std::string(59, 'x') + "😀 and more");
    EXPECT_THAT(java.TakeCalls(), ElementsAre(HasSubstr(fmt::format("-{}\"", std::string(59, 'x')))));
}

TEST_F(Analytics, AnErrorIsSentAtMostTwiceAmongTheLastTen) {
    std::string sent;
    for (const char error : std::string("aabacdefghaija")) {
        PlatformManager::GameLogEventError("an OPENGL NATIVE PLUG-IN ERROR, which takes no place in the window");
        PlatformManager::GameLogEventError(std::string(1, error));
        sent += java.TakeCalls().empty() ? '-' : error;
    }
    EXPECT_EQ(sent, "aab-cdefgh-ija");
}

TEST_F(Analytics, AnActivityReportsItsLengthAndFrameRate) {
    lua.Run(R"(
        stats = Engine.SceneObject.New():AddComponent(LogStatistics)
        stats.classifiedName = 'scene'
        stats:End('')
        stats:Begin('dropped', 'dropped')
    )");
    Step();
    lua.Run("LogStatistics.Instance:Begin('7', 'load')");
    for (int frame = 0; frame < 7; ++frame) {
        Step();
    }
    host.Advance(2.5);
    for (const char* bad : {"[]", "{", R"({"a":1})", R"({"avg_fps":"1"})", R"({"a":"1","a":"2"})"}) {
        EXPECT_THAT(lua.ErrorOf(fmt::format("stats:End('{}')", bad)), Not(IsEmpty())) << bad;
    }
    ExpectCalls({
        {R"(stats:End([[{"size":"\":"}]]); stats:End())",
         R"(analytics('1003', 'role-act', '{"classifiedId":"10031000","classifiedName":"scene","actId":"7",)"
         R"("actName":"load","detail":"{\"avg_fps\":\"2\",\"total_time\":\"2.5\",\"total_frames\":\"7\",)"
         R"(\"size\":\"\\\":\"}"}'))"},
        {"stats:Begin('8'); stats:End()",
         R"(analytics('1003', 'role-act', '{"classifiedId":"10031000","classifiedName":"scene","actId":"8",)"
         R"("actName":null,"detail":"{\"avg_fps\":\"0\",\"total_time\":\"0\",\"total_frames\":\"0\"}"}'))"},
    });
}

}  // namespace
