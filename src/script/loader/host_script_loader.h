#pragma once

#include <memory>
#include <string>
#include <vector>

#include "binding/script_file_loader.h"
#include "script/loader/script_loader.h"

namespace Ilvo {

/// Finds the game's scripts. For the name "a/b/c" it tries "a.b.c.lua" and then "c.lua" in the standalone folder, where
/// a developer can override any script; and then, for each search root, the catalogued asset
/// "Assets/_LuaBuild" + root + "a/b/c.bytes".
class HostScriptLoader final : public Binding::ScriptFileLoader {
public:
    static constexpr std::string_view kAssetRoot = "Assets/_LuaBuild";
    /// Ends in "/".
    [[nodiscard]] static std::string kStandaloneRoot();

    void Dispose() override;
    [[nodiscard]] std::string FindFile(const std::string& name) override;
    /// Without a byte-order mark.
    [[nodiscard]] std::optional<std::string> ReadFile(const std::string& name) override;
    [[nodiscard]] std::string NotFoundMessage(const std::string& name) const override;

    [[nodiscard]] ScriptLoader& loader() const noexcept { return *m_loader; }

private:
    [[nodiscard]] std::vector<std::string> AssetPaths(std::string_view name) const;

    const std::shared_ptr<ScriptLoader> m_loader = std::make_shared<ScriptLoader>();
};

}  // namespace Ilvo
