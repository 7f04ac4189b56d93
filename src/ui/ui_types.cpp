/*
 * Passes one registry through the registration function of each UI area in turn, from scrolling
 * lists to the developers' overlays.
 */
#include "ui/ui_types.h"

#include "base/type_registry.h"
#include "ui/devtools/devtools_types.h"
#include "ui/input/input_types.h"
#include "ui/questionnaire/questionnaire_types.h"
#include "ui/scroll/scroll_types.h"
#include "ui/text/text_types.h"
#include "ui/widgets/widgets_types.h"

namespace UI {

void RegisterUiTypes(Base::TypeRegistry& types) {
    RegisterScrollTypes(types);
    RegisterQuestionnaireTypes(types);
    RegisterInputTypes(types);
    RegisterWidgetsTypes(types);
    RegisterTextTypes(types);
    RegisterDevtoolsTypes(types);
}

}  // namespace UI
