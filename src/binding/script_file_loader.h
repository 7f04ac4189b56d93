#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"

namespace Binding {

/// Turns a script's name into its bytes. This one reads the device's files; subclasses look elsewhere.
/// The loader constructed last is the current one, until it is disposed of or destroyed. Main thread only.
class ScriptFileLoader : public Base::Object {
public:
    ScriptFileLoader();
    ScriptFileLoader(const ScriptFileLoader&) = delete;
    ~ScriptFileLoader() override;

    /// A plain loader while there is no other.
    [[nodiscard]] static ScriptFileLoader& Current();

    /// Appends "`folder`/?.lua", and tells whether that is new. Throws unless the folder begins with "/".
    bool AddSearchRoot(std::string_view folder);
    /// In the order added.
    [[nodiscard]] const std::vector<std::string>& SearchRoots() const noexcept { return m_searchRoots; }

    /// Forgets the search roots and stops being the current loader.
    virtual void Dispose();
    /// The path of the script `name`, which may end in ".lua" or not; empty when there is none.
    [[nodiscard]] virtual std::string FindFile(const std::string& name);
    [[nodiscard]] virtual std::optional<std::string> ReadFile(const std::string& name);
    /// The places that were tried, in the form that `require` adds to its error.
    [[nodiscard]] virtual std::string NotFoundMessage(const std::string& name) const;

protected:
    /// Each search root with its "?" replaced by `name` less ".lua".
    [[nodiscard]] std::vector<std::string> Candidates(std::string_view name) const;

private:
    std::vector<std::string> m_searchRoots;
};

}  // namespace Binding
