#pragma once

namespace Base {
class TypeRegistry;
}

namespace UI {

/// Declares the questionnaire's records and pages to scripts.
void RegisterQuestionnaireTypes(Base::TypeRegistry& types);

}  // namespace UI
