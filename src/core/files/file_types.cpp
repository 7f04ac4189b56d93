/*
 * Declares the file helper and the text loaders to the type registry, each under a dotted name
 * with a short description. Nothing is read here: the registry is given the addresses of static
 * functions, and files are touched when one of those is called. The dotted name of a loader class
 * is also what the choice file of `CTextLoader` has to contain to select it.
 */
#include "base/type_registry.h"
#include "core/core_types.h"
#include "core/files/file_helper.h"
#include "core/files/text_loaders.h"

void Framework::Detail::RegisterFileTypes(Base::TypeRegistry& types) {
    using Base::Select;
    using FileSys::FileHelper;
    using Paths = std::vector<std::string>;
    using Callback = Base::Action<const std::string&, const std::string&>;
    // `ReadAllText` goes in three times under one name. The address of an overloaded function has
    // no single type, so `Select` states which signature is meant; functions with one form are
    // passed as they are.
    types.Class<FileHelper>("Framework.FileSys.FileHelper")
        .Doc("Reads a web address, a built-in resource or a plain file, by what the path looks like.")
        .Constant("CacheMd5Ext", FileHelper::CacheMd5Ext)
        .Static("IsBundleFile", &FileHelper::IsBundleFile)
        .Static("NeedWebRequest", &FileHelper::NeedWebRequest)
        .Static("IsRemoteRequest", &FileHelper::IsRemoteRequest)
        .Static("IsResourceRequest", &FileHelper::IsResourceRequest)
        .Static("CreateDirectoriesByPath", &FileHelper::CreateDirectoriesByPath)
        .Static("ReadAllText", Select<std::string(const std::string&, std::string&)>(&FileHelper::ReadAllText))
        .Static("ReadAllText", Select<std::string(const Paths&, std::string&)>(&FileHelper::ReadAllText))
        .Static("ReadAllText", Select<Engine::Task(Paths, Callback)>(&FileHelper::ReadAllText))
        .Static("ReadAllLines", &FileHelper::ReadAllLines)
        .Static("Copy", &FileHelper::Copy)
        .Static("RawDeleteFileMd5Cache", &FileHelper::RawDeleteFileMd5Cache)
        .Static("RawWriteFileMd5Cache", &FileHelper::RawWriteFileMd5Cache)
        .Static("ReadFileMd5Cache", &FileHelper::ReadFileMd5Cache)
        .Static("CalcFileMd5", &FileHelper::CalcFileMd5)
        .Static("CalcMd5", &FileHelper::CalcMd5)
        .Static("CalcMd5ByStr", &FileHelper::CalcMd5ByStr)
        .Static("GenerateRandomURLParam", &FileHelper::GenerateRandomURLParam);

    using Asset::CTextLoader;
    types.Class<Asset::ITextLoader>("Framework.Asset.ITextLoader")
        .Doc("Where data files come from; the base of the text loaders.");
    // The second type argument gives the base class. `CTextLoader` needs an `ITextLoader`, and its
    // first call throws if the chosen class is not one.
    types.Class<Asset::LocalTextLoader, Asset::ITextLoader>("Framework.Asset.LocalTextLoader")
        .Doc("A text loader that reads plain files.");
    types.Class<CTextLoader>("Framework.Asset.CTextLoader")
        .Doc("What data files are loaded through; the loader is chosen by the first call.")
        .Static("LoadAllText", &CTextLoader::LoadAllText)
        .Static("LoadAllTextAsync", &CTextLoader::LoadAllTextAsync)
        .Static("UnloadFile", &CTextLoader::UnloadFile)
        .Static("LoadAllBytes", &CTextLoader::LoadAllBytes);
}
