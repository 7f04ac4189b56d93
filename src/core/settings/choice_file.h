#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/convert.h"

/// A choice file, such as "DI/Logger.txt", holds the full name of the registered class that is to stand behind a
/// facade. Its path is relative to the working folder.
namespace Framework {

/// A new instance of the class that `file` names, or of `defaultClass` when there is no such file. Throws when the
/// class is unknown or has no default constructor.
[[nodiscard]] Base::Value CreateChosenObject(const std::string& file, std::string_view defaultClass);

/// The same, and throws too when the class does not implement `Interface`.
template <class Interface>
[[nodiscard]] std::shared_ptr<Interface> CreateChosen(const std::string& file, std::string_view defaultClass) {
    return Base::FromValue<std::shared_ptr<Interface>>(CreateChosenObject(file, defaultClass));
}

}  // namespace Framework
