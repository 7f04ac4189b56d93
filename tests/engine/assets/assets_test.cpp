/*
 * Exercises bundles, templates, data assets, importers, built-in resources and scenes with small
 * zip archives that the tests write themselves. The fixture registers its own classes under the
 * names that the JSON in those archives uses, and its helpers turn pairs of path and text into an
 * open bundle. Tests then load assets by path, follow the handles that the JSON asked for, and
 * read the captured log to see which failures are reported. Asynchronous work moves on when a test
 * calls StepFrame or asks an operation for its result.
 */
#include <gmock/gmock.h>

#include "base/json_value.h"
#include "base/zip.h"
#include "engine/assets/built_in.h"
#include "engine/assets/bundle.h"
#include "engine/assets/importer.h"
#include "engine/assets/scene_loader.h"
#include "engine/assets/text_asset.h"
#include "engine/assets/unused_assets.h"
#include "engine/engine_types.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/cloning.h"
#include "support/log_capture.h"
#include "support/test_host.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A template can write this record as an object with field names or as an array in the order of
// registration: [3, "near.txt"] means count 3 and the note near.txt. Registering the fields in
// another order would change what such arrays mean.
struct Loot {
    int count = 0;
    Handle<TextAsset> note;
};

// Has one reference of each kind that a template can write: to a component on another object, to a
// component of its own class and to a whole object. The two flags are not registered as fields;
// OnCreate sets them.
struct Chest final : Component {
    void OnCreate() override {
        created = true;
        // The lookup happens while this object is being created, so the flag tells whether an
        // object listed later in the same scene file existed by then.
        sawLast = static_cast<bool>(SceneObject::Find("Last"));
    }

    Handle<Transform> lid;
    Handle<Chest> twin;
    Handle<SceneObject> spawn;
    std::vector<Loot> loot;
    bool created = false;
    bool sawLast = false;
};

// A data asset that belongs to no scene object. Its handle to its own class lets two files refer
// to each other.
struct Rules final : EngineObject {
    int lives = 0;
    Handle<Rules> next;
};

class Assets : public testing::Test {
protected:
    // Runs anew for each test, after the host and the log below are in place, since members are
    // initialised before the constructor's body. The strings are the ones that the JSON gives as
    // "class" and as member names, so a rename here needs the same rename in the test data.
    Assets() {
        Base::TypeRegistry& types = Base::Types();
        RegisterEngineTypes(types);
        types.Record<Loot>("Test.Loot").Field("count", &Loot::count).Field("note", &Loot::note);
        types.Class<Chest, Component>("Test.Chest")
            .Field("lid", &Chest::lid)
            .Field("twin", &Chest::twin)
            .Field("spawn", &Chest::spawn)
            .Field("loot", &Chest::loot);
        types.Class<Rules, EngineObject>("Test.Rules").Field("lives", &Rules::lives).Field("next", &Rules::next);
    }

    using Files = std::vector<std::pair<std::string, std::string>>;

    // Counts up for the file name, so that a test can have several bundles at once without one
    // overwriting another. Returns the path, which the tests also look for in error messages.
    std::string WriteBundle(const Files& files) {
        Base::ZipWriter archive;
        for (const auto& [path, bytes] : files) {
            archive.Add(path, bytes);
        }
        const std::string path = fmt::format("{}/{}.bundle", host.folders.persistent, ++m_bundles);
        // The archive does not start at the first byte: filler of kBundlePrefixSize bytes stands
        // before it, and opening the bundle has to cope with that offset.
        Base::WriteBytes(path, std::string(kBundlePrefixSize, '-') + archive.Finish());
        return path;
    }

    Handle<Bundle> Open(const Files& files) { return Bundle::Open(WriteBundle(files)); }

    Testing::TestHost& host = Testing::TestHost::Install();
    Testing::LogCapture log;

private:
    int m_bundles = 0;
};

TEST_F(Assets, ABundleGivesEachAssetOnceAndTakesThemWithIt) {
    // The names are expected in lower case and in the order of the archive, not sorted, and the
    // ".import" companion is not listed as an asset of its own.
    const Handle<Bundle> bundle = Open({{"A/Zed.bytes", "z"}, {"A/Zed.bytes.import", "{}"}, {"A/Hotfix.dll", "h"}});
    EXPECT_THAT(bundle->AssetNames(), ElementsAre("a/zed.bytes", "a/hotfix.dll"));
    // Case does not matter in a lookup, and the loaded asset is kept: LoadAll returns the same
    // handle, not a second object.
    const Handle<TextAsset> first = bundle->Load<TextAsset>("a/ZED.bytes");
    EXPECT_EQ(bundle->LoadAll().at(0), first);
    EXPECT_EQ(bundle->LoadAll().at(1)->Name(), "Hotfix");
    // An asset of another type and a missing name both give an empty handle. Neither counts as an
    // error, as the empty log at the end confirms.
    EXPECT_FALSE(bundle->Load<SceneObject>("A/Zed.bytes"));
    EXPECT_FALSE(bundle->Load("missing"));

    // Destroying the asset does not spoil its entry; the next load makes a new one from the
    // archive.
    DestroyNow(first);
    const Handle<TextAsset> second = bundle->Load<TextAsset>("A/Zed.bytes");
    EXPECT_EQ(second->Bytes(), "z");
    bundle->Unload();
    EXPECT_FALSE(second);

    const Handle<Bundle> other = Open({{"kept", ""}});
    const Handle<EngineObject> kept = other->Load("kept");
    // With false the loaded assets stay alive, while the call without an argument above took them
    // along.
    other->Unload(false);
    EXPECT_TRUE(kept);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Assets, ATruncatedBundleIsOneErrorWithItsName) {
    const std::string path = WriteBundle({{"a.txt", "text"}});
    // Read before the loop, because each pass overwrites the file with a shorter piece of it.
    const std::string whole = Base::ReadBytes(path);
    // The last length lacks just ten bytes, which is enough to damage the record at the end of a
    // zip file, through which a reader finds the entries.
    for (const std::size_t size : {std::size_t{0}, std::size_t{32}, whole.size() - 10}) {
        log.Clear();
        Base::WriteBytes(path, whole.substr(0, size));
        EXPECT_FALSE(Bundle::Open(path));
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(path)));
    }
}

TEST_F(Assets, AsynchronousLoadsEndInALaterFrameOrWhenForced) {
    const auto opening = Bundle::OpenAsync(WriteBundle({{"a.txt", "text"}}));
    std::shared_ptr<LoadOperation> loading;
    int completions = 0;
    // The second load begins inside the callback of the first, so a single step completes the
    // opening and starts the load but must not finish it as well.
    opening->WhenDone([&](LoadOperation& done) { loading = done.ResultAs<Bundle>()->LoadAsync("a.txt"); });
    EXPECT_FALSE(opening->IsDone());
    StepFrame(0.1f);
    ASSERT_TRUE(loading);
    EXPECT_FALSE(loading->IsDone());

    loading->WhenDone([&](LoadOperation&) { ++completions; });
    // Asking for the result completes the load at once, without a frame. The step further down
    // must not report it a second time, hence the single completion.
    EXPECT_EQ(loading->ResultAs<TextAsset>()->Text(), "text");
    // This load is still pending when its bundle is unloaded. It has to end all the same, with an
    // empty result, so that nobody waits for it forever.
    const auto late = opening->ResultAs<Bundle>()->LoadAsync("a.txt");
    opening->ResultAs<Bundle>()->Unload();
    StepFrame(0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(late->IsDone());
    EXPECT_FALSE(late->Result());
}

TEST_F(Assets, ATemplateRefersToItsOwnObjectsAndToOtherAssets) {
    // Stays open without a variable to hold it, and the template below finds "Notes/far.txt" in it
    // by its full path. "near.txt" has no folder and is looked up beside the template.
    Open({{"Notes/far.txt", "far"}});
    // A "#" reference stays within the template. "#Lid" gives each chest the lid beneath its own
    // object although two share the name, "#Left/Lid" is a path from the root, and
    // "#Right:Test.Chest:2" counts from 1 and so means the second chest on Right. A bare "#" is
    // the object itself, which for a chest field gives its first chest.
    const Handle<Bundle> bundle = Open({{"Near/near.txt", "near"}, {"Near/Room.prefab", R"({
        "position": [1, 2, 3],  // Comments are allowed.
        "children": [
            {"name": "Left", "children": [{"name": "Lid"}], "components": [
                {"class": "Test.Chest", "lid": "#Lid", "twin": "#Right:Test.Chest:2", "spawn": "Room.prefab",
                 "loot": [{"note": "Notes/far.txt"}, [3, "near.txt"]]}]},
            {"name": "Right", "active": false, "children": [{"name": "Lid"}], "components": [
                {"class": "Test.Chest", "lid": "#Left/Lid"}, {"class": "Test.Chest", "lid": "#Lid", "twin": "#"}]},
        ]})"}});
    const Handle<SceneObject> room = bundle->Load<SceneObject>("Near/Room.prefab");
    ASSERT_THAT(log.Errors(), IsEmpty());
    // Loading builds the objects without calling OnCreate; that happens in the clone.
    EXPECT_FALSE(room->GetComponent<Chest>(SceneObject::Search::AllChildren)->created);

    const Handle<SceneObject> copy = Clone(*room);
    const auto chests = copy->GetComponents<Chest>(SceneObject::Search::AllChildren);
    EXPECT_EQ(copy->GetTransform()->Position(), Vector3(1, 2, 3));
    EXPECT_TRUE(chests[0]->created);
    // Right is inactive, so its chests are found by the search but have not been created yet.
    EXPECT_FALSE(chests[1]->created);
    EXPECT_EQ(chests[0]->lid->Path(), "Room(Copy)/Left/Lid");
    EXPECT_EQ(chests[1]->lid, chests[0]->lid);
    EXPECT_EQ(chests[2]->lid->Path(), "Room(Copy)/Right/Lid");
    EXPECT_EQ(chests[0]->twin, chests[2]);
    EXPECT_EQ(chests[2]->twin, chests[1]);
    // The template names its own file here. In a copy this points to the copy, as the "#"
    // references do, and not back to the original.
    EXPECT_EQ(chests[0]->spawn, copy);
    EXPECT_EQ(chests[0]->loot.at(0).note->Text(), "far");
    EXPECT_EQ(chests[0]->loot.at(1).note->Text(), "near");
}

TEST_F(Assets, AMalformedTemplateIsOneErrorAndLeavesNothingBehind) {
    // Each pair holds a template and a piece of text that the error must contain. The first breaks
    // off in its second line, so the message has to carry that line number; the last is ambiguous,
    // since two children are called A.
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"name\": }", "bad.prefab:2:"},
        {"[1]", "bad"},
        {R"({"postion": [0, 0, 0]})", "postion"},
        {R"({"layer": 99})", "99"},
        {R"({"children": [{"name": "Kid", "components": [{"class": "No.Such"}]}]})", "bad/Kid': there is no class"},
        {R"({"components": [{}]})", "class"},
        {R"({"components": [{"class": "Test.Rules"}]})", "Test.Rules"},
        {R"({"components": [{"class": "Engine.Transform"}]})", "Engine.Transform"},
        {R"({"components": [{"class": "Test.Chest", "lock": 1}]})", "lock"},
        {R"({"components": [{"class": "Test.Chest", "spawn": {}}]})", "reference"},
        {R"({"components": [{"class": "Test.Chest", "lid": "#Nobody"}]})", "#Nobody"},
        {R"({"components": [{"class": "Test.Chest", "lid": "#A"}], "children": [{"name": "A"}, {"name": "A"}]})", "#A"},
    };
    for (const auto& [text, hint] : cases) {
        const Handle<Bundle> bundle = Open({{"bad.prefab", text}});
        // Counted once the bundle is open, so that the bundle itself does not show up as a
        // difference. Equal counts afterwards mean that objects built before the fault was found,
        // such as Kid, are gone again.
        const std::size_t before = Base::Entity::All().size();
        log.Clear();
        EXPECT_FALSE(bundle->Load("bad.prefab")) << text;
        EXPECT_THAT(log.Errors(), ElementsAre(AllOf(HasSubstr("bad.prefab"), HasSubstr(hint))));
        EXPECT_EQ(Base::Entity::All().size(), before) << text;
    }
}

TEST_F(Assets, DataAssetsMayReferInACircleAndSurviveAMissingReference) {
    const Handle<Bundle> bundle = Open({{"a.asset", R"({"class": "Test.Rules", "lives": 3, "next": "b.asset"})"},
                                        {"b.asset", R"({"class": "Test.Rules", "next": "a.asset"})"},
                                        {"c.asset", R"({"class": "Test.Rules", "next": "gone.asset"})"}});
    // Loading a.asset leads to b.asset, which refers back to a.asset while that is still being
    // loaded. It must get the same object, or the load would never end.
    const Handle<Rules> rules = bundle->Load<Rules>("a.asset");
    EXPECT_EQ(rules->lives, 3);
    EXPECT_EQ(rules->next->next, rules);
    // A missing reference costs the field alone: the asset still loads, and the log names both
    // files.
    EXPECT_FALSE(bundle->Load<Rules>("c.asset")->next);
    EXPECT_THAT(log.Errors(), ElementsAre(AllOf(HasSubstr("c.asset"), HasSubstr("gone.asset"))));
}

TEST_F(Assets, WhatOutlivesItsBundleGoesOnceNothingRefersToIt) {
    const Handle<Bundle> notes = Open({{"note.txt", ""}});
    const Handle<Bundle> chests =
        Open({{"a.prefab", R"({"components": [{"class": "Test.Chest", "loot": [{"note": "note.txt"}]}]})"}});
    // Its bundle stays open and still owns it, so the sweeps spare it although no object refers to
    // it.
    const Handle<EngineObject> owned = Open({{"owned.txt", ""}})->Load("owned.txt");
    const Handle<SceneObject> original = chests->Load<SceneObject>("a.prefab");
    const Handle<EngineObject> note = notes->Load("note.txt");
    const Handle<SceneObject> copy = Clone(*original);
    notes->Unload(false);
    chests->Unload(false);

    // Handles in local variables do not keep an asset alive, so the original goes. The note stays
    // because the copy's loot still refers to it, and goes in the second sweep, after the copy.
    UnloadUnusedAssets();
    EXPECT_FALSE(original);
    EXPECT_TRUE(note);
    DestroyNow(copy);
    UnloadUnusedAssets();
    EXPECT_FALSE(note);
    EXPECT_TRUE(owned);
}

TEST_F(Assets, AnAddedImporterGetsSettingsAndMakesParts) {
    // The first object created answers to the plain path of the file, the second to that path with
    // "#" and its name.
    AddImporter<Rules>({".level"}, [](AssetFile& file) {
        // The settings come from the ".import" companion. That file says 9, so the fallback of 1
        // is not used.
        file.Create<Rules>()->lives = Base::MemberOr(file.Settings(), "lives", 1);
        // The content of a.level is itself a path. Seen from the folder L, "../story.txt" leads to
        // the file at the root of the archive.
        file.Create<TextAsset>(file.ReadOther(file.Bytes()))->SetName("Story");
    });
    const Handle<Bundle> bundle =
        Open({{"L/a.level", "../story.txt"}, {"L/a.level.import", R"({"lives": 9})"}, {"story.txt", "once"}});
    EXPECT_EQ(bundle->Load<Rules>("L/a.level")->lives, 9);
    EXPECT_EQ(bundle->Load("L/a.level#Story").As<TextAsset>()->Text(), "once");
}

TEST_F(Assets, TheApplicationsResourcesComeBeforeTheEmbeddedOnes) {
    EXPECT_THAT(BuiltIn::Read("empty").value(), HasSubstr("objects"));
    // A path that leads out of the resource folder finds nothing.
    EXPECT_FALSE(BuiltIn::Load("../app.json"));

    const std::string folder = Testing::TestHost::Install().folders.data + "/Resources/";
    // The three bytes are a UTF-8 byte order mark, which must not turn up in the text. The last
    // escape ends before the "o", as that is no hexadecimal digit.
    Base::WriteBytes(folder + "Empty.txt", "\xEF\xBB\xBFown");
    EXPECT_EQ(BuiltIn::Load<TextAsset>("Empty")->Text(), "own");
    // Written after the folder has already been searched, and still found, without its extension
    // and in other case.
    Base::WriteBytes(folder + "Config/Added.json", "later");
    EXPECT_EQ(BuiltIn::LoadAsync("config/added")->ResultAs<TextAsset>()->Text(), "later");
}

TEST_F(Assets, ScenesLoadBesideOrInPlaceOfEachOther) {
    Open({{"Scenes/Town.engine", R"({"objects": [
               {"name": "First", "components": [{"class": "Test.Chest", "lid": "#Last"}]}, {"name": "Last"}]})"},
          {"Scenes/Bad.engine", R"({"objects": [{"name": "Fine"}], "weather": 1})"}});
    const Handle<Scene> start = Scene::Active();
    std::vector<std::string> events;
    // The handlers below are added after the load has begun and still hear of it, since it
    // finishes in the next frame at the earliest.
    const auto loading = SceneLoader::LoadAsync("TOWN", SceneLoadMode::Additive);
    SceneLoader::OnLoaded() += [&](Handle<Scene> scene, SceneLoadMode) {
        // Notes whether the operation was done when the event came: "Town false" in the list at
        // the end means that handlers run before the load counts as done.
        events.push_back(fmt::format("{} {}", scene->Name(), loading->IsDone()));
    };
    SceneLoader::OnUnloaded() += [&](const std::string& name) { events.push_back("-" + name); };
    StepFrame(0.1f);

    const Handle<Scene> town = Scene::Find("town");
    const Handle<Chest> chest = town->Roots().at(0)->GetComponent<Chest>();
    EXPECT_TRUE(chest->sawLast);
    EXPECT_EQ(chest->lid->Owner(), town->Roots().at(1));
    EXPECT_EQ(Scene::Active(), start);

    // The unknown member "weather" rejects the whole scene, so Fine leaves no scene behind. "own"
    // must not match the end of "Town".
    EXPECT_FALSE(SceneLoader::Load("Bad"));
    EXPECT_FALSE(SceneLoader::Load("own"));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Scenes/Bad.engine"), HasSubstr("own")));
    EXPECT_THAT(Scene::All(), ElementsAre(start, town));

    // The chest lives on until the frame ends the unloading.
    const auto unloading = SceneLoader::UnloadAsync(town);
    EXPECT_TRUE(chest);
    StepFrame(0.1f);
    EXPECT_FALSE(chest);
    // Without a mode, a load replaces what is there: the scene from the start, Untitled, is
    // reported as unloaded before Empty is reported as loaded.
    const Handle<Scene> empty = SceneLoader::Load("Empty");
    EXPECT_THAT(Scene::All(), ElementsAre(empty));
    EXPECT_THAT(events, ElementsAre("Town false", "-Town", "-Untitled", "Empty true"));
}

}  // namespace
}  // namespace Engine
