#include "ui/questionnaire/questionnaire_types.h"

#include "base/type_registry.h"

namespace UI {

void RegisterQuestionnaireTypes(Base::TypeRegistry& types) {
    static_cast<void>(types);
}

}  // namespace UI
