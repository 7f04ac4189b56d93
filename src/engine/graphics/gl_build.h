#pragma once

namespace Engine {

/// Throw the driver's message as a `Base::FormatError` unless the shader stage compiled or the program linked.
/// Main thread, with a device.
void RequireCompiled(unsigned stage);
void RequireLinked(unsigned program);

}  // namespace Engine
