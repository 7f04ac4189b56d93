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
    const auto read = [&](std::string_view key, std::string& text) {
        if (const Base::Value value = Base::Member(document, key); !value.IsNil()) {
            text = value.AsText();
        }
    };
    try {
        Base::CheckKeys(document, {"name", "identifier", "version", "bootScene"});
        read("name", app.name);
        read("identifier", app.identifier);
        read("version", app.version);
        read("bootScene", app.bootScene);
    } catch (const Base::CastError& failure) {
        throw Base::FormatError(fmt::format("{}: {}", path, failure.what()));
    }
    return app;
}

AppInfo CurrentApp() {
    return ReadAppInfo(CurrentHost().Folders().data);
}

}  // namespace Engine
