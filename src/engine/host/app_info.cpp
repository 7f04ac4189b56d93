/*
 * Turns the JSON file of an application's folder into an `AppInfo` that starts with the struct's
 * defaults.
 */
#include "engine/host/app_info.h"

#include "base/files.h"
#include "base/json_value.h"
#include "base/text.h"
#include "engine/host/host.h"

namespace Engine {

AppInfo ReadAppInfo(const std::string& folder) {
    AppInfo app;
    const std::string path = Base::JoinPath(folder, kAppInfoFile);
    if (!Base::FileExists(path)) {
        return app;
    }
    const Base::Value document = Base::ParseDocument(Base::ReadBytes(path), path);
    try {
        Base::CheckKeys(document, {"name", "identifier", "version", "bootScene"});
        // Each call passes the field's present value as the fallback, so {"name": "Demo"} changes
        // the name and leaves the version at "1.0.0".
        app.name = Base::MemberOr(document, "name", app.name);
        app.identifier = Base::MemberOr(document, "identifier", app.identifier);
        app.version = Base::MemberOr(document, "version", app.version);
        app.bootScene = Base::MemberOr(document, "bootScene", app.bootScene);
    } catch (const Base::CastError& failure) {
        // The path goes in front because the cast failure arises from the document alone.
        throw Base::FormatError(fmt::format("{}: {}", path, failure.what()));
    }
    return app;
}

AppInfo CurrentApp() {
    return ReadAppInfo(CurrentHost().Folders().data);
}

}  // namespace Engine
