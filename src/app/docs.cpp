/*
 * Writes one set of declared types out twice, as a reference page and as Lua annotations, then
 * prints both paths.
 */
#include <fmt/format.h>

#include "app/commands.h"
#include "app/wiring.h"
#include "base/files.h"

namespace App {

int Docs(const DocsOptions& options) {
    // Only the declarations: the reference needs no window, sound or network.
    const std::vector<Binding::ReferenceModule> modules = DeclareTypesByModule();
    const std::string page = Base::JoinPath(options.out, "lua-reference.md");
    const std::string annotations = Base::JoinPath(options.out, "lua/torvik.lua");
    // The annotations lie one folder deeper than the page, and their folder must exist before they
    // are written.
    Base::CreateFolders(Base::ParentPath(annotations));
    Base::WriteAtomically(page, Binding::WriteReferencePage(modules) + "\n");
    Base::WriteAtomically(annotations, Binding::WriteAnnotations(modules) + "\n");
    fmt::print("{}\n{}\n", page, annotations);
    return EXIT_SUCCESS;
}

}  // namespace App
