// A declaration file of battle properties is loaded, a table is built from it beside a second declaration, and every
// property is set, brought up to date and sent an event. A bad file is refused with an error, never a crash.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "base/files.h"
#include "base/type_registry.h"
#include "battle/battle_types.h"
#include "battle/tables/table_declaration.h"
#include "core/core_types.h"
#include "core/files/text_loaders.h"
#include "resources/file_system/c_file_system.h"
#include "resources/resources_types.h"

namespace fs = std::filesystem;

using namespace Gameplay::Battle::CC;

namespace {

/// In the working folder, which is a scratch folder of the run.
const fs::path kFolder = "Assets/InBundle/Data/Declaration";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    [[maybe_unused]] static const bool declared = [] {
        Framework::RegisterCoreTypes(Base::Types());
        Ilvo::RegisterFileSystemTypes(Base::Types());
        Gameplay::Battle::RegisterBattleTypes(Base::Types());
        // Asset paths are plain files of the working folder.
        Base::WriteBytes(std::string(Framework::FileSys::CFileSystem::DI_FILE), "Framework.FileSys.EmptyFileSystem");
        Framework::Asset::CTextLoader::DEFAULT = "Framework.Asset.LocalTextLoader";
        fs::create_directories(kFolder);
        Base::WriteBytes(kFolder / "Other.xml", R"(<Declaration name="Other">
            <PropertyDeclaration name="level" type="FP_I" initValue="2"/>
            <PropertyDeclaration name="hp" initValue="10" minValue="0" maxValue="level"/>
        </Declaration>)");
        return true;
    }();
    Base::WriteBytes(kFolder / "Fuzzed.xml", std::string(reinterpret_cast<const char*>(data), size));
    try {
        const auto table = CPropertyTableDeclaration::CreateTable("fuzzed", {"Other", "Fuzzed"});
        for (const auto& [name, property] : table->GetAllProperty()) {
            table->SetValue(name, FP::_5);
        }
        table->UpdateValues();
        table->NotifyTableEvent("hit", *table);
        table->UpdateValues();
        table->ConfirmInitState();
        table->RevertToInitState();
        CPropertyTableDeclaration::ReleaseTable(*table);
    } catch (const std::exception&) {
        // Bad XML, a bad initial value or an expression that does not compile.
    }
    CPropertyTableDeclaration::ClearCache();
    return 0;
}
