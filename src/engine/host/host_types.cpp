/*
 * Publishes the host's data types, web requests, services and preferences to the type registry
 * under "Engine." names. `RegisterHostTypes` is the entry point: it registers the enums and plain
 * records, then the request class, then the "Engine.Host" namespace, whose properties hand out
 * those records, and last the preferences. Nothing here holds state. The namespace's getters and
 * setters look up `CurrentHost` when they are called, so registration neither creates a host nor
 * ties the registry to one.
 */
#include "engine/host/host_types.h"

#include "engine/host/app_info.h"
#include "engine/host/host.h"
#include "engine/host/preferences.h"
#include "engine/host/web_request.h"

namespace Engine {
namespace {

// Registers the plain data that the host's properties return. The quoted names are separate from
// the C++ ones: renaming a member in C++ leaves its registered name as it was, and a new member or
// enumerator stays unknown to the registry until it is added here.
void RegisterFacts(Base::TypeRegistry& types) {
    using enum Language;
    // Each name is paired with its enumerator, not with its place in the list, so the gaps in the
    // numbers survive: "Chinese" is 6 and "Dutch" is 9. The bare names come from the `using enum`
    // above, which makes a plain `Unknown` in this function the language with the number 42.
    types
        .Enum<Language>("Engine.Language", {{"Chinese", Chinese},
                                            {"Dutch", Dutch},
                                            {"English", English},
                                            {"Finnish", Finnish},
                                            {"French", French},
                                            {"German", German},
                                            {"Greek", Greek},
                                            {"Hungarian", Hungarian},
                                            {"Indonesian", Indonesian},
                                            {"Italian", Italian},
                                            {"Japanese", Japanese},
                                            {"Korean", Korean},
                                            {"Polish", Polish},
                                            {"Portuguese", Portuguese},
                                            {"Russian", Russian},
                                            {"Spanish", Spanish},
                                            {"Thai", Thai},
                                            {"Turkish", Turkish},
                                            {"Vietnamese", Vietnamese},
                                            {"ChineseSimplified", ChineseSimplified},
                                            {"ChineseTraditional", ChineseTraditional},
                                            {"Unknown", Unknown}})
        .Doc("The languages that the host can report; the numbers are stored, so they never change.");
    // `DesktopHost` answers with only the first or the last of these, 0 or 2, as it does not tell
    // kinds of interface apart.
    types
        .Enum<Reachability>("Engine.Reachability", {{"NotReachable", Reachability::NotReachable},
                                                    {"CarrierData", Reachability::CarrierData},
                                                    {"LocalNetwork", Reachability::LocalNetwork}})
        .Doc("How the device reaches the network, if at all.");
    // These stay qualified because a bare `Unknown` would be the language here, 42 instead of the
    // orientation's 0.
    types
        .Enum<DeviceOrientation>("Engine.DeviceOrientation",
                                 {{"Unknown", DeviceOrientation::Unknown},
                                  {"Portrait", DeviceOrientation::Portrait},
                                  {"PortraitUpsideDown", DeviceOrientation::PortraitUpsideDown},
                                  {"LandscapeLeft", DeviceOrientation::LandscapeLeft},
                                  {"LandscapeRight", DeviceOrientation::LandscapeRight},
                                  {"FaceUp", DeviceOrientation::FaceUp},
                                  {"FaceDown", DeviceOrientation::FaceDown}})
        .Doc("Which way up the device is held.");

    // The paths end without a separator, so whoever appends a file name must add one. For an
    // application in /srv/game, `packaged` is "/srv/game/StreamingAssets" and `data` is
    // "/srv/game".
    types.Record<HostFolders>("Engine.HostFolders")
        .Doc("The persistent, packaged, temporary and data folders, as absolute paths.")
        .Field("persistent", &HostFolders::persistent)
        .Field("packaged", &HostFolders::packaged)
        .Field("data", &HostFolders::data);
    // On a desktop, `type` keeps its default "Desktop", since reading the facts does not set it.
    // `operatingSystem` is the system's name, a space and its release; `RunsOnIos` and
    // `RunsOnAndroid` test how that text begins, so its start matters to more than display.
    types.Record<DeviceFacts>("Engine.DeviceFacts")
        .Doc("What the host knows of the device: name, model, type, operating system and id.")
        .Field("name", &DeviceFacts::name)
        .Field("model", &DeviceFacts::model)
        .Field("type", &DeviceFacts::type)
        .Field("operatingSystem", &DeviceFacts::operatingSystem)
        .Field("uniqueId", &DeviceFacts::uniqueId)
        .Field("processorCount", &DeviceFacts::processorCount)
        .Field("memoryMegabytes", &DeviceFacts::memoryMegabytes)
        .Field("language", &DeviceFacts::language);
    // `y` counts up from the bottom edge. On a screen of 1080 by 2400 pixels with 100 lost at the
    // top and 60 at the bottom, the record holds x 0, y 60, width 1080 and height 2240.
    types.Record<SafeArea>("Engine.SafeArea")
        .Doc("The part of the screen clear of notches and rounded corners, in pixels.")
        .Field("x", &SafeArea::x)
        .Field("y", &SafeArea::y)
        .Field("width", &SafeArea::width)
        .Field("height", &SafeArea::height);
    // A field whose key is absent from the file shows the struct's default, so `bootScene` reads
    // "Boot" for an application without the file.
    types.Record<AppInfo>("Engine.AppInfo")
        .Doc("The application's name, identifier, version and boot scene.")
        .Field("name", &AppInfo::name)
        .Field("identifier", &AppInfo::identifier)
        .Field("version", &AppInfo::version)
        .Field("bootScene", &AppInfo::bootScene);
}

void RegisterWebRequest(Base::TypeRegistry& types) {
    // A pointer to a function carries no default arguments, so the values in braces after `Post`
    // and `Body` supply them to the registry. The state of a transfer is registered as read-only
    // properties, while the steps that set it up or drive it are methods.
    types.Class<WebRequest>("Engine.WebRequest")
        .Doc("One HTTP, HTTPS, FTP or file transfer on a thread of its own; poll it or await it.")
        .Static("Get", &WebRequest::Get)
        .Static("Post", &WebRequest::Post, {"application/x-www-form-urlencoded"})
        .Method("SetHeader", &WebRequest::SetHeader)
        .Method("SetTimeout", &WebRequest::SetTimeout)
        .Method("SaveTo", &WebRequest::SaveTo)
        .Method("Send", &WebRequest::Send)
        .Method("Wait", &WebRequest::Wait)
        .Method("Abort", &WebRequest::Abort)
        .Method("ResponseHeader", &WebRequest::ResponseHeader)
        .Method("Body", &WebRequest::Body, {0})
        .ReadOnly("url", &WebRequest::Url)
        .ReadOnly("isDone", &WebRequest::IsDone)
        .ReadOnly("error", &WebRequest::Error)
        .ReadOnly("isHttpError", &WebRequest::IsHttpError)
        .ReadOnly("isNetworkError", &WebRequest::IsNetworkError)
        .ReadOnly("status", &WebRequest::Status)
        .ReadOnly("receivedBytes", &WebRequest::ReceivedBytes)
        .ReadOnly("progress", &WebRequest::Progress)
        .ReadOnly("text", &WebRequest::Text);
}

// Seconds since the start of 1970, with the fraction kept. At today's size a double still resolves
// less than a microsecond. This is wall-clock time and can jump when the system's clock is set, so
// it does not suit measuring durations as `Host::Now` does.
double UtcSeconds() {
    return std::chrono::duration<double>(CurrentHost().UtcNow().time_since_epoch()).count();
}

}  // namespace

// Fills `types` in one pass; the records come first, then the properties that return them.
void RegisterHostTypes(Base::TypeRegistry& types) {
    RegisterFacts(types);
    RegisterWebRequest(types);

    // Lambdas stand in for member pointers because the host must be found at each call: after
    // `SetHost`, the same property asks the new host. Those for `folders` and `device` return by
    // value, so a caller gets a copy that does not follow a later change of host. `app` goes
    // further and reads the application's file again at each call. The setters of `safeArea` and
    // `orientation` throw `std::logic_error` on a host that does not override the fakes.
    types.Namespace("Engine.Host")
        .Doc("What the host gives: the application's facts, the clock, folders, device, safe area, network, clipboard "
             "and URLs.")
        .StaticProperty("app", &CurrentApp)
        .StaticProperty("utcSeconds", &UtcSeconds)
        .StaticProperty("folders", [] { return CurrentHost().Folders(); })
        .StaticProperty("device", [] { return CurrentHost().Device(); })
        .StaticProperty(
            "safeArea", [] { return CurrentHost().GetSafeArea(); },
            [](std::optional<SafeArea> area) { CurrentHost().FakeSafeArea(area); })
        .DocMember("Nil when the whole screen is safe. Setting it fakes a notch on a desktop, to try layouts with.")
        .StaticProperty(
            "orientation", [] { return CurrentHost().GetOrientation(); },
            [](DeviceOrientation orientation) { CurrentHost().FakeOrientation(orientation); })
        .DocMember("Which way up the device is held. Setting it fakes a turn on a desktop.")
        .StaticProperty("reachability", [] { return CurrentHost().GetReachability(); })
        .StaticProperty(
            "clipboard", [] { return CurrentHost().GetClipboard(); },
            [](const std::string& text) { CurrentHost().SetClipboard(text); })
        .Static("OpenUrl", [](const std::string& url) { CurrentHost().OpenUrl(url); });

    // The braces repeat the C++ defaults of `fallback`, which a function pointer loses. Values
    // must be read back by the kind they were stored as: after `SetInt` of 3 the journal holds
    // "i3", so `GetInt` gives 3, `GetFloat` and `GetText` give their fallbacks, and `Has` is true.
    // An empty text is stored as "t", so it still counts as present, unlike a removed key.
    types.Class<Preferences>("Engine.Preferences")
        .Doc("Small values kept from run to run, by key.")
        .Static("GetInt", &Preferences::GetInt, {0})
        .Names({"key", "fallback"})
        .Static("GetFloat", &Preferences::GetFloat, {0})
        .Names({"key", "fallback"})
        .Static("GetText", &Preferences::GetText, {""})
        .Names({"key", "fallback"})
        .Static("Has", &Preferences::Has)
        .Names({"key"})
        .Static("SetInt", &Preferences::SetInt)
        .Names({"key", "value"})
        .Static("SetFloat", &Preferences::SetFloat)
        .Names({"key", "value"})
        .Static("SetText", &Preferences::SetText)
        .Names({"key", "value"})
        .Static("Remove", &Preferences::Remove)
        .Names({"key"})
        .Static("Clear", &Preferences::Clear)
        .Static("Save", &Preferences::Save);
}

}  // namespace Engine
