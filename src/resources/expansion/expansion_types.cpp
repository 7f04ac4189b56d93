/*
 * Describes the expansion pack and expansion file classes to the type registry, so that scripts
 * can reach them by name. Each entry ties a quoted name to a C++ member; scripts depend on the
 * quoted names, so a C++ member can be renamed freely but its string cannot.
 * RegisterExpansionTypes is the one way in, and runs both halves.
 */
#include "resources/expansion/expansion_packs.h"
#include "resources/expansion/obb.h"
#include "resources/resources_types.h"

namespace Ilvo {
namespace {

void RegisterPacks(Base::TypeRegistry& types) {
    using Info = Framework::FileSys::ExpansionPackInfo;
    using State = Framework::FileSys::ExpansionPackStateType;
    using System = Framework::FileSys::ExpansionPackSystem;
    using Util = Framework::FileSys::ExpansionPackUtil;

    // Only the data fields are exposed; IsValid is not.
    types.Record<Info>("Framework.FileSys.ExpansionPackInfo")
        .Doc("One expansion pack: its name, address, MD5 and size.")
        .Field("name", &Info::name)
        .Field("url", &Info::url)
        .Field("md5", &Info::md5)
        .Field("size", &Info::size);
    // Scripts see these names, while the numbers, from -1 for Missing to 2 for Installed, come
    // from the C++ enum.
    types
        .Enum<State>("Framework.FileSys.ExpansionPackStateType", {{"Missing", State::Missing},
                                                                  {"None", State::None},
                                                                  {"Downloaded", State::Downloaded},
                                                                  {"Installed", State::Installed}})
        .Doc("Where an expansion pack is: missing, downloaded or installed.");
    types.Record<System::DownloadEndEventArgs>("Framework.FileSys.ExpansionPackSystem.DownloadEndEventArgs")
        .Doc("What the end of an expansion pack's download reports.")
        .Field("id", &System::DownloadEndEventArgs::id)
        .Field("bSucceeded", &System::DownloadEndEventArgs::bSucceeded)
        .Field("errorCode", &System::DownloadEndEventArgs::errorCode);
    // An instance that a script constructs is separate from the one in ExpansionPackUtil. It needs
    // its own Init, and its DownloadEndEvent does not become a game event, since only
    // ExpansionPackUtil::Init connects that handler. PackInfoDict is read as a copy: to change the
    // table, a script must assign the edited copy back.
    types.Class<System>("Framework.FileSys.ExpansionPackSystem")
        .Doc("Downloads and installs the expansion packs.")
        .Constructor<>()
        .StaticProperty("LOCAL_ROOT", &System::LOCAL_ROOT)
        .StaticProperty("TEMP_LOCAL_ROOT", &System::TEMP_LOCAL_ROOT)
        .Property("PackInfoDict", &System::PackInfoDict, &System::SetPackInfoDict)
        .Event("DownloadEndEvent", &System::DownloadEndEvent)
        .Method("Init", &System::Init)
        .Method("AddAllTaskToDownloadManager", &System::AddAllTaskToDownloadManager)
        .Method("IsPackInstalled", &System::IsPackInstalled)
        .Method("StartDownload", &System::StartDownload)
        .Method("PauseAllTask", &System::PauseAllTask)
        .Method("GetDownloadingInfo", &System::GetDownloadingInfo)
        .Method("RaiseDownloadEndEvent", &System::RaiseDownloadEndEvent);
    // Reading System before Init throws. SetPackInfo is wrapped in a lambda that takes any
    // arguments, ignores them and returns false. StartDownload and IsPackInstalled return nothing
    // here; a script that needs their answers calls the same methods on System.
    types.Class<Util>("Framework.FileSys.ExpansionPackUtil")
        .Doc("Helpers for the expansion packs' files and states.")
        .StaticProperty("System", &Util::System)
        .Static("Init", &Util::Init)
        .Static("SetPackInfo", [](std::span<const Base::Value>) { return Util::SetPackInfo(); })
        .Static("StartDownload", &Util::StartDownload)
        .Static("PauseAllTask", &Util::PauseAllTask)
        .Static("IsPackInstalled", &Util::IsPackInstalled)
        .Static("GetDownloadingInfo", &Util::GetDownloadingInfo)
        .Static("GetDownloadingProgress", &Util::GetDownloadingProgress);
}

void RegisterObb(Base::TypeRegistry& types) {
    using namespace Torvik::GooglePlay;
    // GetOBBPackagePath takes a trailing bool, for which false is supplied here; the function
    // ignores it.
    types.Class<ObbHelper>("Torvik.GooglePlay.ObbHelper")
        .Doc("Where the expansion files lie.")
        .StaticProperty("ObbPackage", &ObbHelper::ObbPackage)
        .StaticProperty("ObbVersion", &ObbHelper::ObbVersion)
        .Static("GetExpansionFilePath", &ObbHelper::GetExpansionFilePath)
        .Static("GetOBBFileName", &ObbHelper::GetOBBFileName)
        .Static("GetOBBPackagePath", &ObbHelper::GetOBBPackagePath, {false})
        .Static("GetMainOBBName", &ObbHelper::GetMainOBBName)
        .Static("GetPatchOBBName", &ObbHelper::GetPatchOBBName)
        .Static("GetMainOBBPath", &ObbHelper::GetMainOBBPath)
        .Static("GetPatchOBBPath", &ObbHelper::GetPatchOBBPath);
    // The three CDN fields are registered by address, so a script sees what PreUpdate last stored.
    // PreUpdate has to finish before DoUpdateOBB, which takes the MD5 and the length from them.
    types.Class<ObbManager>("Torvik.GooglePlay.ObbManager")
        .Doc("Fetches the main expansion file from the content network.")
        .StaticField("CDN_REMOTE_ROOT_FILE_URLS", &ObbManager::CDN_REMOTE_ROOT_FILE_URLS)
        .StaticField("CDN_REMOTE_MD5", &ObbManager::CDN_REMOTE_MD5)
        .StaticField("CDN_REMOTE_FILELENGTH", &ObbManager::CDN_REMOTE_FILELENGTH)
        .StaticProperty("TEMP_OBB_ROOT", &ObbManager::TEMP_OBB_ROOT)
        .Static("IsObbApplication", &ObbManager::IsObbApplication)
        .Static("IsObbExist", &ObbManager::IsObbExist)
        .Static("TryGetLocalObbPath", &ObbManager::TryGetLocalObbPath)
        .Static("PreUpdate", &ObbManager::PreUpdate)
        .Static("DoUpdateOBB", &ObbManager::DoUpdateOBB);
    types.Class<ObbDownLoader>("Torvik.GooglePlay.ObbDownLoader")
        .Doc("An empty class: the expansion file downloads through ObbManager.DoUpdateOBB.")
        .Constructor<>();
}

}  // namespace

void RegisterExpansionTypes(Base::TypeRegistry& types) {
    RegisterPacks(types);
    RegisterObb(types);
}

}  // namespace Ilvo
