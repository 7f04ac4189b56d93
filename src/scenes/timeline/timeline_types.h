#pragma once

namespace Base {
class TypeRegistry;
}

namespace Gameplay::TimelineCustom {

/// Declares the timeline clips that talk to scripts to scripts.
void RegisterTimelineTypes(Base::TypeRegistry& types);

}  // namespace Gameplay::TimelineCustom
