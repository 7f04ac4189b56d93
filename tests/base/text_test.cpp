/*
 * Covers the text helpers with inputs at the edges of what they accept: numbers, splitting,
 * Unicode, patterns, digests, JSON and the insertion-ordered containers. Parsers either take the
 * whole input or refuse it, while decoding of Unicode and URLs repairs or keeps what is malformed.
 */
#include "base/text.h"

#include <gmock/gmock.h>

#include "base/digest.h"
#include "base/json.h"
#include "base/ordered_map.h"

namespace Base {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

TEST(Text, NumbersParseWholeOrNotAtAll) {
    EXPECT_EQ(TryParse<int>(" +42\n"), 42);
    EXPECT_EQ(TryParse<float>("-1.5e2"), -150.0F);
    // The last text is one more than the largest 32-bit int, so overflow is refused and not
    // wrapped.
    for (const char* text : {"", "+", "+-1", "1x", "1.0", "2147483648"}) {
        EXPECT_EQ(TryParse<int>(text), std::nullopt) << text;
    }
    EXPECT_THROW((void)Parse<float>("1,5"), FormatError);
}

TEST(Text, SplitsAtEverySeparatorAndLineEnding) {
    EXPECT_THAT(Split("a,,b;", ",;"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Split("a,,b;", ",;", EmptyPieces::Drop), ElementsAre("a", "b"));
    // "\r\n" is one ending, and the ending after "c" opens no further empty line, unlike the
    // separator after "b" above.
    EXPECT_THAT(SplitLines("a\r\n\nb\rc\n"), ElementsAre("a", "", "b", "c"));
}

TEST(Text, UnicodeRoundTripsAndMalformedInputIsReplaced) {
    EXPECT_EQ(ToUtf16("aé中😀"), u"aé中😀");
    EXPECT_EQ(FromUtf16(u"aé中😀"), "aé中😀");
    // An overlong form, a lone surrogate and a cut-off character: each whole sequence becomes a
    // single replacement, not one per byte.
    EXPECT_EQ(ToCodePoints("\xE0\x80\x80|\xED\xA0\x80|\xE4\xB8"), U"\uFFFD|\uFFFD|\uFFFD");
    EXPECT_EQ(UrlEncode("a b&中~"), "a%20b%26%E4%B8%AD~");
    EXPECT_EQ(UrlDecode("a%20b%zz%4"), "a b%zz%4");
}

TEST(Text, PatternsAreFilledByPosition) {
    EXPECT_EQ(Format("{1} {{{0}}} {2, 5}|{2,-3}|", "a", 0.1F, 7), "0.1 {a}     7|7  |");
    // D3 pads the digits and does not count the sign: -7 gives -007.
    EXPECT_EQ(Format("{0:f2} {1:D3} {2:X2} {3:n0}", 0.125, -7, 10, 1234567), "0.13 -007 0A 1,234,567");
    // A negative number that rounds to zero loses its sign.
    EXPECT_EQ(Format("{0:0.000} {0:00.##} {1:0.00}", 1.5, -0.001), "1.500 01.5 0.00");
    for (const char* pattern : {"{1}", "{0", "}", "{x}", "{0:q}"}) {
        EXPECT_THROW((void)Format(pattern, 1), FormatError) << pattern;
    }
}

TEST(Digest, MatchesKnownValuesAndRefusesMalformedText) {
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToBase64("abcd"), "YWJjZA==");
    EXPECT_EQ(FromBase64("YWJj\nZA=="), "abcd");
    for (const char* text : {"YWJjZ", "Y=Jj", "YW!j"}) {
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
    }
}

TEST(Json, KeepsKeyOrderAndEscapesOnRequest) {
    const Json json = ParseJson(R"({"z": [1, 0.5, null, true], "a": "中😀\n\"\u001f"})");
    EXPECT_EQ(WriteJson(json), R"({"z":[1,0.5,null,true],"a":"中😀\n\"\u001F"})");
    // The emoji lies beyond 16 bits, so its escape is a surrogate pair.
    EXPECT_EQ(WriteAsciiJson(json.at("a")), R"("\u4E2D\uD83D\uDE00\n\"\u001F")");
}

TEST(Json, ErrorsSayWhere) {
    // On the second line the quoted key fills columns 3 to 5, so the 1 found instead of a colon is
    // at column 7.
    EXPECT_THAT([] { (void)ParseJson("{\n  \"a\" 1}", "x.json"); },
                ThrowsMessage<FormatError>(HasSubstr("x.json:2:7")));
    // Deep nesting has to end in an error before it can exhaust the stack.
    EXPECT_THROW((void)ParseJson(std::string(100000, '[')), FormatError);
    EXPECT_THROW((void)ParseJson("1 2"), FormatError);
}

TEST(OrderedMap, KeepsInsertionOrderThroughChangesAndCopies) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    map.insert_or_assign("c", 4);
    EXPECT_TRUE(map.erase("a"));
    map["a"] = 5;
    const auto copy = map;
    map.clear();
    // Assigning to "c" keeps its place, but "a" was erased first and so returns at the end.
    EXPECT_THAT(copy, ElementsAre(Pair("c", 4), Pair("b", 3), Pair("a", 5)));
    EXPECT_EQ(copy.at(std::string_view("b")), 3);
    EXPECT_THAT((OrderedSet<int>{3, 1, 3, 2}), ElementsAre(3, 1, 2));
}

}  // namespace
}  // namespace Base
