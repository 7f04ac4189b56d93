#include "battle/tables/table_declaration.h"

#include <deque>
#include <mutex>

#include "base/text.h"
#include "battle/report.h"
#include "core/xml/xml_helper.h"
#include "engine/loop/application.h"
#include "resources/file_system/c_file_system.h"
#include "resources/paths/asset_path_helper.h"

namespace Gameplay::Battle::CC {
namespace {

using Framework::XmlElement;

/// Locks are taken in the order tables, declarations, parsers. They are recursive, since a report reaches the log's
/// subscribers while they are held.
template <class Entry>
struct Cache {
    std::recursive_mutex mutex;
    Base::StringMap<Entry> entries;

    static Cache& Instance() {
        static Cache cache;
        return cache;
    }

    void Clear() {
        const std::lock_guard lock(mutex);
        entries.clear();
    }
};

using DeclarationCache = Cache<std::shared_ptr<CPropertyTableDeclaration>>;
using TableCache = Cache<std::deque<std::shared_ptr<CPropertyTable>>>;

// The declarations are content of one run: an update before the next start may change them.
const bool kClearedAtShutdown = (Engine::Application::OnShutDown() += &CPropertyTableDeclaration::ClearCache, true);

/// Nothing when there is no such asset.
std::optional<std::string> FindFile(const std::string& declName) {
    std::string path = CAssetPathHelper::GetDeclarationXmlFilePath(declName);
    const bool exists = Framework::FileSys::CFileSystem::AssetExists(path);
    return exists ? std::optional(std::move(path)) : std::nullopt;
}

std::string CacheKeyOf(const std::vector<std::string>& declNames) {
    std::vector<std::string> paths;
    for (const std::string& declName : declNames) {
        if (std::optional<std::string> path = FindFile(declName)) {
            paths.push_back(std::move(*path));
        }
    }
    return Base::Join(paths, "_");
}

std::shared_ptr<CPropertyDeclaration> ReadProperty(const XmlElement& element) {
    const auto text = [&element](const char* attribute) { return CXmlHelper::GetAttributeStr(element, attribute); };
    auto declaration = std::make_shared<CPropertyDeclaration>(
        text("minValue"), text("maxValue"), CXmlHelper::GetAttributeFp(element, "initValue"), text("expression"),
        text("name"), text("type"), text("divideValue"));
    for (const XmlElement& child : element.Children()) {
        if (child.Name() == "EventExpression") {
            declaration->RegisterEventExpression(child.GetAttribute("name"), child.GetAttribute("expression"));
        }
    }
    return declaration;
}

std::shared_ptr<CPropertyTable> BuildTable(const std::string& key, const std::vector<std::string>& declNames) {
    auto table = std::make_shared<CPropertyTable>();
    for (const std::string& declName : declNames) {
        if (const auto declaration = CPropertyTableDeclaration::GetDeclaration(declName)) {
            for (const auto& [name, property] : declaration->GetFieldEnumerator()) {
                table->CreateProperty(property);
            }
        }
    }
    table->RebuildRelation();
    table->cacheKey = key;
    return table;
}

std::shared_ptr<CPropertyTable> TakeOrBuildTable(const std::vector<std::string>& declNames) {
    const std::string key = CacheKeyOf(declNames);
    TableCache& cache = TableCache::Instance();
    const std::lock_guard lock(cache.mutex);
    auto& idle = cache.entries[key];
    if (idle.empty()) {
        return BuildTable(key, declNames);
    }
    std::shared_ptr<CPropertyTable> oldest = std::move(idle.front());
    idle.pop_front();
    return oldest;
}

}  // namespace

std::shared_ptr<CPropertyTableDeclaration> CPropertyTableDeclaration::GetDeclaration(const std::string& declName) {
    DeclarationCache& cache = DeclarationCache::Instance();
    const std::lock_guard lock(cache.mutex);
    if (const auto found = cache.entries.find(declName); found != cache.entries.end()) {
        return found->second;
    }
    const std::optional<std::string> path = FindFile(declName);
    if (!path) {
        return nullptr;
    }
    const std::shared_ptr<CPropertyTableDeclaration> declaration(new CPropertyTableDeclaration);
    declaration->LoadData(CDataHelper::GetXmlRoot(*path));
    return cache.entries[declName] = declaration;
}

void CPropertyTableDeclaration::LoadData(const XmlElement& elem) {
    m_name = CXmlHelper::GetAttributeStr(elem, "name");
    for (const XmlElement& child : elem.Children()) {
        if (child.Name() == "PropertyDeclaration") {
            const std::shared_ptr<CPropertyDeclaration> property = ReadProperty(child);
            m_fields.insert_or_assign(property->name, property);
        }
    }
}

std::shared_ptr<CPropertyDeclaration> CPropertyTableDeclaration::GetPropertyDeclaration(std::string_view key) const {
    if (const auto* found = m_fields.Find(key)) {
        return *found;
    }
    Report("Failed to get property declaration from property table declaration: {}, key: {}.", m_name, key);
    return nullptr;
}

std::shared_ptr<CPropertyTable> CPropertyTableDeclaration::CreateTable(std::string tableName,
                                                                       const std::vector<std::string>& declNames) {
    std::shared_ptr<CPropertyTable> table = TakeOrBuildTable(declNames);
    table->m_isHandedOut = true;
    table->name = std::move(tableName);
    table->Init();
    return table;
}

void CPropertyTableDeclaration::ReleaseTable(CPropertyTable& table) {
    // Queued twice, one table would go to two fighters.
    if (!std::exchange(table.m_isHandedOut, false)) {
        throw std::invalid_argument(fmt::format("the table \"{}\" is not on loan from CreateTable", table.name));
    }
    TableCache& cache = TableCache::Instance();
    const std::lock_guard lock(cache.mutex);
    cache.entries[table.cacheKey].push_back(Base::Share(&table));
}

void CPropertyTableDeclaration::ClearCache() {
    DeclarationCache::Instance().Clear();
    TableCache::Instance().Clear();
}

}  // namespace Gameplay::Battle::CC
