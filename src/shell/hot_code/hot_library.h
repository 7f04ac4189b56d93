#pragma once

namespace Base {
class TypeRegistry;
}

namespace HotCode {

/// What an assembly or a patch exports. Its layout never changes, so that any client can read any library's version.
struct Library {
    /// Of the client whose headers it was compiled with. Any other refuses it.
    const char* clientVersion;
    /// Declares its types, or replaces methods of others. Main thread, once.
    void (*declare)(Base::TypeRegistry& types);
};

inline constexpr const char* kLibrarySymbol = "torvik_hot_library";

}  // namespace HotCode

/// Begins the one function that makes a library an assembly or a patch. Build it with CMake's `torvik_hot_library`.
///
///     TORVIK_HOT_LIBRARY(types) {
///         types.Namespace("Hotfix.HotfixEntry").Static("Start", &Start);
///     }
#define TORVIK_HOT_LIBRARY(types)                                                              \
    static void DeclareHotTypes(Base::TypeRegistry&);                                          \
    extern "C" const HotCode::Library torvik_hot_library = {TORVIK_VERSION, &DeclareHotTypes}; \
    static void DeclareHotTypes(Base::TypeRegistry& types)
