#pragma once

namespace Base {
class TypeRegistry;
}

namespace Framework {

/// Scripts also need the engine's and the fixed-point types to use these.
void RegisterCoreTypes(Base::TypeRegistry& types);

namespace Detail {

void RegisterSettingsTypes(Base::TypeRegistry& types);
void RegisterLoggingTypes(Base::TypeRegistry& types);
void RegisterNotificationTypes(Base::TypeRegistry& types);
void RegisterFileTypes(Base::TypeRegistry& types);
void RegisterMathsTypes(Base::TypeRegistry& types);
void RegisterUtilityTypes(Base::TypeRegistry& types);
void RegisterXmlTypes(Base::TypeRegistry& types);

}  // namespace Detail
}  // namespace Framework
