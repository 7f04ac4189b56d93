#include <dlfcn.h>
#include <fmt/format.h>
#include <jni.h>

#include <clocale>
#include <cstdlib>
#include <mutex>

#include "platform/java/jni_runtime.h"

namespace Java {
namespace {

using CreateFunction = decltype(&JNI_CreateJavaVM);

constinit bool machineLoaded = false;

CreateFunction LoadMachineLibrary() {
    const char* home = std::getenv("JAVA_HOME");
    const std::string path = home && *home ? fmt::format("{}/lib/server/libjvm.so", home) : TORVIK_JVM_LIBRARY;
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* create = library ? dlsym(library, "JNI_CreateJavaVM") : nullptr;
    if (!create) {
        throw Error(fmt::format("Java cannot be loaded: {}", dlerror()));
    }
    machineLoaded = true;
    return reinterpret_cast<CreateFunction>(create);
}

JavaVM* StartMachine(const std::string& classPath) {
    std::string texts[] = {
        "-Djava.class.path=" + classPath,
        "-Xrs",    // The signals that end the process stay ours.
        "-Xss8m",  // The machine cuts the main thread's stack down to this.
        "-XX:+UseSerialGC",
        "-XX:TieredStopAtLevel=1",
        "-XX:-UsePerfData",
    };
    std::vector<JavaVMOption> options;
    for (std::string& text : texts) {
        options.push_back({text.data()});
    }
    JavaVMInitArgs settings{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

    // The machine switches the whole process to the user's locale, which would change how C libraries write numbers.
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    static JavaVM* machine = nullptr;
    void* env = nullptr;
    const jint status = LoadMachineLibrary()(&machine, &env, &settings);
    std::setlocale(LC_ALL, locale.c_str());
    if (status != JNI_OK) {
        throw Error(fmt::format("Java did not start: JNI error {}", status));
    }
    // Otherwise its threads would run on while the library's own statics are destroyed.
    std::atexit([] { machine->DestroyJavaVM(); });
    return machine;
}

/// A process can start one machine only, so the runtimes of every run share it, and the activity made in it.
struct Started {
    std::mutex mutex;
    std::string classPath;
    JavaVM* machine = nullptr;
    std::shared_ptr<Runtime> attached;
};

Started& TheStarted() {
    static auto& started = *new Started;
    return started;
}

class DesktopRuntime final : public Runtime {
public:
    explicit DesktopRuntime(std::string classPath) : m_classPath(std::move(classPath)) {}

    std::shared_ptr<Object> FindClass(std::string_view name) override { return Attached().FindClass(name); }

private:
    Runtime& Attached() {
        Started& started = TheStarted();
        const std::lock_guard lock(started.mutex);
        if (!started.machine) {
            started.machine = StartMachine(m_classPath);
            started.classPath = m_classPath;
        } else if (started.classPath != m_classPath) {
            throw Error(fmt::format("Java runs with the SDKs in \"{}\" already, and cannot take those in \"{}\"",
                                    started.classPath, m_classPath));
        }
        if (!started.attached) {
            started.attached = Attach(started.machine);
        }
        return *started.attached;
    }

    std::shared_ptr<Runtime> Attach(JavaVM* machine) const {
        try {
            const std::shared_ptr<Runtime> attached = AttachRuntime(machine);
            attached->FindClass(kHostClass)->Call("createDesktopActivity");
            return attached;
        } catch (const Error& failure) {
            throw Error(fmt::format("the SDKs in \"{}\" did not start: {}", m_classPath, failure.what()));
        }
    }

    std::string m_classPath;
};

}  // namespace

std::shared_ptr<Runtime> MakeDesktopRuntime(std::string classPath) {
    return std::make_shared<DesktopRuntime>(std::move(classPath));
}

}  // namespace Java

#ifdef __SANITIZE_ADDRESS__
/// The machine never frees its own memory, and the leak checker crashes on its threads. Other checks stay on.
extern "C" int __lsan_is_turned_off() {
    return Java::machineLoaded;
}
#endif
