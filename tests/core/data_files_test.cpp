/*
 * Tests the reading and copying of data files, the mapping between XML attributes and marked class
 * members, the text form of animation curves, and the asset list. The Files tests send the same
 * content through a local server, resources and plain files and compare the results and the error
 * text. The Xml fixture first declares its types in the registry, because the XML helpers find
 * members, enumerations and the loader class there. Both build on CoreFixture, which makes a
 * temporary folder the current one, so relative paths land in it, and which collects the log.
 */
#include "base/files.h"
#include "base/text.h"
#include "core/files/file_helper.h"
#include "core/files/text_loaders.h"
#include "core/singletons/runtime.h"
#include "core/tools/asset_list_recorder.h"
#include "core/tools/serializable_anim_curve.h"
#include "core/xml/xml_helper.h"
#include "core_fixture.h"
#include "engine/loop/frame_loop.h"
#include "support/http_server.h"
#include "support/synced_files.h"
#include "support/wait.h"

namespace {

using FixedPoint::FP;
using Framework::XmlDocument;
using Framework::XmlElement;
using Framework::FileSys::FileHelper;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using namespace std::string_literals;

struct Files : CoreFixture {
    Testing::HttpServer server;
    // Starts non-empty so that a successful call has to clear it.
    std::string error = "stale";
};

TEST_F(Files, TextComesFromAddressesResourcesAndFiles) {
    // The byte order mark must go, while the line ending stays in the text.
    const std::string text = "\xEF\xBB\xBFone\r\ntwo";
    const std::string file = folder.Write("notes.txt", text);
    Base::WriteBytes(host.folders.data + "/Resources/Config/AppNo.txt", text);
    server.Serve("notes", {.body = text});
    // The first request is answered with a failure, yet the first read below must succeed, so it
    // has to ask again.
    server.Once("notes", {.status = 500});
    for (const std::string& path : {server.Url("notes"), "file://" + file, "RES::Config/AppNo"s, file}) {
        EXPECT_EQ(FileHelper::ReadAllText(path, error), "one\r\ntwo") << path;
        EXPECT_EQ(error, "");
        // A plain path has its lines split at \r\n, while the other sources split at \n and keep
        // the \r.
        EXPECT_THAT(FileHelper::ReadAllLines(path, error),
                    Optional(ElementsAre(path == file ? "one" : "one\r", "two")));

        EXPECT_EQ(FileHelper::ReadAllText(path + "-missing", error), "");
        EXPECT_NE(error, "") << path;
        EXPECT_EQ(FileHelper::ReadAllLines(path + "-missing", error), std::nullopt);
        EXPECT_EQ(FileHelper::ReadAllText(std::vector{path + "-missing", path}, error), "one\r\ntwo");
        EXPECT_EQ(error, "");
    }
    // Three calls in the loop ask the server for the missing name, and each asks twice before
    // giving up, which makes six.
    EXPECT_EQ(server.Requests("notes-missing").size(), 6U);
    lua.Run(
        "local text, error = Framework.FileSys.FileHelper.ReadAllText('notes.txt') assert(#text == 8 and error == '')");
}

TEST_F(Files, TheTaskTriesEachSourceAndCallsBackOnce) {
    const auto read = [](std::vector<std::string> paths) {
        std::vector<std::string> calls;
        // The task moves on as frames are stepped, so the wait has to step them itself. The
        // callback writes to the local list by reference, which is why read waits for the task
        // before it returns.
        const auto task = Ilvo::Runtime::Instance().StartTask(FileHelper::ReadAllText(
            paths,
            [&](const std::string& text, const std::string& failure) { calls.push_back(text + "|" + failure); }));
        EXPECT_TRUE(Testing::WaitUntil([&] {
            Engine::StepFrame(0.1f);
            return task->IsDone();
        }));
        return calls;
    };
    server.Serve("good", {.body = "text"});
    server.Serve("bad", {.status = 503, .body = "error page"});
    EXPECT_THAT(read({server.Url("bad"), server.Url("good"), "unread"}), ElementsAre("text|"));
    // The failing address is asked twice and the good one once. The third source is not tried,
    // since the second delivered.
    EXPECT_EQ(server.Requests().size(), 3U);
    // When nothing can be read, the failure of the last source is the one reported.
    EXPECT_THAT(read({"missing", server.Url("bad")}), ElementsAre("|HTTP status 503"));
    EXPECT_THAT(read({folder.Write("plain", "file")}), ElementsAre("file|"));
    // An empty list still leads to one call, with neither text nor error.
    EXPECT_THAT(read({}), ElementsAre("|"));
}

TEST_F(Files, APlainCopyReachesTheDiskBeforeItTakesItsName) {
    const std::string source = folder.Write("source", "bytes");
    // The record of synced paths covers more than this test, so just what is added after this
    // point is compared.
    const std::size_t before = Testing::SyncedPaths().size();
    FileHelper::Copy(source, folder / "a/copy", error);
    EXPECT_EQ(error, "");
    // Copy creates the folder a, so its real path can be resolved only afterwards.
    const std::string place = std::filesystem::canonical(folder / "a");
    const std::vector<std::string> synced = Testing::SyncedPaths();
    // The content is synced under a temporary name first, and the folder after it, so that the
    // rename itself reaches the disk too.
    EXPECT_THAT(std::vector(synced.begin() + before, synced.end()), ElementsAre(place + "/copy.copying", place));
}

TEST_F(Files, ACopyIsByteForByteAndAFailedOneLosesNothing) {
    // The s suffix keeps the bytes after the zero, where a plain literal would end. The mark and
    // the \r\n would also show up a copy made as text.
    const std::string bytes = "\xEF\xBB\xBF\0\xFF\r\n"s;
    server.Serve("bundle", {.body = bytes});
    FileHelper::Copy(server.Url("bundle"), folder / "a/b/first", error);
    // The cached checksum belongs to the old content, so copying over the file has to drop it. The
    // same is checked below for a copy between two local files.
    FileHelper::RawWriteFileMd5Cache("a/b/first", "OLD");
    FileHelper::Copy(server.Url("bundle"), folder / "a/b/first", error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(FileHelper::ReadFileMd5Cache("a/b/first"), "");
    FileHelper::RawWriteFileMd5Cache(folder.Write("second", "old"), "OLD");
    EXPECT_EQ(FileHelper::ReadFileMd5Cache("second"), "OLD");
    FileHelper::Copy("a/b/first", "second", error);
    EXPECT_EQ(FileHelper::ReadFileMd5Cache("second"), "");

    // Neither a missing file nor a failed download may touch the target, which still holds its
    // earlier bytes.
    for (const std::string& source : {"missing"s, server.Url("missing")}) {
        FileHelper::Copy(source, "second", error);
        EXPECT_NE(error, "");
    }
    EXPECT_EQ(folder.Read("second"), bytes);
    // No temporary file or cached checksum stays behind.
    EXPECT_THAT(Base::ListFiles(folder.Path()), ElementsAre("a/b/first", "second"));
    FileHelper::Copy("second", "http://host/file", error);
    EXPECT_EQ(error, "FileHelper->Copy dstPath is url : http://host/file");

    EXPECT_EQ(FileHelper::CalcFileMd5(folder.Write("empty", "")), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(FileHelper::CalcFileMd5("missing"), "");
    EXPECT_THAT(FileHelper::GenerateRandomURLParam(20), testing::MatchesRegex("\\?[A-Z0-9]{20}"));
}

/// Reads plain files and counts the loads that have not been given back.
struct CountingLoader final : Framework::Asset::ITextLoader {
    // Static because the loader is created from its registered name, so the test has no instance
    // to ask.
    static inline int loans = 0;

    std::string LoadAllText(const std::string& path) override {
        // A missing file counts as a load as well, so the caller has to unload it even when it
        // gets empty text.
        ++loans;
        return Base::FileExists(path) ? Base::ReadText(path) : "";
    }
    void LoadAllTextAsync(const std::string&, Framework::Asset::TextCallback) override {}
    void UnloadFile(const std::string&) override { --loans; }
    std::optional<std::string> LoadAllBytes(const std::string&) override { return {}; }
};

enum class Element { Fire, Water };
enum class Trait { Flying = 1, Armoured = 2 };

// Goes into one attribute through its registered Serialize and Deserialize methods: {"a", "b"}
// becomes "a;b" and back.
struct Tags final : Base::Object {
    std::string Serialize(std::string_view) const { return Base::Join(tags, ";"); }
    void Deserialize(std::string_view text) { tags = Base::Split(text, ";"); }
    std::vector<std::string> tags;
};

struct Entry : Base::Object {
    std::uint32_t id = 0;
    std::uint64_t owner = 0;
};

// The starting values tell apart what deserializing does: a marked member without an attribute is
// reset, so note turns from "unset" to "", while unmarked keeps its 5.
struct Unit final : Entry {
    std::string name = "unset";
    std::string note = "unset";
    float speed = 0;
    bool boss = false;
    Element element = Element::Fire;
    Trait traits{};
    FP power;
    FixedPoint::FPVector2 home;
    CSColor tint;
    std::shared_ptr<Tags> tags = std::make_shared<Tags>();
    std::shared_ptr<Tags> noTags;
    std::shared_ptr<Tools::SerializableAnimCurve> curve = std::make_shared<Tools::SerializableAnimCurve>();
    std::uint8_t level = 0;
    int unmarked = 5;
};

struct Xml : CoreFixture {
    Xml() {
        Base::TypeRegistry& types = Base::Types();
        types.Class<CountingLoader>("Game.CountingLoader");
        types.Enum<Element>("Game.Element", {{"Fire", Element::Fire}, {"Water", Element::Water}});
        types.Flags<Trait>("Game.Trait", {{"Flying", Trait::Flying}, {"Armoured", Trait::Armoured}});
        types.Class<Tags>("Game.Tags").Method("Serialize", &Tags::Serialize).Method("Deserialize", &Tags::Deserialize);
        auto entry = types.Class<Entry>("Game.Entry");
        entry.Field("id", &Entry::id).Mark(DataSerializeAttribute);
        entry.Field("owner", &Entry::owner).Mark(DataSerializeAttribute);

        auto unit = types.Class<Unit, Entry>("Game.Unit");
        const auto mark = [&](const char* name, auto member) { unit.Field(name, member).Mark(DataSerializeAttribute); };
        // Mark applies to the member declared just before it, so level is marked and unmarked is
        // not.
        unit.Property("level", &Unit::level).Mark(DataSerializeAttribute).Field("unmarked", &Unit::unmarked);
        mark("name", &Unit::name);
        mark("note", &Unit::note);
        mark("speed", &Unit::speed);
        mark("boss", &Unit::boss);
        mark("element", &Unit::element);
        mark("traits", &Unit::traits);
        mark("power", &Unit::power);
        mark("home", &Unit::home);
        mark("tint", &Unit::tint);
        mark("tags", &Unit::tags);
        mark("noTags", &Unit::noTags);
        mark("curve", &Unit::curve);
    }

    static XmlElement Parse(std::string_view text) { return XmlDocument::Parse(text).DocumentElement(); }
};

TEST_F(Xml, AFileGoesIntoAMarkedClassAndBackUnchanged) {
    const FixedPoint::FPVector2 home = FixedPoint::FPVector2::Parse("1.5|-2");
    // The attributes stand in the order in which they are written: the fields of Unit, then those
    // of its base, then the property level, although level is declared first. note, noTags and
    // curve are missing from the row because empty text, a null object and this curve are not
    // written.
    const std::string row = fmt::format(
        R"(<unit name="火 &amp; ice" speed="0.1" boss="true" element="Water" traits="Flying, Armoured" power="{}" )"
        R"(home="{}" tint="1|0.5|0.3333333|1" tags="a;b" id="4000000000" )"
        R"(owner="18446744073709551615" level="255"/>)",
        FP::Parse("1.5").ToString(), home.Serialize(""));
    // This file names the loader class through which CDataHelper reads.
    folder.Write("DI/TextLoader.txt", "Framework.Asset.LocalTextLoader");
    // The mark, the comment and the loose text must not disturb the search for the id, which is
    // too large for a signed 32-bit number.
    folder.Write("units.xml", "\xEF\xBB\xBF<units><!-- first --><unit id='1'/>text" + row + "</units>");

    Unit unit;
    // Entry is named as the type, yet the members of Unit are filled as well, so the object's own
    // type decides.
    CXmlHelper::DeserializeObjectFromXml<Entry>(CDataHelper::GetXmlElementByID("units.xml", 4'000'000'000).value(),
                                                unit);
    EXPECT_EQ(unit.name, "火 & ice");
    EXPECT_EQ(unit.note, "");
    EXPECT_EQ(unit.power, FP::Parse("1.5"));
    EXPECT_EQ(unit.home, home);
    EXPECT_THAT(unit.tags->tags, ElementsAre("a", "b"));
    EXPECT_EQ(unit.unmarked, 5);

    const XmlDocument written = XmlDocument::Parse("<unit/>");
    CXmlHelper::SerializeObjectDataToXml(written.DocumentElement(), unit);
    EXPECT_EQ(written.ToString(), row);
    EXPECT_THAT(log.Messages(), IsEmpty());
}

TEST_F(Xml, BadDocumentsThrowAndAreStillUnloaded) {
    folder.Write("DI/TextLoader.txt", "Game.NoSuchLoader");
    EXPECT_ANY_THROW((void)CDataHelper::GetXmlRoot("table.xml"));
    folder.Write("DI/TextLoader.txt", "Game.CountingLoader");
    // Empty text, an unclosed element and a second root are all malformed, and the message has to
    // name the file.
    for (const char* text : {"", "<a>\n<b></a>", "<a/><b/>"}) {
        folder.Write("table.xml", text);
        EXPECT_THAT([] { (void)CDataHelper::GetXmlRoot("table.xml"); },
                    testing::ThrowsMessage<Base::FormatError>(HasSubstr("table.xml")));
    }
    folder.Write("table.xml", "<a><b id='2'/><c/></a>");
    // An element without an id counts as 0, so c is found.
    EXPECT_EQ(CDataHelper::GetXmlElementByID("table.xml", 0)->Name(), "c");
    EXPECT_FALSE(CDataHelper::GetXmlElementByID("table.xml", 3));
    EXPECT_THAT(log.Errors(), ElementsAre("Failed to find xml element by id: 3"));
    // Every load has been given back, including those whose text could not be parsed.
    EXPECT_EQ(CountingLoader::loans, 0);
}

TEST_F(Xml, AttributesReadAsZeroWhenAbsentAndThrowWhenWrong) {
    // Numbers may have spaces and a plus sign, booleans ignore case, and 3:4 is a fraction of
    // 0.75. In the colour the part " x " reads as 0 and the fifth part is dropped, which gives
    // 0.5|0|1|1.
    const XmlElement e =
        Parse("<e empty='' word='abc' one='1' big=' +300 ' yes='TRUE' ratio='3:4' color='0.5| x |1|1|9'/>");
    for (const char* name : {"absent", "empty"}) {
        EXPECT_EQ(CXmlHelper::GetAttribute<int>(e, name), 0);
        EXPECT_FALSE(CXmlHelper::GetAttribute<bool>(e, name));
        EXPECT_EQ(CXmlHelper::GetAttribute<FixedPoint::FPVector3>(e, name), FixedPoint::FPVector3::zero);
        EXPECT_EQ(CXmlHelper::GetAttribute<Element>(e, name), Element::Fire);
    }
    EXPECT_EQ(CXmlHelper::GetAttributeI16(e, "big"), 300);
    EXPECT_TRUE(CXmlHelper::GetAttributeBool(e, "yes"));
    // An enumeration takes its number as well as its name, while a boolean refuses "1" further
    // down.
    EXPECT_EQ(CXmlHelper::GetAttributeEnum<Element>(e, "one"), Element::Water);
    EXPECT_EQ(CXmlHelper::GetAttributeFFactor(e, "ratio"), FP::Parse("0.75"));
    // Colours compare with a tolerance: a red of 0.00009 still equals the opaque black of an
    // absent attribute, and 0.0002 does not.
    EXPECT_EQ(CXmlHelper::GetAttributeCsColor(e, "absent"), (CSColor{0.00009f, 0, 0, 1}));
    EXPECT_NE(CXmlHelper::GetAttributeCsColor(e, "absent"), (CSColor{0.0002f, 0, 0, 1}));
    EXPECT_EQ(CXmlHelper::GetAttributeCsColor(e, "empty"), CSColor{});
    EXPECT_EQ(CXmlHelper::GetAttributeCsColor(e, "color").ToString(), "0.5|0|1|1");

    EXPECT_THROW((void)CXmlHelper::GetAttributeI32(e, "word"), Base::FormatError);
    // 300 does not fit in a byte, and it is refused rather than cut down. The level of 256 below
    // fails for the same reason.
    EXPECT_THROW((void)CXmlHelper::GetAttributeByte(e, "big"), Base::FormatError);
    EXPECT_THROW((void)CXmlHelper::GetAttributeBool(e, "one"), Base::FormatError);
    EXPECT_THROW((void)CXmlHelper::GetAttributeEnum<Element>(e, "word"), Base::FormatError);
    Unit unit;
    EXPECT_ANY_THROW(CXmlHelper::DeserializeObjectFromXml(Parse("<e level='256'/>"), unit));
}

TEST_F(Xml, UnsupportedTypesAreLogged) {
    struct Odd {
        FixedPoint::FPVector4 zeroed = FixedPoint::FPVector4::one;
        Engine::Rect kept{1, 2, 3, 4};
    } odd;
    auto type = Base::Types().Record<Odd>("Game.Odd");
    // Property and field share one member, so both ways of declaring it are tried. The log shows
    // the fields handled first, although the property is declared before them.
    type.Property("property", &Odd::kept).Mark(DataSerializeAttribute);
    type.Field("zeroed", &Odd::zeroed).Mark(DataSerializeAttribute);
    type.Field("kept", &Odd::kept).Mark(DataSerializeAttribute);
    CXmlHelper::DeserializeObjectFromXml(Parse("<e/>"), odd);
    EXPECT_TRUE(CXmlHelper::GetAttributeEnum(Parse("<e/>"), "a", Base::TypeOf<Odd>()).IsNil());

    // An unsupported vector is still set to zero, whereas an unsupported rectangle keeps its
    // value.
    EXPECT_EQ(odd.zeroed, FixedPoint::FPVector4::zero);
    EXPECT_EQ(odd.kept.height, 4);
    EXPECT_THAT(log.Errors(), ElementsAre("Unsupported type : FPVector4", "Unsupported type: Rect", "Unsupported type.",
                                          "Game.Odd is not an enum type."));
}

TEST_F(Xml, ACurveKeepsItsKeysWeightsAndWrapModes) {
    Tools::SerializableAnimCurve original;
    // Infinity and -1e-7 are hard to carry through text. The full weights make the segment a
    // Bezier curve with times 0, 1, 0, 1 and values 0, 0, 8, 8. At a quarter its time is 3 * 0.75²
    // * 0.25 + 0.25³ = 0.4375 and its value 8 * (3 * 0.75 * 0.25² + 0.25³) = 1.25.
    original.curve = Engine::Curve(
        {{0, 0, INFINITY, 0, 0, 1, Engine::WeightedMode::Out}, {1, 8, 0, -1e-7f, 1, 0, Engine::WeightedMode::Both}});
    original.curve.wrapAfter = Engine::WrapMode::Bounce;
    const XmlDocument document = XmlDocument::Parse("<curve/>");
    // Exporting from a clone checks that the copy carries the keys and wrap modes too.
    original.Clone()->ExportData(document.DocumentElement());

    Tools::SerializableAnimCurve loaded;
    loaded.LoadData(Parse(document.ToString()));
    EXPECT_EQ(loaded.curve, original.curve);
    // A quarter of the way along the segment, which full weights put at this time.
    EXPECT_NEAR(loaded.curve.Evaluate(0.4375f), 1.25f, 1e-3f);
    // A key without attributes is an error, and so is a wrap mode of 9.
    EXPECT_THROW(loaded.LoadData(Parse("<curve preWrapMode='0' postWrapMode='0'><key/></curve>")), Base::FormatError);
    EXPECT_THROW(loaded.LoadData(Parse("<curve preWrapMode='9' postWrapMode='0'/>")), Base::FormatError);
}

TEST_F(Xml, ScriptsReadDataFilesAndFillObjectsFromElements) {
    folder.Write("DI/TextLoader.txt", "Framework.Asset.LocalTextLoader");
    folder.Write("units.xml", "<units><unit id='3'/><unit id='4' name='lynx' kind='SOUND' ratio='3:4'/></units>");
    const auto unit = std::make_shared<Unit>();
    lua.Set("unit", unit);
    // The element has a kind and a ratio that Unit lacks, and filling the unit ignores them. The
    // bad key frame is added after the export, so loading must fail while the document keeps it.
    lua.Run(R"(
        local found = CDataHelper.GetXmlElementByID("units.xml", 4)
        assert(found.Name == "unit" and #CDataHelper.GetXmlRoot("units.xml"):Children() == 2)
        assert(CXmlHelper.GetAttributeStr(found, "name") == "lynx")
        assert(CXmlHelper.GetAttributeU32(found, "id") == 4 and CXmlHelper.GetAttributeI32(found, "absent") == 0)
        assert(CXmlHelper.GetAttributeFFactor(found, "ratio") == FixedPoint.FP.Parse("0.75"))
        assert(CXmlHelper.GetAttributeEnum(found, "kind", Tools.AssetType) == Tools.AssetType.SOUND)
        assert(CDataHelper.GetXmlElementByID("units.xml", 5) == nil)
        CXmlHelper.DeserializeObjectFromXml(found, unit)

        local document = Framework.XmlDocument.Parse("<curve/>")
        local curve = Tools.SerializableAnimCurve()
        curve:ExportData(document.DocumentElement)
        document.DocumentElement:AppendElement("KeyFrame"):SetAttribute("time", "oops")
        assert(not pcall(Tools.SerializableAnimCurve().LoadData, Tools.SerializableAnimCurve(), document.DocumentElement))
        written = document:ToString()
    )");
    EXPECT_EQ(unit->name, "lynx");
    EXPECT_EQ(unit->id, 4u);
    EXPECT_EQ(lua.Run<std::string>("return written"),
              R"(<curve preWrapMode="0" postWrapMode="0"><KeyFrame time="oops"/></curve>)");
    // The failed load was caught by pcall, so the search for id 5 is the one error logged.
    EXPECT_THAT(log.Errors(), ElementsAre("Failed to find xml element by id: 5"));
}

TEST_F(Files, TheAssetListHasThreeSectionsOfDistinctPaths) {
    Tools::AssetListRecorder recorder;
    for (const char* path : {"b.ogg", "", "a.ogg", "b.ogg"}) {
        recorder.RecordSound(path);
    }
    recorder.RecordPrefab(std::nullopt);
    recorder.RecordAnimation("run");
    recorder.Save(folder.Write("list.txt", std::string(100, 'x')));
    // Empty and absent paths are left out, a repeated path keeps its first place, and a section
    // without entries still has its heading. The hundred characters written beforehand must be
    // gone, so saving replaces the file instead of writing over its start.
    EXPECT_EQ(folder.Read("list.txt"), "<<PREFAB\n<<SOUND\nb.ogg\na.ogg\n<<ANIMATION\nrun\n");
    // Saving does not create a missing folder, unlike FileHelper::Copy.
    EXPECT_THROW(recorder.Save("no/such/folder.txt"), Base::FileError);
}

}  // namespace
