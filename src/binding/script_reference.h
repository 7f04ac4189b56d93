#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/type_info.h"

/// The reference of everything that scripts reach, written from the type registry, so that it cannot go stale: a page
/// for people and annotations for the Lua language server. Both come out the same for the same registry, byte for byte.
namespace Binding {

/// The types that one code module declares, in the order of their registration.
struct ReferenceModule {
    std::string name;
    std::vector<const Base::TypeInfo*> types;
};

/// Markdown, grouped by module. Each type has the anchor of its full name: `lua-reference.md#Engine.Ui.Button`.
[[nodiscard]] std::string WriteReferencePage(std::span<const ReferenceModule> modules);

/// A `---@meta` file of `---@class`, `---@field`, `---@param`, `---@return` and `---@enum` annotations, with every
/// namespace a class too, so that an editor completes `Engine.` and flags a name that no type has.
[[nodiscard]] std::string WriteAnnotations(std::span<const ReferenceModule> modules);

}  // namespace Binding
