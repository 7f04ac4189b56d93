#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Base {

/// A null, or a destroyed object, was used as if it were there.
class NullError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A value is not of the type that was asked for.
class CastError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// A script failed. `what()` holds its message with file and line.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& message, std::string traceback = {})
        : std::runtime_error(message), m_traceback(std::move(traceback)) {}

    [[nodiscard]] std::string_view Traceback() const noexcept { return m_traceback; }

private:
    std::string m_traceback;
};

/// Dereferences anything pointer-like, or throws a `NullError` that names `what`.
template <class Pointer>
[[nodiscard]] auto& Require(const Pointer& pointer, std::string_view what) {
    if (!pointer) {
        throw NullError(std::string(what) + " is null");
    }
    return *pointer;
}

}  // namespace Base
