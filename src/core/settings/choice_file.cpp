/*
 * Creates an object by class name, read from the file or defaulted; trimming lets the file end in
 * a newline.
 */
#include "core/settings/choice_file.h"

#include "base/files.h"
#include "base/text.h"
#include "base/type_registry.h"

namespace Framework {

Base::Value CreateChosenObject(const std::string& file, std::string_view defaultClass) {
    const std::string name = Base::FileExists(file) ? Base::ReadText(file) : std::string(defaultClass);
    return Base::Types().Get(Base::Trim(name)).Create();
}

}  // namespace Framework
