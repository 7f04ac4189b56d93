#pragma once

#include <memory>
#include <string>

#include "platform/java/java.h"

struct JavaVM_;

/// The runtimes on real JNI. A process has room for one, which lasts until it ends.
namespace Java {

/// For a machine that is already running, as on a phone. Call it from a thread that can see the application's classes.
/// Throws `Error` unless those include the package "torvik.engine".
[[nodiscard]] std::shared_ptr<Runtime> AttachRuntime(JavaVM_* machine);

/// Loads and starts a machine when the first class is asked for: the one in JAVA_HOME, or else the one that the client
/// was built with. `classPath` lists jars and folders between colons. The process ends only once Java has no threads
/// left but daemons. A later runtime, as a restart makes, finds that machine running; it throws `Error` when given
/// another class path.
[[nodiscard]] std::shared_ptr<Runtime> MakeDesktopRuntime(std::string classPath);

}  // namespace Java
