#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/tables/property_table.h"
#include "core/xml/xml_element.h"

namespace Gameplay::Battle::CC {

/// One declaration file, and the caches of those files and of the tables built from them. The caches lock themselves,
/// but loading a file is for the main thread, as all loading is.
class CPropertyTableDeclaration final : public Base::Object {
public:
    using Fields = Base::OrderedMap<std::string, std::shared_ptr<CPropertyDeclaration>>;

    /// Loads "Assets/InBundle/Data/Declaration/NAME.xml" on first use; null when there is no such asset. Throws on bad
    /// XML, a bad initial value or an expression that cannot be compiled, and tries again the next time.
    [[nodiscard]] static std::shared_ptr<CPropertyTableDeclaration> GetDeclaration(const std::string& declName);

    /// A table with the properties of those declarations that exist, all dirty at their initial values. A later
    /// declaration of a name replaces the earlier one. Throws what loading a declaration or reading a bound throws.
    [[nodiscard]] static std::shared_ptr<CPropertyTable> CreateTable(std::string tableName,
                                                                     const std::vector<std::string>& declNames);
    /// Gives a table back, to be handed out again with its subscribers and confirmed values. Throws unless it came
    /// from `CreateTable` and has not been given back since.
    static void ReleaseTable(CPropertyTable& table);
    /// Forgets the declarations and the idle tables. Tables in use go on working.
    static void ClearCache();

    void LoadData(const Framework::XmlElement& elem);

    /// The name that the file gives itself.
    [[nodiscard]] const std::string& name() const { return m_name; }
    /// Reports a missing key, and gives null.
    [[nodiscard]] std::shared_ptr<CPropertyDeclaration> GetPropertyDeclaration(std::string_view key) const;
    /// In the order of the file.
    [[nodiscard]] const Fields& GetFieldEnumerator() const { return m_fields; }

private:
    CPropertyTableDeclaration() = default;

    std::string m_name;
    Fields m_fields;
};

}  // namespace Gameplay::Battle::CC
