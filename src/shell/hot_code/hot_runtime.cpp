#include "shell/hot_code/hot_runtime.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <system_error>

#include "base/files.h"
#include "base/log.h"
#include "base/type_registry.h"
#include "shell/hot_code/hot_library.h"

namespace HotCode {
namespace {

constexpr const char* kClientModule = "Torvik";

/// The bytes go into a file that exists only in memory, so nothing can change them between their check and their use.
void* Open(const std::string& name, std::string_view bytes, int visibility) {
    const int file = ::memfd_create("hot-code", MFD_CLOEXEC);
    if (file < 0) {
        throw std::system_error(errno, std::generic_category(), name);
    }
    // The loader knows a library by its path. The descriptor stays open, so that no later library gets the same.
    const std::string path = fmt::format("/proc/self/fd/{}", file);
    Base::AppendBytes(path, bytes);
    void* library = ::dlopen(path.c_str(), RTLD_NOW | visibility);
    if (!library) {
        const std::string reason = ::dlerror();
        ::close(file);
        throw std::runtime_error(fmt::format("{} cannot be loaded: {}", name, reason));
    }
    return library;
}

void LoadAndDeclare(const std::string& name, std::string_view bytes) {
    const auto* library = static_cast<const Library*>(::dlsym(Open(name, bytes, RTLD_LOCAL), kLibrarySymbol));
    if (!library) {
        throw std::runtime_error(fmt::format("{} has no TORVIK_HOT_LIBRARY", name));
    }
    if (std::string_view(library->clientVersion) != TORVIK_VERSION) {
        throw std::runtime_error(
            fmt::format("{} was made for the client {}, and this is {}", name, library->clientVersion, TORVIK_VERSION));
    }

    struct ModuleScope {
        ~ModuleScope() { Base::Types().BeginModule(kClientModule); }
    } scope;
    Base::Types().BeginModule(name);
    library->declare(Base::Types());
}

std::set<const Base::Overload*> AllStatics() {
    std::set<const Base::Overload*> statics;
    for (const Base::TypeInfo* type : Base::Types().All()) {
        for (const auto& [name, method] : type->statics) {
            statics.insert(method.overloads.begin(), method.overloads.end());
        }
    }
    return statics;
}

}  // namespace

MetadataResult LoadMetadata(const std::string& name, std::string_view bytes) {
    try {
        Open(name, bytes, RTLD_GLOBAL);
        return MetadataResult::Ok;
    } catch (const std::exception& failure) {
        Base::LogError("{}", failure.what());
        return MetadataResult::BadImage;
    }
}

Assembly::Assembly(std::string name, std::string_view bytes) : m_name(std::move(name)) {
    const std::set<const Base::Overload*> earlier = AllStatics();
    LoadAndDeclare(m_name, bytes);
    m_statics = AllStatics();
    std::erase_if(m_statics, [&](const Base::Overload* overload) { return earlier.contains(overload); });
}

void Assembly::Invoke(std::string_view type, std::string_view method) const {
    const Base::TypeInfo* owner = Base::Types().Find(type);
    if (const Base::MethodInfo* candidates = owner ? owner->FindStatic(method) : nullptr) {
        for (const Base::Overload* overload : candidates->overloads) {
            if (m_statics.contains(overload) && overload->Fit({}) > 0) {
                Base::FirstResult ignored;
                overload->Invoke(nullptr, {}, ignored);
                return;
            }
        }
    }
    throw std::runtime_error(fmt::format("{} declares no static method {}.{}", m_name, type, method));
}

void ApplyPatch(const std::string& name, std::string_view bytes) {
    LoadAndDeclare(name, bytes);
}

}  // namespace HotCode
