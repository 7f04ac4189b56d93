/*
 * Binds the two C++ forms of the version server's record to script names. The file system's form
 * is a set of statics that ParseRemoteVersionStr fills, and scripts can call that function
 * themselves. The launcher's form is an object with fields; its reader, ReadRemoteInfo, is not
 * bound here, so a RemoteInfo that a script constructs holds the defaults until something sets its
 * fields.
 */
#include "resources/resources_types.h"
#include "resources/version/remote_version.h"

namespace Ilvo {

void RegisterVersionTypes(Base::TypeRegistry& types) {
    using Version = Framework::FileSys::RemoteVersion;
    using Urls = std::vector<std::string>;
    using UpdateType = Version::APPUPDATETYPE;
    // The numbers do not match the launcher's enum below: 2 is RECOMMEND here but IGNORE there,
    // and only FORCE is 1 in both. Compare a value with the enum of the reader it came from.
    types
        .Flags<UpdateType>(
            "Framework.FileSys.FileSystem.APPUPDATETYPE",
            {{"IGNORE", UpdateType::IGNORE}, {"FORCE", UpdateType::FORCE}, {"RECOMMEND", UpdateType::RECOMMEND}})
        .Doc("What an application update asks of the player.");
    // GetRemoteResUrls is overloaded, so its bare name stands for no single address. Base::Select
    // picks each overload by its signature, and both go under one script name.
    types.Class<Version>("Framework.FileSys.RemoteVersion")
        .Doc("The remote version record's values, once it has been read.")
        .StaticField("CENTER_SERVER_STATE", &Version::CENTER_SERVER_STATE)
        .StaticField("CENTER_SERVER_USE_TIME", &Version::CENTER_SERVER_USE_TIME)
        .StaticField("REMOTE_APP_NO", &Version::REMOTE_APP_NO)
        .StaticField("REMOTE_CHANEL_NO", &Version::REMOTE_CHANEL_NO)
        .StaticField("REMOTE_RES_NO", &Version::REMOTE_RES_NO)
        .StaticField("APP_UPDATE_TYPE", &Version::APP_UPDATE_TYPE)
        .StaticField("REMOTE_RES_URLS", &Version::REMOTE_RES_URLS)
        .StaticField("MARKET_URL", &Version::MARKET_URL)
        .StaticField("LOGIN_SERVER", &Version::LOGIN_SERVER)
        .StaticField("PAY_CALLBACK_URL", &Version::PAY_CALLBACK_URL)
        .StaticProperty("CHANEL_NO", &Version::CHANEL_NO)
        .Static("ParseRemoteVersionStr", &Version::ParseRemoteVersionStr)
        .Static("GetRemoteResUrls", Base::Select<Urls(std::string_view)>(&Version::GetRemoteResUrls))
        .Static("GetRemoteResUrls", Base::Select<Urls(std::string_view, std::string_view)>(&Version::GetRemoteResUrls));

    types
        .Enum<AppUpdateMode>("Ilvo.Launcher.AppUpdateMode", {{"FORCE", AppUpdateMode::FORCE},
                                                             {"IGNORE", AppUpdateMode::IGNORE},
                                                             {"RECOMMEND", AppUpdateMode::RECOMMEND}})
        .Doc("What the launcher does about a new application version.");
    // manifestURL is a function of three of the fields, hence read-only: app 3, channel 7 and
    // resource 12 give "3.7.12".
    types.Class<RemoteInfo>("Ilvo.Launcher.RemoteInfo")
        .Doc("The launcher's copy of the remote version record.")
        .Constructor<>()
        .Field("versionApp", &RemoteInfo::versionApp)
        .Field("versionResource", &RemoteInfo::versionResource)
        .Field("versionChannel", &RemoteInfo::versionChannel)
        .Field("cdns", &RemoteInfo::cdns)
        .Field("manifestMD5", &RemoteInfo::manifestMD5)
        .Field("urlServer", &RemoteInfo::urlServer)
        .Field("updateMode", &RemoteInfo::updateMode)
        .ReadOnly("manifestURL", &RemoteInfo::manifestURL);
}

}  // namespace Ilvo
